// The generated tables of this build: valid, covering the whole data image
// once, and every save range round-trips byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "app/image_tables.h"
#include "runtime/image.h"
#include "runtime/image_vars.h"
#include "runtime/stack_trace.h"
#include "world/image_vars.h"
#include "world/post_battle_record.h"

extern uint8_t og_fill_004ff000[];

namespace {

class GeneratedImage : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalsImageReset();
    char message[256] = "";
    ASSERT_EQ(GlobalsImageInitialize(message, sizeof message), 1) << message;
  }
  void TearDown() override { GlobalsImageReset(); }
};

}  // namespace

TEST_F(GeneratedImage, EveryImageByteHasOneNativeCounterpart) {
  EXPECT_EQ(OriginalGlobalCount(), kOriginalGlobalCount);
  uint64_t covered = 0;
  for (uint32_t i = 0; i < kOriginalGlobalCount; ++i) {
    const OriginalGlobalEntry& row = kOriginalGlobals[i];
    if (row.imageAddress < kOriginalDataImageStart) continue;
    uint32_t extent = GlobalsOriginalExtent(i);
    covered += extent;
    bool pointerRow = row.naturalSize == 2 * extent && extent % 4 == 0;
    // A record with pointer fields widens them and pads for their alignment.
    bool recordRow = row.naturalSize > extent && row.naturalSize < 2 * extent;
    EXPECT_TRUE(row.naturalSize == extent || pointerRow || recordRow) << row.name;
  }
  EXPECT_EQ(covered, kOriginalDataImageEnd - kOriginalDataImageStart);
  EXPECT_EQ(GlobalsImageAddress(kOriginalDataImageStart), og_fill_004ff000);
}

TEST_F(GeneratedImage, EverySaveRangeRoundTrips) {
  ASSERT_EQ(kSaveRangeCount, 15u);
  std::mt19937 random(20240611);
  for (uint32_t r = 0; r < kSaveRangeCount; ++r) {
    const OriginalSaveRange& range = kSaveRanges[r];
    std::vector<uint8_t> written(range.length), read(range.length, 0);
    for (uint8_t& byte : written) byte = static_cast<uint8_t>(random());
    GlobalsImageRangeRestore(range.start, range.length, written.data());
    GlobalsImageRangeCapture(range.start, range.length, read.data());
    EXPECT_EQ(read, written) << range.name;
  }
}

TEST_F(GeneratedImage, NamedRowsAliasesAndPointerSlots) {
  uint32_t offset = 0;
  EXPECT_STREQ(GlobalsNameOf(0x6b2818, &offset), "og_block_g_primaryShip");
  EXPECT_EQ(offset, 0x98u);
  EXPECT_EQ(GlobalsImageAddress(0x6b2818), &g_missionEntity);
  EXPECT_EQ(GlobalsImageAddress(0x55f454), &g_fleetGoodsPool[0]);

  g_repairSelectionsBegin = reinterpret_cast<uint32_t*>(uintptr_t{0x1122334455667788});
  uint8_t words[16] = {};
  GlobalsImageRangeCapture(0x6efa70, 16, words);
  uint32_t begin;
  std::memcpy(&begin, words + 4, 4);
  EXPECT_EQ(begin, 0x55667788u);
  EXPECT_EQ(GlobalsCanonicalWord(reinterpret_cast<uintptr_t>(&g_repairSelectionsEnd)), 0x6efa78u);
  g_repairSelectionsBegin = nullptr;
}

