#include "runtime/arena.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "arena_child.h"
#include "runtime/low_place.h"

using namespace arena;

namespace {

uint64_t Address(const void* p) { return reinterpret_cast<uint64_t>(p); }

std::string Hex8(uint64_t value) {
  char text[16];
  snprintf(text, sizeof text, "0x%08llx", static_cast<unsigned long long>(value));
  return text;
}

std::string Hex16(uint64_t value) {
  char text[24];
  snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(value));
  return text;
}

bool TakeRange(uint64_t from, uint64_t to) {
  void* p = mmap(reinterpret_cast<void*>(from), to - from, PROT_NONE,
                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED_NOREPLACE, -1, 0);
  return Address(p) == from;
}

// Reserves every free gap between 0x10000 and the placement limit. Reading
// the map may itself grow the brk heap past a gap's start, so a few passes.
int TakeFreeGaps() {
  std::ifstream maps("/proc/self/maps");
  std::vector<std::pair<uint64_t, uint64_t>> used;
  unsigned long long start, end;
  std::string line;
  while (std::getline(maps, line))
    if (sscanf(line.c_str(), "%llx-%llx", &start, &end) == 2) used.push_back({start, end});
  int taken = 0;
  uint64_t from = kLowLowest;
  for (auto& [s, e] : used) {
    if (s >= kLowPlaceLimit) break;
    if (s > from) taken += TakeRange(from, s);
    if (e > from) from = e;
  }
  if (from < kLowPlaceLimit) taken += TakeRange(from, kLowPlaceLimit);
  return taken;
}

void TakeAllLowAddressSpace() {
  for (int pass = 0; pass < 4 && TakeFreeGaps() > 0; ++pass) {
  }
}

struct SizeCase {
  uint32_t request;
  uint32_t capacity;
};

}  // namespace

TEST(Arena, SizesCapacitiesAndTheListAFreedBlockJoins) {
  RunInFreshChild([] {
    SetHeapEnvironment(nullptr, nullptr);
    std::string log = UseFreshLog();
    const SizeCase cases[] = {{0, 16}, {1, 16}, {16, 16}, {17, 32}, {100, 112}, {4096, 4096}, {4097, 4112}};
    for (const SizeCase& c : cases) {
      SCOPED_TRACE(c.request);
      void* p = OriginalMalloc(c.request);
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(Address(p) % 16, 0u);
      EXPECT_EQ(HeaderOf(p)->capacity, c.capacity);
      EXPECT_EQ(HeaderOf(p)->magic, kArenaMagicLive);
      EXPECT_EQ(OriginalAllocationSize(p), c.request);
      OriginalFree(p);
      EXPECT_EQ(HeaderOf(p)->magic, kArenaMagicFree);
      if (c.capacity <= 4096) EXPECT_EQ(g_small[c.capacity / 16 - 1], HeaderOf(p));
      else EXPECT_EQ(g_large, HeaderOf(p));
    }
    EXPECT_EQ(g_base, 0x20000000u);
    EXPECT_EQ(g_committed, 0x20100000u);  // one 1 MB step so far
    EXPECT_EQ(ReadLines(log), std::vector<std::string>{"arena: heap reserved at 0x20000000 (512 MB, committed in 1 MB steps)"});
  });
}

TEST(Arena, SmallBlocksAreReusedLastInFirstOutAcrossOneCapacity) {
  RunInFreshChild([] {
    SetHeapEnvironment(nullptr, nullptr);
    UseFreshLog();
    void* a = OriginalMalloc(100);
    void* b = OriginalOperatorNew(100);
    OriginalFree(a);
    OriginalOperatorDelete(b);
    EXPECT_EQ(OriginalMalloc(112), b);  // same capacity, same list
    EXPECT_EQ(OriginalAllocate(100), a);
    EXPECT_EQ(OriginalAllocationSize(b), 112u);
    EXPECT_NE(OriginalMalloc(100), a);  // the list is empty again: carved
  });
}

TEST(Arena, LargeBlocksSplitOnlyWhenTheRestHoldsAHeader) {
  RunInFreshChild([] {
    SetHeapEnvironment(nullptr, nullptr);
    UseFreshLog();
    void* big = OriginalMalloc(8192);
    OriginalMalloc(16);  // keeps big away from the top
    OriginalFree(big);
    // 8192 - 8176 = 16: too little for a header and a payload, handed out whole.
    EXPECT_EQ(OriginalMalloc(8176), big);
    EXPECT_EQ(HeaderOf(big)->capacity, 8192u);
    OriginalFree(big);
    EXPECT_EQ(OriginalMalloc(4112), big);
    EXPECT_EQ(HeaderOf(big)->capacity, 4112u);
    auto* rest = reinterpret_cast<ArenaBlockHeader*>(static_cast<char*>(big) + 4112);
    EXPECT_EQ(rest->capacity, 4064u);
    EXPECT_EQ(rest->requested, 0u);
    EXPECT_EQ(rest->magic, kArenaMagicFree);
    EXPECT_EQ(g_small[253], rest);
    EXPECT_EQ(g_large, nullptr);
  });
}

