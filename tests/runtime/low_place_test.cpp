#include "runtime/low_place.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "arena_child.h"
#include "os/virtual_memory.h"

namespace {

uint64_t Address(const void* p) { return reinterpret_cast<uint64_t>(p); }

// Takes the free range from `from` up to the next mapping or `to`, with a
// reservation of the test's own, as another library of the process would.
void TakeRange(uint64_t from, uint64_t to) {
  OsAddressMap map;
  OsRegion region;
  ASSERT_TRUE(OsReadAddressMap(&map) && OsQueryRegion(map, from, &region) && region.free);
  if (region.end < to) to = region.end;
  void* p = mmap(reinterpret_cast<void*>(from), to - from, PROT_NONE,
                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED_NOREPLACE, -1, 0);
  ASSERT_EQ(Address(p), from);
}

std::string Hex(uint64_t value, int width) {
  char text[32];
  snprintf(text, sizeof text, "0x%0*llx", width, static_cast<unsigned long long>(value));
  return text;
}

}  // namespace

TEST(LowPlace, FirstPlacementsStepUpFrom0x50000000) {
  RunInFreshChild([] {
    std::string log = UseFreshLog();
    void* first = RuntimeLowAlloc(0x10000, "first");
    EXPECT_EQ(Address(first), 0x50000000u);
    EXPECT_EQ(g_lowCursor, 0x50010000u);
    // 40 bytes take a page of address space and one granularity step.
    void* shell = RuntimeLowAlloc(40, "stdio FILE shell");
    EXPECT_EQ(Address(shell), 0x50010000u);
    EXPECT_EQ(g_lowCursor, 0x50020000u);
    // A size that ends past a step takes the next one too.
    void* odd = RuntimeLowAlloc(0x10001, "odd");
    EXPECT_EQ(Address(odd), 0x50020000u);
    EXPECT_EQ(g_lowCursor, 0x50040000u);
    static_cast<char*>(odd)[0x10000] = 1;  // committed and writable
    auto lines = ReadLines(log);
    EXPECT_EQ(lines, std::vector<std::string>{
                         "lowmem: runtime buffers the game can see are placed below 4 GB, searching up from "
                         "0x50000000 (first: first, 65536 bytes at 0x50000000)"});
  });
}

TEST(LowPlace, SearchWrapsTo0x50000000ThenTheLowRange) {
  RunInFreshChild([] {
    UseFreshLog();
    void* a = RuntimeLowAlloc(0x10000, "a");
    void* b = RuntimeLowAlloc(0x10000, "b");
    ASSERT_EQ(Address(b), 0x50010000u);
    TakeRange(g_lowCursor, kLowPlaceLimit);
    RuntimeLowFree(a);
    void* wrapped = RuntimeLowAlloc(0x10000, "wrapped");
    EXPECT_EQ(Address(wrapped), 0x50000000u);
    EXPECT_EQ(g_lowCursor, 0x50010000u);
    void* low = RuntimeLowAlloc(0x10000, "low");
    ASSERT_NE(low, nullptr);
    EXPECT_GE(Address(low), kLowLowest);
    EXPECT_LT(Address(low) + 0x10000, kLowSearchStart + 1);
    EXPECT_EQ(Address(low) % 0x10000, 0u);
    EXPECT_EQ(g_lowCursor, 0x50010000u);  // a block found low leaves the cursor
  });
}

TEST(LowPlace, RefusalsAreLoggedEightTimesWithTwoTraces) {
  RunInFreshChild([] {
    std::string log = UseFreshLog();
    const uint64_t tooLarge = kLowPlaceLimit;  // no free range below the limit is this large
    for (int i = 0; i < 9; ++i) EXPECT_EQ(RuntimeLowAlloc(tooLarge, "battle ground pass U"), nullptr);
    EXPECT_EQ(g_lowRefusals.load(), 9u);
    auto lines = ReadLines(log);
    std::string refusal = "lowmem: REFUSED battle ground pass U (" + std::to_string(tooLarge) +
                          " bytes): no free address below 4 GB is large enough; the 32-bit game code would truncate "
                          "a pointer above 4 GB, so the caller gets NULL (Win32 error 8)";
    EXPECT_EQ(CountLines(lines, refusal), 8);
    EXPECT_EQ(CountLines(lines, "lowmem: the refused allocation: caller trace"), 2);
  });
}

