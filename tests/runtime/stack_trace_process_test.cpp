#include "runtime/stack_trace.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "crash_log_fixture.h"

namespace {

constexpr int kTraceLine = __LINE__ + 2;
__attribute__((noinline)) void TraceFromHere(const char* tag) {
  ReferenceLogStackTrace(tag);
  asm volatile("");  // keeps this frame: no tail call
}

struct LimitCase {
  const char* value;  // null: unset
  int traces;
};

void PrintTo(const LimitCase& c, std::ostream* out) { *out << (c.value != nullptr ? c.value : "(unset)"); }

class TraceLimitTest : public ChildLogFixture, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(TraceLimitTest, CallsBeyondTheLimitWriteNothing) {
  EXPECT_EXIT(
      {
        UseLog();
        if (GetParam().value == nullptr)
          unsetenv("SALTMARROW_TRACE_LIMIT");
        else
          setenv("SALTMARROW_TRACE_LIMIT", GetParam().value, 1);
        char tag[16];
        for (int i = 1; i <= 10; ++i) {
          snprintf(tag, sizeof tag, "call %d", i);
          TraceFromHere(tag);
        }
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  std::string log = Log();
  int expected = GetParam().traces;
  EXPECT_EQ(Count(log, ": caller trace\r\n"), expected);
  EXPECT_HAS(log, "call " + std::to_string(expected) + ": caller trace\r\n");
  EXPECT_EQ(log.find("call " + std::to_string(expected + 1) + ":"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Values, TraceLimitTest,
                         ::testing::Values(LimitCase{nullptr, 8}, LimitCase{"0", 8}, LimitCase{"-3", 8},
                                           LimitCase{"abc", 8}, LimitCase{"1234567890123456", 8}, LimitCase{"3", 3}));

using TraceTest = ChildLogFixture;

TEST_F(TraceTest, TraceNamesTheCallerWithFileAndLine) {
  EXPECT_EXIT(
      {
        UseLog();
        TraceFromHere("probe");
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  std::string log = Log();
  EXPECT_HAS(log, "probe: caller trace\r\nstack trace (libunwind/libdw; frames in this executable named from its DWARF "
                  "debug info):\r\n  #0  ");
  EXPECT_HAS(log, "TraceFromHere(char const*)+0x");
  EXPECT_HAS(log, "stack_trace_process_test.cpp:" + std::to_string(kTraceLine) + ")");
}

}  // namespace
