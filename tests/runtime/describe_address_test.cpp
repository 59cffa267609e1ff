#include <gtest/gtest.h>

#include <gnu/libc-version.h>

#include <cstring>
#include <string>

#include "runtime/image.h"
#include "runtime/stack_trace.h"

extern "C" char __executable_start;

namespace {

std::string Describe(uint64_t address, size_t size = 512) {
  char buffer[512];
  DescribeAddress(address, buffer, size);
  return buffer;
}

const std::string kNoModule = "no module (heap, stack or unmapped memory)";

TEST(DescribeAddress, UnmappedAddressesOutsideTheImageHaveNoNote) {
  for (uint64_t address : {0x10ull, 0x400fffull, 0x4fefc5ull, 0x4fefffull, 0x717000ull})
    EXPECT_EQ(Describe(address), kNoModule) << std::hex << address;
}

TEST(DescribeAddress, ImageCodeAddressGetsTheStaleCodeNote) {
  uint32_t start = 0;
  const char* name = NameOriginalFunction(0x401010, &start);
  std::string expected = name != nullptr ? "STALE ORIGINAL CODE ADDRESS: " + std::string(name) + "+0x" : "";
  if (name == nullptr)
    EXPECT_EQ(Describe(0x401010), kNoModule + " -- stale original .text address, no function known there");
  else
    EXPECT_EQ(Describe(0x401010).rfind(kNoModule + " -- " + expected, 0), 0u) << Describe(0x401010);
}

TEST(DescribeAddress, ImageDataAddressGetsTheStaleDataNote) {
  uint32_t offset = 0;
  for (uint64_t address : {0x4ff000ull, 0x716fffull}) {
    const char* name = GlobalsNameOf(static_cast<uint32_t>(address), &offset);
    std::string text = Describe(address);
    if (name == nullptr)
      EXPECT_EQ(text, kNoModule + " -- stale original data address (unnamed)");
    else
      EXPECT_EQ(text.rfind(kNoModule + " -- STALE ORIGINAL DATA ADDRESS: " + name + "+0x", 0), 0u) << text;
  }
}

TEST(DescribeAddress, ExecutableAddressIsItsFileAndOffset) {
  uint64_t address = reinterpret_cast<uint64_t>(&Describe);
  char offset[32];
  uint64_t base = reinterpret_cast<uint64_t>(&__executable_start);
  snprintf(offset, sizeof offset, "+0x%llx", static_cast<unsigned long long>(address - base));
  EXPECT_EQ(Describe(address),
            std::string("test_runtime_unit") + offset + " (recovered or runtime code; resolve with libdw)");
}

TEST(DescribeAddress, LibraryAddressIsItsFileAndOffset) {
  std::string text = Describe(reinterpret_cast<uint64_t>(gnu_get_libc_version()));
  EXPECT_EQ(text.rfind("libc.so.6+0x", 0), 0u) << text;
  EXPECT_EQ(text.find("recovered"), std::string::npos);
}

TEST(DescribeAddress, CutToTheBufferSize) {
  EXPECT_EQ(Describe(0x10, 8), kNoModule.substr(0, 7));
}

}  // namespace