TEST(LowPlace, FailedSystemCallIsAHardRefusal) {
  RunInFreshChild([] {
    std::string log = UseFreshLog();
    int notOpen = 1000;
    EXPECT_EQ(LowPlace(4096, LowAttemptView, &notOpen, "DirectDraw surface bits"), nullptr);
    EXPECT_EQ(RuntimeLowMapView(-1, 4096, "no mapping"), nullptr);
    auto lines = ReadLines(log);
    EXPECT_EQ(CountLines(lines, "lowmem: REFUSED DirectDraw surface bits (4096 bytes): the allocation itself failed;"),
              1);
    EXPECT_EQ(CountLines(lines, "lowmem: REFUSED no mapping"), 0);
    EXPECT_EQ(g_lowCursor, kLowSearchStart);
  });
}

TEST(LowPlace, ViewsOfAMappingShareItsBytes) {
  RunInFreshChild([] {
    UseFreshLog();
    int fd = memfd_create("surface", MFD_CLOEXEC);
    ASSERT_EQ(ftruncate(fd, 8192), 0);
    auto* first = static_cast<char*>(RuntimeLowMapView(fd, 8192, "DirectDraw surface bits"));
    auto* second = static_cast<char*>(RuntimeLowMapView(fd, 8192, "DirectDraw surface bits"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_LT(Address(second) + 8192, kLowPlaceLimit + 1);
    first[5000] = 42;
    EXPECT_EQ(second[5000], 42);
    close(fd);
    RuntimeLowUnmapView(first);
    // The address is free again: the next search from 0x50000000 finds it.
    g_lowCursor = 0;
    EXPECT_EQ(Address(RuntimeLowAlloc(1, "again")), Address(first));
  });
}

TEST(RuntimeLowCheck, HighBuffersAreReportedUnderTheHeapCheck) {
  RunInFreshChild([] {
    setenv("SALTMARROW_HEAP_CHECK", "1", 1);
    std::string log = UseFreshLog();
    RuntimeLowCheck(reinterpret_cast<void*>(0xfffff000ull), 0x1000, "fits");  // ends exactly at 4 GB
    RuntimeLowCheck(nullptr, 0x100000000ull, "null");
    RuntimeLowCheck(reinterpret_cast<void*>(0xfffff000ull), 0x2000, "Smack handle");
    for (int i = 0; i < 40; ++i) RuntimeLowCheck(reinterpret_cast<void*>(0x7f0000000000ull), 16, "DirectSound Lock pointer");
    auto lines = ReadLines(log);
    EXPECT_TRUE(HasLine(lines, "lowmem: HIGH ADDRESS: Smack handle at " + Hex(0xfffff000, 16) +
                                   " (+8192 bytes) is above 4 GB; the 32-bit game code narrows such a pointer to 32 "
                                   "bits"));
    EXPECT_EQ(CountLines(lines, "lowmem: HIGH ADDRESS: fits"), 0);
    EXPECT_EQ(CountLines(lines, "lowmem: HIGH ADDRESS:"), 32);
    EXPECT_EQ(CountLines(lines, "lowmem: where the high address was handed out: caller trace"), 4);
    EXPECT_EQ(CountLines(lines, "lowmem: more high addresses follow; not logged individually"), 1);
    EXPECT_EQ(CountLines(lines, "lowmem: SALTMARROW_HEAP_CHECK=1 audit: image 0x0000000008000000, stack "), 1);
  });
}

TEST(RuntimeLowCheck, SilentWithoutTheHeapCheck) {
  RunInFreshChild([] {
    unsetenv("SALTMARROW_HEAP_CHECK");
    std::string log = UseFreshLog();
    RuntimeLowCheck(reinterpret_cast<void*>(0xfffff000ull), 0x2000, "Smack handle");
    EXPECT_EQ(CountLines(ReadLines(log), "lowmem: HIGH"), 0);
    EXPECT_EQ(g_lowHighSeen.load(), 0u);
  });
}

TEST(LowPlace, ConcurrentPlacementsNeverShareAnAddress) {
  RunInFreshChild([] {
    UseFreshLog();
    std::vector<uint64_t> placed[4];
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
      threads.emplace_back([&placed, t] {
        for (int i = 0; i < 32; ++i) placed[t].push_back(Address(RuntimeLowAlloc(100, "DirectSound buffer data")));
      });
    for (auto& t : threads) t.join();
    std::vector<uint64_t> all;
    for (auto& v : placed) all.insert(all.end(), v.begin(), v.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    EXPECT_GE(all.front(), kLowSearchStart);
    EXPECT_EQ(g_lowCursor, kLowSearchStart + 128 * 0x10000);
  });
}