TEST_F(GeneratedImage, NarrowSlotsPointAtTheirTargetsAfterStartUp) {
  ApplyOriginalNarrowPointers();
  uint32_t formats;
  std::memcpy(&formats, g_directInputMouseDataFormat + 20, 4);
  EXPECT_EQ(formats, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(g_directInputMouseObjectFormats)));
  EXPECT_EQ(GlobalsCanonicalDword(formats), 0x4f41d0u);

  // The clean-up entries fill nothing and name their functions.
  std::vector<uintptr_t> cleanUps;
  for (uint32_t i = 0; i < kOriginalNarrowPointerCount; ++i)
    if (kOriginalNarrowPointers[i].slot == 0) cleanUps.push_back(kOriginalNarrowPointers[i].target);
  ASSERT_EQ(cleanUps.size(), 7u);
  EXPECT_EQ(cleanUps.front(), reinterpret_cast<uintptr_t>(&UnwindOriginalPostBattleRecord004fee80));
  EXPECT_EQ(cleanUps.back(), reinterpret_cast<uintptr_t>(&UnwindOriginalPresentationContainer004fef90));
}

// The direct look-up answers as the search does across this build's own
// tables: every byte near a row's start and end (where blocks answer per
// byte) and next to each game function's address.
TEST_F(GeneratedImage, CanonicalWordsAnswerAsTheSearchNearEveryEdge) {
  uint64_t compared = 0;
  for (uint32_t i = 0; i < kOriginalGlobalCount; ++i) {
    uint64_t start = kOriginalGlobals[i].nativeAddress, end = start + kOriginalGlobals[i].naturalSize;
    for (uint64_t edge : {start, end})
      for (uint64_t v = edge - 8; v <= edge + 8; ++v, ++compared)
        ASSERT_EQ(GlobalsCanonicalWord(v), GlobalsCanonicalWordBySearch(v)) << std::hex << v;
  }
  for (uint32_t i = 0; i < kOriginalCodeSymbolCount; ++i)
    for (uint64_t v = kOriginalCodeSymbols[i].nativeFunction - 2; v <= kOriginalCodeSymbols[i].nativeFunction + 2; ++v)
      ASSERT_EQ(GlobalsCanonicalWord(v), GlobalsCanonicalWordBySearch(v)) << std::hex << v;
  EXPECT_GT(compared, 17u * kOriginalGlobalCount);
}

// Away from the edges too: every seventh byte from below the lowest
// address the tables cover to above the highest (so every offset inside a
// 256-byte stretch comes up), inside large variables and in the gaps.
TEST_F(GeneratedImage, CanonicalWordsAnswerAsTheSearchAcrossTheWholeSpan) {
  uint64_t low = ~uint64_t{0}, high = 0, inside = 0;
  for (uint32_t i = 0; i < kOriginalGlobalCount; ++i) {
    inside += kOriginalGlobals[i].naturalSize;
    low = std::min<uint64_t>(low, kOriginalGlobals[i].nativeAddress);
    high = std::max<uint64_t>(high, kOriginalGlobals[i].nativeAddress + kOriginalGlobals[i].naturalSize);
  }
  for (uint32_t i = 0; i < kOriginalCodeSymbolCount; ++i) {
    low = std::min<uint64_t>(low, kOriginalCodeSymbols[i].nativeFunction);
    high = std::max<uint64_t>(high, kOriginalCodeSymbols[i].nativeFunction);
  }
  uint64_t changed = 0;
  for (uint64_t v = low - 4096; v <= high + 4096; v += 7) {
    uint64_t canonical = GlobalsCanonicalWord(v);
    ASSERT_EQ(canonical, GlobalsCanonicalWordBySearch(v)) << std::hex << v;
    changed += canonical != v;
  }
  EXPECT_GT(changed, inside / 7 / 2) << "about one in seven bytes of every variable is compared";
}

// The image's first function runs past its first 16 bytes: an address inside
// it names it, its offset and its start.
TEST_F(GeneratedImage, AStaleCodeAddressIsDescribedByTheFunctionHoldingIt) {
  char text[512];
  DescribeAddress(0x401010, text, sizeof text);
  EXPECT_STREQ(text, "no module (heap, stack or unmapped memory) -- STALE ORIGINAL CODE ADDRESS: "
                     "ResetOriginalMoviePresentation+0x10 (original function at 0x00401000); a data dword gen_globals "
                     "kept numeric, or a literal in a recovered body");
}
