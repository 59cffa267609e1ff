#include "runtime/crash_report.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>

#include "crash_log_fixture.h"

namespace {

volatile uintptr_t g_lowAddress = 0x10;
volatile int g_zero = 0;
volatile int g_seven = 7;
volatile int g_sink;

constexpr int kWriteLine = __LINE__ + 1;
__attribute__((noinline)) void WriteToLowAddress() { *reinterpret_cast<volatile int*>(g_lowAddress) = 1; }

// Left to the processor, not the sanitizer, so the fault is the real one.
__attribute__((noinline, no_sanitize_undefined)) void DivideByZero() { g_sink = g_seven / g_zero; }

volatile int g_forever = 1;

__attribute__((noinline)) int Recurse(int depth) {
  volatile char pad[512];
  pad[0] = static_cast<char>(depth);
  return g_forever ? Recurse(depth + 1) + pad[0] : 0;
}

using Function = void (*)();
volatile Function g_nullFunction = nullptr;

constexpr int kNullCallLine = __LINE__ + 3;
__attribute__((noinline)) void CallThroughNullPointer() {
  asm volatile("");
  g_nullFunction();
  asm volatile("");  // keeps this frame: no tail call
}

using CrashTest = ChildLogFixture;

TEST_F(CrashTest, WriteToAddress0x10IsReportedAndEndsBySigsegv) {
  EXPECT_EXIT(
      {
        UseLog();
        InstallCrashFilter();
        WriteToLowAddress();
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  std::string log = Log();
  EXPECT_HAS(log, "\r\n=== unhandled exception ===\r\ncode 0xc0000005 at 0x");
  EXPECT_HAS(log, " (writing 0x0000000000000010)\r\nrip: ");
  EXPECT_HAS(log, "rip: test_runtime_process+0x");
  EXPECT_HAS(log, "\r\ntarget: no module (heap, stack or unmapped memory)\r\n");
  EXPECT_HAS(log, "\r\nrax ");
  EXPECT_HAS(log, "\r\nrbp ");
  EXPECT_HAS(log, " r8  ");
  EXPECT_HAS(log, "\r\nr12 ");
  EXPECT_HAS(log, "stack trace (libunwind/libdw;");
  EXPECT_HAS(log, "  #0  ");
  EXPECT_HAS(log, "WriteToLowAddress()+0x");
  EXPECT_HAS(log, "crash_report_process_test.cpp:" + std::to_string(kWriteLine) + ")");
  EXPECT_HAS(log, "\r\nstack: ");
  EXPECT_HAS(log, "  [rsp+");
}

// libunwind cannot start at pc 0: the trace begins again at the caller.
TEST_F(CrashTest, ACallThroughANullPointerStillHasTheCallersFrames) {
  EXPECT_EXIT(
      {
        UseLog();
        InstallCrashFilter();
        CallThroughNullPointer();
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  std::string log = Log();
  EXPECT_HAS(log, "code 0xc0000005 at 0x0000000000000000 (executing non-executable 0x0000000000000000)");
  EXPECT_HAS(log, "stack trace (libunwind/libdw; frames in this executable named from its DWARF debug info; frame 0 "
                  "lies in no mapping, so the walk starts again from the return address at the stack pointer):\r\n"
                  "  #0  0x0000000000000000 no module");
  EXPECT_HAS(log, "  #1  (anonymous namespace)::CallThroughNullPointer()+0x");
  EXPECT_HAS(log, "crash_report_process_test.cpp:" + std::to_string(kNullCallLine) + ")");
}

TEST_F(CrashTest, DivisionByZeroIsReportedAndEndsBySigfpe) {
  EXPECT_EXIT(
      {
        UseLog();
        InstallCrashFilter();
        DivideByZero();
      },
      ::testing::KilledBySignal(SIGFPE), "");
  std::string log = Log();
  EXPECT_HAS(log, "code 0xc0000094 at 0x");
  EXPECT_EQ(log.find("target:"), std::string::npos);
  EXPECT_HAS(log, "DivideByZero()+0x");
}

TEST_F(CrashTest, UnwritableLogSendsTheReportToStandardErrorAndEndsBySignal) {
  EXPECT_EXIT(
      {
        strcpy(g_logPath, "/nonexistent-saltmarrow-dir/crash.log");
        InstallCrashFilter();
        WriteToLowAddress();
      },
      ::testing::KilledBySignal(SIGSEGV), "=== unhandled exception ===\ncode 0xc0000005 at 0x[0-9a-f]+ \\(writing "
                                          "0x0000000000000010\\)\nrip: .*WriteToLowAddress");
}

// The log opens but takes no write: the report is not lost with it.
TEST_F(CrashTest, ALogThatRefusesWritesSendsTheReportToStandardError) {
  EXPECT_EXIT(
      {
        strcpy(g_logPath, "/dev/full");
        InstallCrashFilter();
        WriteToLowAddress();
      },
      ::testing::KilledBySignal(SIGSEGV), "the log refused a write; the report continues here\n\n=== unhandled "
                                          "exception ===\ncode 0xc0000005 at 0x[0-9a-f]+ \\(writing "
                                          "0x0000000000000010\\)\nrip: .*WriteToLowAddress");
}

TEST_F(CrashTest, AbortIsReportedAndEndsBySigabrt) {
  EXPECT_EXIT(
      {
        UseLog();
        InstallCrashFilter();
        abort();
      },
      ::testing::KilledBySignal(SIGABRT), "");
  EXPECT_HAS(Log(), "code 0x40000015 at 0x");
}

// The report runs on the alternate signal stack even though the thread's
// own stack is used up.
TEST_F(CrashTest, StackOverflowIsReportedFromTheAlternateStack) {
  EXPECT_EXIT(
      {
        UseLog();
        InstallCrashFilter();
        g_sink = Recurse(0);
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  std::string log = Log();
  EXPECT_HAS(log, "code 0xc00000fd at 0x");
  EXPECT_HAS(log, "Recurse(int)+0x");
}

}  // namespace
