// The game keeps addresses in 32-bit fields: its image, its globals and the
// stack it runs on must lie below 4 GB.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "os/stack_switch.h"
#include "runtime/low_stack.h"

extern "C" char __executable_start;
extern "C" char _end;

namespace {

constexpr uint64_t k4GB = 1ull << 32;
int g_probeData = 1;
int g_probeBss;

int ReportLocalAddress(void* out) {
  int local = 0;
  *static_cast<uintptr_t*>(out) = reinterpret_cast<uintptr_t>(&local);
  return 42;
}

}  // namespace

TEST(Layout, ExecutableIsLinkedAt0x08000000AndEndsBelow4GB) {
  EXPECT_EQ(reinterpret_cast<uintptr_t>(&__executable_start), 0x08000000u);
  EXPECT_LT(reinterpret_cast<uintptr_t>(&_end), k4GB);
  EXPECT_LT(reinterpret_cast<uintptr_t>(&g_probeData), k4GB);
  EXPECT_LT(reinterpret_cast<uintptr_t>(&g_probeBss), k4GB);
  EXPECT_LT(reinterpret_cast<uintptr_t>(&ReportLocalAddress), 1ull << 31);
}

TEST(Layout, GameStackLiesBelow4GBAndReturnsTheResult) {
  LowStack stack = RuntimePlaceLowStack(kGameStackSize);
  ASSERT_NE(stack.base, nullptr);
  EXPECT_LT(reinterpret_cast<uintptr_t>(stack.base) + stack.size, k4GB);
  uintptr_t local = 0;
  EXPECT_EQ(OsRunOnStack(stack.base, stack.size, ReportLocalAddress, &local), 42);
  EXPECT_GE(local, reinterpret_cast<uintptr_t>(stack.base));
  EXPECT_LT(local, reinterpret_cast<uintptr_t>(stack.base) + stack.size);
}

TEST(Layout, CommandLineIsJoinedInLowMemory) {
  char program[] = "saltmarrow-reference";
  char a[] = "one";
  char b[] = "two words";
  char* argv[] = {program, a, b, nullptr};
  char* line = RuntimeLowCommandLine(3, argv);
  ASSERT_NE(line, nullptr);
  EXPECT_STREQ(line, "one two words");
  EXPECT_LT(reinterpret_cast<uintptr_t>(line), k4GB);
  char* empty = RuntimeLowCommandLine(1, argv);
  ASSERT_NE(empty, nullptr);
  EXPECT_STREQ(empty, "");
}
