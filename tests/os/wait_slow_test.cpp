#include <gtest/gtest.h>

#include <chrono>

#include "os/event.h"
#include "os/thread.h"

namespace {

using Clock = std::chrono::steady_clock;

long ElapsedMs(Clock::time_point start) {
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

TEST(TimedWait, UnsignalledEventTimesOutWithinBounds) {
  HANDLE event = CreateEventA(nullptr, kFalse, kFalse, nullptr);
  for (DWORD ms : {30u, 120u}) {
    auto start = Clock::now();
    EXPECT_EQ(WaitForSingleObject(event, ms), WAIT_TIMEOUT);
    long elapsed = ElapsedMs(start);
    EXPECT_GE(elapsed, static_cast<long>(ms) - 2);
    EXPECT_LT(elapsed, static_cast<long>(ms) + 1000);
  }
  OsCloseHandle(event);
}

TEST(TimedWait, SleepLastsAtLeastItsTime) {
  auto start = Clock::now();
  OsSleep(40);
  long elapsed = ElapsedMs(start);
  EXPECT_GE(elapsed, 39);
  EXPECT_LT(elapsed, 1040);
}

DWORD SleepBriefly(void*) {
  OsSleep(60);
  return 7;
}

TEST(TimedWait, ThreadWaitEndsWhenTheThreadEnds) {
  HANDLE thread = CreateThread(nullptr, 0, SleepBriefly, nullptr, 0, nullptr);
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_TIMEOUT);
  auto start = Clock::now();
  EXPECT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
  EXPECT_LT(ElapsedMs(start), 2000);
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, 7u);
  OsCloseHandle(thread);
}

}  // namespace
