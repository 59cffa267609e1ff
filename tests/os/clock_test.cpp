#include "os/clock.h"

#include <gtest/gtest.h>

namespace {

uint64_t g_fakeNow;
uint64_t FakeClock() { return g_fakeNow; }

struct FakeClockFixture : ::testing::Test {
  void SetUp() override { OsSetClockSource(FakeClock); }
  void TearDown() override { OsSetClockSource(nullptr); }
};

TEST_F(FakeClockFixture, EveryTimeReadFollowsTheInjectedClock) {
  g_fakeNow = 5000000000ull + 1234567ull;  // 5001.234567 ms
  EXPECT_EQ(GetTickCount64(), 5001u);
  EXPECT_EQ(OsGetTickCount(), 5001u);
  EXPECT_EQ(OsTimeGetTime(), 5001u);
  LARGE_INTEGER counter, frequency;
  ASSERT_TRUE(QueryPerformanceCounter(&counter));
  ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
  EXPECT_EQ(counter.QuadPart, static_cast<LONGLONG>(g_fakeNow));
  EXPECT_EQ(frequency.QuadPart, 1000000000);
  EXPECT_EQ(OsReadTimeStampCounter(), g_fakeNow);
}

TEST_F(FakeClockFixture, TickCountWrapsAt32Bits) {
  g_fakeNow = (0x100000000ull + 7) * 1000000ull;
  EXPECT_EQ(OsGetTickCount(), 7u);
  EXPECT_EQ(GetTickCount64(), 0x100000007ull);
}

TEST(Clock, RealClockIsMonotonic) {
  uint64_t a = OsClockNanoseconds();
  uint64_t b = OsClockNanoseconds();
  EXPECT_LE(a, b);
  EXPECT_FALSE(QueryPerformanceCounter(nullptr));
}

}  // namespace
