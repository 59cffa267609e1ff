// The frame hash: the mask keeps platform variables out, the random state
// and the game's own variables change it.
#include <gtest/gtest.h>

#include <cstring>

#include "app/image_tables.h"
#include "platform/replay/frame_hash.h"
#include "platform/test_log.h"
#include "runtime/image.h"
#include "runtime/image_vars.h"
#include "shell/image_vars.h"

namespace {

class FrameHashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char message[256];
    ASSERT_EQ(GlobalsImageInitialize(message, sizeof message), 1) << message;
    BuildHashMask();
  }
  void TearDown() override { BuildHashMask(); }
};

uint64_t Mix(uint64_t h, uint64_t w) { return (h ^ w) * 0x100000001b3ull; }

TEST_F(FrameHashTest, MaskRangesMergeWhenTheyTouchAndVariablesTouchingThemAreOut) {
  const HashMaskRange ranges[] = {{0x600010, 8}, {0x600000, 16}, {0x600030, 4}, {0x600018, 4}};
  SetHashMaskForTest(ranges, 4);
  uint32_t count = 0;
  const HashMaskRange* merged = HashMaskRanges(&count);
  ASSERT_EQ(count, 2u);
  EXPECT_EQ(merged[0].start, 0x600000u);
  EXPECT_EQ(merged[0].length, 0x1cu);
  EXPECT_EQ(merged[1].start, 0x600030u);
  struct Case {
    uint32_t start, extent;
    int touches;
  } cases[] = {{0x5ffff0, 0x10, 0}, {0x5ffff0, 0x11, 1}, {0x60001b, 1, 1}, {0x60001c, 0x14, 0},
               {0x60001c, 0x15, 1}, {0x600034, 0x100, 0}, {0x500000, 0x200000, 1}};
  for (const Case& c : cases) EXPECT_EQ(MaskTouches(c.start, c.extent), c.touches) << std::hex << c.start;
}

TEST_F(FrameHashTest, VariableWordsAreMixedWholeWithRawHeadAndTail) {
  uint8_t data[21];
  for (int i = 0; i < 21; ++i) data[i] = static_cast<uint8_t>(i + 1);
  uint64_t word1 = 0, word2 = 0, head = 0, tail = 0;
  memcpy(&head, data + 3, 5);
  memcpy(&word1, data + 8, 8);
  memcpy(&tail, data + 16, 5);
  (void)word2;
  uint64_t expected = Mix(Mix(Mix(7, head), word1), tail);
  EXPECT_EQ(HashVariable(7, data, sizeof data, 3), expected);
  EXPECT_EQ(HashVariable(7, data, sizeof data, 21), 7u);
  uint64_t shortHead = 0;
  memcpy(&shortHead, data + 1, 3);
  EXPECT_EQ(HashVariable(7, data, 4, 1), Mix(7, shortHead));
}

TEST_F(FrameHashTest, MaskedVariablesStayOutAndTheRandomStateMixesIn) {
  uint64_t base = FrameHash(1);
  EXPECT_EQ(FrameHash(1), base);
  EXPECT_NE(FrameHash(2), base);
  g_movieThumbnailPixels[100] ^= 0xff;
  g_overviewSurface = &g_overviewSurface;
  g_uiCriticalSection[0] ^= 1;
  EXPECT_EQ(FrameHash(1), base);
  g_movieThumbnailPixels[100] ^= 0xff;
  g_overviewSurface = nullptr;
  g_uiCriticalSection[0] ^= 1;
  g_startupDefaults[5] ^= 0x10;
  EXPECT_NE(FrameHash(1), base);
  g_startupDefaults[5] ^= 0x10;
  EXPECT_EQ(FrameHash(1), base);
}

TEST_F(FrameHashTest, TheBuiltMaskHoldsTheFixedRangesAndThePlatformSlots) {
  TestLog log;
  CheckHashMaskOrder();
  EXPECT_EQ(log.Count("replay: BUG"), 0);
  EXPECT_EQ(MaskTouches(0x6cda70, 24), 1);
  EXPECT_EQ(MaskTouches(0x6d26d0, 8), 1);
  EXPECT_EQ(MaskTouches(0x6ab4b8, 132), 0);  // g_startupDefaults
  HashMaskRange slots[256];
  uint32_t count = PlatformPointerSlots(slots, 256);
  ASSERT_GE(count, 9u);
  EXPECT_EQ(slots[0].start, 0x547758u + 40);  // g_movieRequestPool's first slot
  EXPECT_EQ(slots[7].start, 0x547758u + 40 + 7 * 52);
  EXPECT_EQ(MaskTouches(0x547758 + 40 + 52, 4), 1);
}

}  // namespace
