#include "platform/object_pool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "runtime/format.h"
#include "test_log.h"

namespace {

class Pool : public ::testing::Test {
 protected:
  void SetUp() override { PlatformPoolReset(); }
  void TearDown() override { PlatformPoolReset(); }
  TestLog log_;
};

std::string PointerText(const void* p) {
  char text[32];
  OriginalSnprintf(text, sizeof text, "%p", p);
  return text;
}

}  // namespace

TEST_F(Pool, ExactSizeReuseAndZeroedPayloads) {
  void* one = PlatformAlloc(1);
  void* sixteen = PlatformAlloc(16);
  ASSERT_NE(one, nullptr);
  ASSERT_NE(sixteen, nullptr);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(one) % 16, 0u);
  // Both are 16-byte payloads behind a 32-byte header.
  EXPECT_EQ(static_cast<uint8_t*>(sixteen) - static_cast<uint8_t*>(one), 48);
  memset(one, 0xAB, 16);
  PlatformFree(one);
  void* thirtyTwo = PlatformAlloc(32);
  EXPECT_NE(thirtyTwo, one);  // a different size never takes the freed block
  void* again = PlatformAlloc(16);
  EXPECT_EQ(again, one);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(static_cast<uint8_t*>(again)[i], 0) << i;
  EXPECT_EQ(PlatformAlloc(0) != nullptr, true);
}

TEST_F(Pool, ExhaustionIsLoggedOnceAndFreeBlocksStillServe) {
  std::vector<void*> blocks;
  while (void* p = PlatformAlloc(4096 - 32)) blocks.push_back(p);
  EXPECT_EQ(blocks.size(), kPoolBytes / 4096);
  EXPECT_EQ(PlatformAlloc(16), nullptr);
  EXPECT_EQ(PlatformAlloc(8192), nullptr);
  EXPECT_EQ(log_.Count("platform: object pool of 1048576 bytes exhausted"), 1);
  PlatformFree(blocks[7]);
  EXPECT_EQ(PlatformAlloc(4096 - 32), blocks[7]);
  EXPECT_EQ(PlatformAlloc(5000), nullptr);
  EXPECT_EQ(log_.Count("platform: object pool"), 1);
}

TEST_F(Pool, DoubleAndForeignFreesAreLoggedAndIgnored) {
  void* a = PlatformAlloc(64);
  void* b = PlatformAlloc(64);
  PlatformFree(a);
  PlatformFree(a);
  EXPECT_EQ(log_.Count("platform: PlatformFree(" + PointerText(a) + ") double free; ignored"), 1);
  int outside = 0;
  PlatformFree(&outside);
  PlatformFree(static_cast<uint8_t*>(b) + 16);  // inside the pool, not a block
  PlatformFree(nullptr);
  EXPECT_EQ(log_.Count("platform: PlatformFree(" + PointerText(&outside) + ") is not a pool block; ignored"), 1);
  EXPECT_EQ(log_.Count("platform: PlatformFree("), 3);
  // The free list holds a once: one reuse, then fresh carving.
  EXPECT_EQ(PlatformAlloc(64), a);
  EXPECT_NE(PlatformAlloc(64), a);
}
