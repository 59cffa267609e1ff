#include "runtime/hang_watchdog.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "crash_log_fixture.h"
#include "os/thread.h"

namespace {

__attribute__((noinline)) void BlockMainThreadForHang() {
  for (;;) pause();
}

using HangTest = ChildLogFixture;

TEST_F(HangTest, NoFramePresentedLogsTheMainThreadAndExitsWith3) {
  auto start = std::chrono::steady_clock::now();
  EXPECT_EXIT(
      {
        UseLog();
        setenv("SALTMARROW_HANG_AFTER_MS", "1200", 1);
        StartHangWatchdog();
        BlockMainThreadForHang();
      },
      ::testing::ExitedWithCode(3), "");
  auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_GE(elapsed, std::chrono::milliseconds(1450));
  EXPECT_LT(elapsed, std::chrono::milliseconds(8000));
  std::string log = Log();
  EXPECT_HAS(log, "watchdog: SALTMARROW_HANG_AFTER_MS=1200; the main thread's stack is logged if no frame is presented "
                  "for that long\r\n");
  EXPECT_HAS(log, "\r\n=== hang: no frame presented for 1200 ms (0 frames so far); the main thread:\r\nstack trace (");
  EXPECT_HAS(log, "BlockMainThreadForHang()+0x");
  EXPECT_HAS(log, "hang_watchdog_process_test.cpp:");
}

// A log that opens but takes no write (a full disk) loses no hang report.
TEST_F(HangTest, ALogThatRefusesWritesSendsTheHangReportToStandardError) {
  EXPECT_EXIT(
      {
        strcpy(g_logPath, "/dev/full");
        setenv("SALTMARROW_HANG_AFTER_MS", "500", 1);
        StartHangWatchdog();
        BlockMainThreadForHang();
      },
      ::testing::ExitedWithCode(3), "report continues here\n\n=== hang: no frame presented for 500 ms .*"
                                    "BlockMainThreadForHang");
}

// A main thread that blocks the suspend signal cannot be stopped: the report
// names its last known place instead of its stack, and the exit is still 3.
TEST_F(HangTest, AMainThreadThatCannotBeStoppedIsReportedByItsPlace) {
  EXPECT_EXIT(
      {
        UseLog();
        SetHangPlaceSource([] { return "the test's blocked wait"; });
        setenv("SALTMARROW_HANG_AFTER_MS", "600", 1);
        StartHangWatchdog();
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, nullptr);
        BlockMainThreadForHang();
      },
      ::testing::ExitedWithCode(3), "");
  std::string log = Log();
  EXPECT_HAS(log, "\r\n=== hang: no frame presented for 600 ms (0 frames so far); the main thread:\r\n"
                  "the main thread did not stop within 2 s; last known place: the test's blocked wait\r\n");
  EXPECT_EQ(log.find("stack trace ("), std::string::npos);
}

TEST_F(HangTest, PresentedFramesKeepTheWatchdogQuiet) {
  EXPECT_EXIT(
      {
        UseLog();
        setenv("SALTMARROW_HANG_AFTER_MS", "1200", 1);
        StartHangWatchdog();
        for (int i = 0; i < 18; ++i) {
          RuntimeNoteFrame();
          OsSleep(100);
        }
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(Log().find("=== hang"), std::string::npos);
}

struct LimitCase {
  const char* value;
  int starts;
};

void PrintTo(const LimitCase& c, std::ostream* out) { *out << '"' << c.value << '"'; }

class HangLimitTest : public ChildLogFixture, public ::testing::WithParamInterface<LimitCase> {};

// The child answers 1 when the watchdog announced itself.
TEST_P(HangLimitTest, OnlyAPositiveNumberOfUpTo15CharactersStartsIt) {
  EXPECT_EXIT(
      {
        UseLog();
        setenv("SALTMARROW_HANG_AFTER_MS", GetParam().value, 1);
        StartHangWatchdog();
        _exit(Count(Log(), "watchdog: SALTMARROW_HANG_AFTER_MS=") > 0 ? 1 : 0);
      },
      ::testing::ExitedWithCode(GetParam().starts), "");
}

INSTANTIATE_TEST_SUITE_P(Values, HangLimitTest,
                         ::testing::Values(LimitCase{"abc", 0}, LimitCase{"0", 0}, LimitCase{"-5", 0},
                                           LimitCase{"", 0}, LimitCase{"1234567890123456", 0},
                                           LimitCase{"000000000001200", 1}, LimitCase{"100", 1}));

}  // namespace