TEST(Arena, NeighbouringLargeBlocksCoalesceInEitherOrder) {
  RunInFreshChild([] {
    SetHeapEnvironment(nullptr, nullptr);
    UseFreshLog();
    for (int order = 0; order < 2; ++order) {
      SCOPED_TRACE(order);
      void* a = OriginalMalloc(5000);  // capacity 5008
      void* b = OriginalMalloc(6000);
      OriginalMalloc(16);
      OriginalFree(order == 0 ? a : b);
      OriginalFree(order == 0 ? b : a);
      ASSERT_EQ(g_large, HeaderOf(a));
      EXPECT_EQ(g_large->capacity, 5008u + 6000u + 16u);
      EXPECT_EQ(OriginalMalloc(11024), a);  // taken whole again
    }
    // A block between two free ones joins both.
    void* a = OriginalMalloc(5000);
    void* b = OriginalMalloc(5000);
    void* c = OriginalMalloc(5000);
    void* d = OriginalMalloc(8000);
    OriginalMalloc(16);
    OriginalFree(a);
    OriginalFree(c);
    OriginalFree(d);  // c and d merge; a stays apart
    OriginalFree(b);
    ASSERT_EQ(g_large, HeaderOf(a));
    EXPECT_EQ(g_large->capacity, 3 * 5008u + 8000u + 3 * 16u);
    EXPECT_EQ(OriginalMalloc(4200), a);  // first fit in address order
  });
}

// Many free large blocks apart from each other: each request takes the
// lowest-addressed one that fits, and a split leaves its rest in its place.
TEST(Arena, LargeRequestsTakeTheFirstFitInAddressOrderAmongMany) {
  RunInFreshChild([] {
    SetHeapEnvironment(nullptr, nullptr);
    UseFreshLog();
    const uint32_t sizes[] = {8000, 5000, 20000, 6000, 30000, 4200, 12000, 9000};
    constexpr int kCount = sizeof sizes / sizeof sizes[0];
    char* blocks[3][kCount];
    for (int round = 0; round < 3; ++round)
      for (int i = 0; i < kCount; ++i) {
        blocks[round][i] = static_cast<char*>(OriginalMalloc(sizes[i] + 16 * round));
        OriginalMalloc(16);  // a live neighbour: nothing coalesces
      }
    for (int round = 2; round >= 0; --round)
      for (int i = kCount - 1; i >= 0; --i) OriginalFree(blocks[round][i]);
    ASSERT_EQ(g_large, HeaderOf(blocks[0][0]));
    struct Take {
      uint32_t request;
      char* expected;
      uint32_t capacity;
    } takes[] = {
        {10000, blocks[0][2], 10000},          {25000, blocks[0][4], 25008},
        {5500, blocks[0][0], 5504},            {9990, blocks[0][6], 10000},
        {9900, blocks[0][2] + 10016, 9904},    // the rest of the first take
        {5000, blocks[0][1], 5008},            {4976, blocks[0][3], 4976},
        {9008, blocks[0][7], 9008},            {20001, blocks[1][2], 20016},
    };
    for (const Take& t : takes) {
      SCOPED_TRACE(t.request);
      void* p = OriginalMalloc(t.request);
      EXPECT_EQ(p, t.expected);
      EXPECT_EQ(HeaderOf(p)->capacity, t.capacity);
    }
  });
}

TEST(Arena, BadFreesAreLoggedAndChangeNothing) {
  RunInFreshChild([] {
    SetHeapEnvironment(nullptr, nullptr);
    std::string log = UseFreshLog();
    void* live = OriginalMalloc(64);
    void* freed = OriginalMalloc(64);
    OriginalFree(freed);
    int local = 0;
    OriginalFree(freed);                                   // twice
    ReleaseOriginalAllocation(freed);                      // and a third time
    OriginalFree(static_cast<char*>(live) + 16);           // inside a live block
    OriginalFunction004f4264(static_cast<char*>(live) + 3, 7);  // misaligned, inside
    OriginalFree(&local);                                  // outside the arena
    OriginalFree(nullptr);                                 // nothing at all
    EXPECT_EQ(OriginalAllocationSize(live), 64u);
    EXPECT_EQ(OriginalAllocationSize(freed), 0u);
    EXPECT_EQ(g_small[3], HeaderOf(freed));
    EXPECT_EQ(OriginalMalloc(64), freed);  // on its list once only
    EXPECT_NE(OriginalMalloc(64), freed);
    auto lines = ReadLines(log);
    EXPECT_EQ(CountLines(lines, "arena: bad free of " + Hex16(Address(freed)) + " (already free)"), 2);
    EXPECT_EQ(CountLines(lines, "arena: bad free of " + Hex16(Address(live) + 16) + " (not a block)"), 1);
    EXPECT_EQ(CountLines(lines, "arena: bad free of " + Hex16(Address(live) + 3) + " (not a block)"), 1);
    EXPECT_EQ(CountLines(lines, "arena: bad free of " + Hex16(Address(&local)) + " (not a block)"), 1);
    EXPECT_EQ(CountLines(lines, "arena: bad free: caller trace"), 5);
    EXPECT_TRUE(HasLine(lines, "arena: _msize of " + Hex16(Address(freed)) + ", which is not a live block"));
  });
}

