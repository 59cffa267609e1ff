#include <gtest/gtest.h>

#include <gnu/libc-version.h>

#include <cstring>

#include "os/module_info.h"
#include "os/safe_read.h"
#include "os/stack_walk.h"

extern "C" char __executable_start;

namespace {

TEST(SafeRead, ReadsMappedMemoryAndRefusesUnmapped) {
  uint64_t source = 0x1122334455667788ull, copy = 0;
  EXPECT_TRUE(OsSafeRead(reinterpret_cast<uintptr_t>(&source), &copy, sizeof copy));
  EXPECT_EQ(copy, source);
  EXPECT_FALSE(OsSafeRead(0x10, &copy, sizeof copy));
  EXPECT_FALSE(OsSafeRead(0, &copy, 1));
}

TEST(ModuleInfo, NamesTheExecutableAndALibrary) {
  OsModule module;
  ASSERT_TRUE(OsModuleOf(reinterpret_cast<uintptr_t>(&OsSafeRead), &module));
  EXPECT_TRUE(module.isExecutable);
  EXPECT_EQ(module.base, reinterpret_cast<uintptr_t>(&__executable_start));
  EXPECT_STREQ(OsModuleFileName(&module), "test_os_unit");
  // A text inside the C library (its functions' addresses resolve to the
  // executable's own stubs in a non-PIE link).
  ASSERT_TRUE(OsModuleOf(reinterpret_cast<uintptr_t>(gnu_get_libc_version()), &module));
  EXPECT_FALSE(module.isExecutable);
  EXPECT_NE(strstr(OsModuleFileName(&module), "libc"), nullptr) << module.path;
  EXPECT_FALSE(OsModuleOf(0x10, &module));
}

__attribute__((noinline)) int WalkFromHere(OsSymbol* caller) {
  CONTEXT context;
  OsCaptureContext(&context);
  uint64_t frames[kOsMaxStackFrames];
  int count = OsWalkStack(&context, frames, kOsMaxStackFrames);
  if (count < 2) return count;
  OsSymbolize(frames[0], 0, caller);
  return count;
}

TEST(StackWalk, CapturedContextWalksThroughItsCallers) {
  OsSymbol symbol;
  int count = WalkFromHere(&symbol);
  ASSERT_GE(count, 3);
  EXPECT_NE(strstr(symbol.name, "WalkFromHere"), nullptr) << symbol.name;
  EXPECT_NE(strstr(symbol.file, "memory_info_test.cpp"), nullptr) << symbol.file;
  EXPECT_GT(symbol.line, 0u);
  EXPECT_FALSE(OsSymbolize(0x10, 1, &symbol));
}

}  // namespace