TEST(Arena, ExhaustionIsLoggedOnceAndWrappingSizesFailQuietly) {
  RunInFreshChild([] {
    SetHeapEnvironment(nullptr, nullptr);
    std::string log = UseFreshLog();
    void* small = OriginalMalloc(100);
    OriginalFree(small);
    EXPECT_EQ(OriginalMalloc(0xfffffff8u), nullptr);  // rounding wraps 32 bits
    EXPECT_EQ(OriginalMalloc(0xffffffffu), nullptr);
    EXPECT_EQ(CountLines(ReadLines(log), "arena: exhausted"), 0);
    EXPECT_EQ(OriginalMalloc(100), small);  // the lists were not touched

    // The rest of the 512 MB, committed step by step to the limit.
    uint32_t rest = static_cast<uint32_t>(g_limit - g_top - 16);
    void* last = OriginalMalloc(rest);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(g_top, g_limit);
    EXPECT_EQ(g_committed, g_limit);
    uint64_t top = g_top;
    EXPECT_EQ(OriginalMalloc(16), nullptr);
    EXPECT_EQ(OriginalMalloc(0x20000000), nullptr);
    auto lines = ReadLines(log);
    EXPECT_EQ(CountLines(lines, "arena: exhausted"), 1);
    EXPECT_TRUE(HasLine(lines, "arena: exhausted (16 bytes requested, top " + Hex8(top) + "); returning NULL"));
  });
}

TEST(Arena, TakenHomeMovesTheHeapBelow4GB) {
  RunInFreshChild([] {
    SetHeapEnvironment(nullptr, nullptr);
    std::string log = UseFreshLog();
    ASSERT_TRUE(TakeRange(0x20000000, 0x20010000));
    void* p = OriginalMalloc(40);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(g_base, 0x50000000u);
    EXPECT_EQ(Address(p), 0x50000010u);
    EXPECT_EQ(g_limit, 0x70000000u);
    EXPECT_TRUE(HasLine(ReadLines(log), "arena: WARNING 0x20000000 is taken; heap at 0x50000000, addresses will not replay"));
  });
}

TEST(Arena, NoRoomBelow4GBFallsBackToTheRuntimeHeap) {
  RunInFreshChild([] {
    SetHeapEnvironment(nullptr, nullptr);
    std::string log = UseFreshLog();
    TakeAllLowAddressSpace();
    void* p = OriginalMalloc(40);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(g_useCrt, 1);
    EXPECT_EQ(OriginalAllocationSize(p), static_cast<uint32_t>(malloc_usable_size(p)));
    OriginalFree(p);
    auto lines = ReadLines(log);
    EXPECT_TRUE(HasLine(lines, "arena: WARNING 0x20000000 is taken; heap at 0x00000000, addresses will not replay"));
    EXPECT_TRUE(HasLine(lines, "arena: cannot reserve the heap (Win32 error 8); falling back to the CRT heap"));
    EXPECT_EQ(CountLines(lines, "arena: WARNING the CRT heap on x64 may hand out addresses above 4 GB"), 1);
  });
}

TEST(Arena, HeapCrtInAnyCaseUsesTheRuntimeHeap) {
  for (const char* value : {"CRT", "crt", "cRt"}) {
    SCOPED_TRACE(value);
    RunInFreshChild([value] {
      SetHeapEnvironment(value, nullptr);
      std::string log = UseFreshLog();
      void* p = OriginalOperatorNew004f523b(100);
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(OriginalAllocationSize(p), static_cast<uint32_t>(malloc_usable_size(p)));
      OriginalFree(p);
      EXPECT_EQ(g_base, 0u);
      EXPECT_TRUE(TakeRange(0x20000000, 0x20010000));  // nothing was reserved
      auto lines = ReadLines(log);
      ASSERT_EQ(lines.size(), 2u);
      EXPECT_EQ(lines[0], "arena: SALTMARROW_HEAP=crt, allocations go to the C runtime heap");
      EXPECT_EQ(lines[1], "arena: WARNING the CRT heap on x64 may hand out addresses above 4 GB, which the 32-bit game "
                          "code truncates; SALTMARROW_HEAP_CHECK=1 reports every such block");
    });
  }
  RunInFreshChild([] {
    SetHeapEnvironment("crtx", nullptr);
    UseFreshLog();
    OriginalMalloc(1);
    EXPECT_EQ(g_useCrt, 0);
    EXPECT_EQ(g_base, 0x20000000u);
  });
}

TEST(Arena, HeapCheckReportsACorruptHeaderOnceAndGoesOn) {
  RunInFreshChild([] {
    SetHeapEnvironment(nullptr, "1");
    std::string log = UseFreshLog();
    char* a = static_cast<char*>(OriginalMalloc(32));
    void* b = OriginalMalloc(32);
    memset(a + 32, 0x41, 8);  // an overrun into b's requested size and capacity
    void* c = OriginalMalloc(16);
    EXPECT_NE(c, nullptr);
    EXPECT_NE(OriginalMalloc(16), nullptr);
    OriginalFree(c);
    auto lines = ReadLines(log);
    uint64_t header = Address(b) - 16;
    EXPECT_EQ(CountLines(lines, "arena: CORRUPT header"), 1);
    EXPECT_TRUE(HasLine(lines, "arena: CORRUPT header at " + Hex8(header) +
                                   " on alloc: requested 1094795585 capacity 1094795585 magic 0x4f524941 reserved "
                                   "0x00000000"));
    EXPECT_TRUE(HasLine(lines, "arena:   previous block " + Hex8(header - 48) + " (payload " + Hex8(header - 32) +
                                   "): requested 32 capacity 32 magic 0x4f524941"));
    std::string dump = "arena:   32 bytes before the header, the header, 16 bytes after: ";
    for (int i = 0; i < 32; ++i) dump += "00 ";
    for (int i = 0; i < 8; ++i) dump += "41 ";
    dump += "41 49 52 4f 00 00 00 00 ";
    EXPECT_TRUE(HasLine(lines, dump));
    EXPECT_EQ(CountLines(lines, "arena: corruption first seen: caller trace"), 1);
    EXPECT_TRUE(HasLine(lines, "arena: early alloc #1: payload 0x20000010, 32 bytes (capacity 32)"));
    EXPECT_EQ(CountLines(lines, "lowmem: SALTMARROW_HEAP_CHECK=1 audit: image 0x0000000008000000"), 1);
  });
}

TEST(Arena, WatchedPayloadIsLoggedWhenHandedOut) {
  RunInFreshChild([] {
    SetHeapEnvironment(nullptr, nullptr, "20000040");
    std::string log = UseFreshLog();
    OriginalMalloc(20);
    OriginalMalloc(24);
    auto lines = ReadLines(log);
    EXPECT_TRUE(HasLine(lines, "arena: watched payload 0x20000040 handed out: 24 bytes (capacity 32)"));
    EXPECT_EQ(CountLines(lines, "arena: watched alloc: caller trace"), 1);
  });
}

#if defined(SM_SANITIZE)
TEST(Arena, UseAfterFreeInsideTheArenaIsCaught) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        auto* p = static_cast<volatile char*>(OriginalMalloc(200));
        OriginalFree(const_cast<char*>(p));
        p[100] = 1;
      },
      "use-after-poison");
}
#endif

TEST(Arena, ThreadsChurningTogetherLeaveSoundHeaders) {
  RunInFreshChild([] {
    SetHeapEnvironment(nullptr, nullptr);
    std::string log = UseFreshLog();
    auto churn = [](uint32_t seed) {
      std::vector<void*> held(64, nullptr);
      for (int i = 0; i < 20000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        void*& slot = held[(seed >> 8) % held.size()];
        if (slot != nullptr) {
          OriginalFree(slot);
          slot = nullptr;
        } else {
          slot = OriginalMalloc(16 + (seed >> 12) % 6000);
          memset(slot, 0x5a, 16);
        }
      }
      for (void* p : held) OriginalFree(p);
    };
    std::vector<std::thread> threads;
    for (uint32_t t = 0; t < 4; ++t) threads.emplace_back(churn, t + 1);
    for (auto& t : threads) t.join();
    g_heapCheck = 1;
    ArenaValidate("test");
    auto lines = ReadLines(log);
    EXPECT_EQ(CountLines(lines, "arena: CORRUPT"), 0);
    EXPECT_EQ(CountLines(lines, "arena: bad free"), 0);
  });
}
