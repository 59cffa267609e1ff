// How the arena gives freed memory back out: free blocks joining the free
// large block beside them, small requests cut from free large blocks, first
// fit in address order over a heap of many megabytes, and a steady churn
// that stops growing the heap.
#include <cstdlib>
#include <vector>

#include "arena_child.h"
#include "runtime/arena.h"

using namespace arena;

namespace {

uint32_t CapacityFor(uint32_t size) { return size == 0 ? 16 : (size + 15) & ~15u; }

// Read past the poisoning: a joined block's header lies inside a free one.
bool OnItsList(ArenaBlockHeader* header, uint32_t capacity) {
  for (ArenaBlockHeader* b = g_small[capacity / 16 - 1]; b != nullptr;) {
    if (b == header) return true;
    uint64_t next = 0;
    ArenaPeek(reinterpret_cast<uint64_t>(b + 1), &next, sizeof next);
    b = reinterpret_cast<ArenaBlockHeader*>(next);
  }
  return false;
}

struct JoinCase {
  const char* name;
  std::vector<uint32_t> sizes;  // carved in this order, then a live 16-byte block
  std::vector<int> frees;       // indices into sizes
  int head;                     // the block that heads the free block the members form
  std::vector<int> members;
};

}  // namespace

TEST(ArenaReuse, FreeBlocksJoinTheFreeLargeBlockBesideThem) {
  const JoinCase cases[] = {
      {"a freed large block takes in the free small block above it", {5000, 100}, {1, 0}, 0, {0, 1}},
      {"a small block freed above a free large block joins it", {5000, 100}, {0, 1}, 0, {0, 1}},
      {"a freed large block takes in every free block above it", {5000, 100, 200, 6000}, {1, 2, 3, 0}, 0, {0, 1, 2, 3}},
      {"a small block joining the block below brings in the blocks above", {5000, 100, 6000, 200}, {0, 3, 2, 1}, 0,
       {0, 1, 2, 3}},
      {"a free small block under a large one keeps to its list", {100, 5000}, {0, 1}, 1, {1}},
  };
  for (const JoinCase& c : cases) {
    SCOPED_TRACE(c.name);
    RunInFreshChild([&c] {
      SetHeapEnvironment(nullptr, nullptr);
      std::string log = UseFreshLog();
      std::vector<void*> blocks;
      for (uint32_t size : c.sizes) blocks.push_back(OriginalMalloc(size));
      OriginalMalloc(16);
      for (int i : c.frees) OriginalFree(blocks[i]);
      ArenaBlockHeader* head = HeaderOf(blocks[c.head]);
      uint32_t capacity = 0;
      for (int i : c.members) capacity += CapacityFor(c.sizes[i]) + 16;
      EXPECT_EQ(g_large, head);
      EXPECT_EQ(head->magic, kArenaMagicFree);
      EXPECT_EQ(head->capacity, capacity - 16);
      for (size_t i = 0; i < blocks.size(); ++i) {
        bool member = std::find(c.members.begin(), c.members.end(), static_cast<int>(i)) != c.members.end();
        uint32_t own = CapacityFor(c.sizes[i]);
        if (own <= kArenaSmallLimit) {
          EXPECT_EQ(OnItsList(HeaderOf(blocks[i]), own), !member) << i;
        }
      }
      for (int i : c.members) OriginalFree(blocks[i]);  // a joined block is still known as free
      EXPECT_EQ(CountLines(ReadLines(log), "arena: bad free of "), static_cast<int>(c.members.size()));
      EXPECT_EQ(head->capacity, capacity - 16);
      EXPECT_EQ(OriginalMalloc(capacity - 16), blocks[c.head]);
    });
  }
}

TEST(ArenaReuse, ASplitRestRejoinsTheBlockItWasCutFrom) {
  RunInFreshChild([] {
    SetHeapEnvironment(nullptr, nullptr);
    UseFreshLog();
    void* big = OriginalMalloc(8192);
    OriginalMalloc(16);
    OriginalFree(big);
    EXPECT_EQ(OriginalMalloc(4112), big);
    ASSERT_EQ(g_small[253], reinterpret_cast<ArenaBlockHeader*>(static_cast<char*>(big) + 4112));
    OriginalFree(big);
    EXPECT_EQ(g_small[253], nullptr);
    EXPECT_EQ(g_large, HeaderOf(big));
    EXPECT_EQ(g_large->capacity, 8192u);
  });
}

// The block taken into a free large block leaves its list wherever it
// stood in it; the rest of the list keeps its order.
TEST(ArenaReuse, AJoinedSmallBlockLeavesAnyPlaceInItsList) {
  struct Order {
    const char* name;
    int frees[3];  // 0: the block above the large one, 1 and 2: two others
  } orders[] = {{"head", {1, 2, 0}}, {"middle", {1, 0, 2}}, {"tail", {0, 1, 2}}};
  for (const Order& o : orders) {
    SCOPED_TRACE(o.name);
    RunInFreshChild([&o] {
      SetHeapEnvironment(nullptr, nullptr);
      UseFreshLog();
      void* large = OriginalMalloc(5000);
      void* small[3];
      for (void*& s : small) {
        s = OriginalMalloc(100);
        OriginalMalloc(16);
      }
      for (int i : o.frees) OriginalFree(small[i]);
      OriginalFree(large);
      EXPECT_EQ(g_large->capacity, 5008u + 112u + 16u);
      EXPECT_EQ(OriginalMalloc(100), small[2]);  // last in, first out, as before
      EXPECT_EQ(OriginalMalloc(100), small[1]);
      EXPECT_EQ(OriginalMalloc(100), large);  // the list is empty: cut from the free large block
    });
  }
}

TEST(ArenaReuse, SmallRequestsWithAnEmptyListAreCutFromTheLowestFreeLargeBlock) {
  struct Take {
    uint32_t request;
    int fromLarge;  // 1: the lowest free large block's start, 0: the list's head
    uint32_t capacity;
  } takes[] = {
      {100, 0, 112},    // its list holds a block
      {100, 1, 112},    // the list is empty now
      {4096, 1, 4096},  // the rest of the large block moves up each time
      {16, 1, 16},
  };
  RunInFreshChild([&takes] {
    SetHeapEnvironment(nullptr, nullptr);
    UseFreshLog();
    void* listed = OriginalMalloc(100);
    OriginalMalloc(16);
    void* low = OriginalMalloc(20000);
    OriginalMalloc(16);
    void* high = OriginalMalloc(30000);
    OriginalMalloc(16);
    OriginalFree(high);
    OriginalFree(low);
    OriginalFree(listed);
    uint64_t top = g_top;
    char* expected = static_cast<char*>(low);
    for (const Take& t : takes) {
      SCOPED_TRACE(t.request);
      void* p = OriginalMalloc(t.request);
      EXPECT_EQ(p, t.fromLarge ? expected : listed);
      EXPECT_EQ(HeaderOf(p)->capacity, t.capacity);
      if (t.fromLarge) expected += t.capacity + 16;
      EXPECT_EQ(g_large, HeaderOf(expected));
    }
    EXPECT_EQ(g_top, top);
    EXPECT_EQ(g_large->capacity, 20000u - (112 + 4096 + 16) - 3 * 16);
  });
}

// A free large block of 4112 bytes serving a 4096-byte request is handed out
// whole, and is a large block from then on.
TEST(ArenaReuse, ASmallRequestTakingAWholeLargeBlockFreesItAsLarge) {
  RunInFreshChild([] {
    SetHeapEnvironment(nullptr, nullptr);
    UseFreshLog();
    void* p = OriginalMalloc(4112);
    OriginalMalloc(16);
    OriginalFree(p);
    EXPECT_EQ(OriginalMalloc(4096), p);
    EXPECT_EQ(HeaderOf(p)->capacity, 4112u);
    EXPECT_EQ(OriginalAllocationSize(p), 4096u);
    OriginalFree(p);
    EXPECT_EQ(g_large, HeaderOf(p));
    EXPECT_EQ(g_small[255], nullptr);
  });
}

// Free large blocks hundreds of megabytes apart: the search crosses every
// level of the index.
TEST(ArenaReuse, FirstFitReachesFreeBlocksFarApart) {
  RunInFreshChild([] {
    SetHeapEnvironment(nullptr, nullptr);
    UseFreshLog();
    char* a = static_cast<char*>(OriginalMalloc(5000));
    OriginalMalloc(16);
    ASSERT_NE(OriginalMalloc(0x12000000), nullptr);  // 288 MB, committed but never touched
    OriginalMalloc(16);
    char* b = static_cast<char*>(OriginalMalloc(40000));
    OriginalMalloc(16);
    char* c = static_cast<char*>(OriginalMalloc(100000));
    OriginalMalloc(16);
    OriginalFree(c);
    OriginalFree(b);
    OriginalFree(a);
    uint64_t top = g_top;
    struct Take {
      uint32_t request;
      char* expected;
    } takes[] = {{30000, b}, {90000, c}, {4200, a}, {9000, b + 30016}, {9000, c + 90016}};
    for (const Take& t : takes) {
      SCOPED_TRACE(t.request);
      EXPECT_EQ(OriginalMalloc(t.request), t.expected);
    }
    EXPECT_EQ(g_top, top);
    EXPECT_EQ(reinterpret_cast<uint64_t>(OriginalMalloc(20000)), top + 16);  // nothing fits: carved
  });
}

// Requests larger than any block can be, up to 4 GB, find no free block;
// the rest of the arena cannot hold them either.
TEST(ArenaReuse, RequestsBeyondTheArenaFindNoFreeBlock) {
  RunInFreshChild([] {
    SetHeapEnvironment(nullptr, nullptr);
    std::string log = UseFreshLog();
    void* p = OriginalMalloc(5000);
    OriginalMalloc(16);
    OriginalFree(p);
    for (uint32_t request : {0x20000000u, 0x7fffffffu, 0x80000000u, 0xffffffc0u}) {
      SCOPED_TRACE(request);
      EXPECT_EQ(OriginalMalloc(request), nullptr);
      EXPECT_EQ(g_large, HeaderOf(p));
      EXPECT_EQ(g_large->capacity, 5008u);
    }
    EXPECT_EQ(CountLines(ReadLines(log), "arena: exhausted"), 1);
  });
}

// The bytes under a freed block's header are the end of the block below.
// When that block is live they may hold anything, an address that looks
// like a free block's included: the freed block must not join it.
TEST(ArenaReuse, ALiveBlockEndingInAnAddressJoinsNothing) {
  enum Forgery { kTheFreeBlock, kInsideTheFreeBlock, kTheLiveBlock, kZero };
  for (Forgery forgery : {kTheFreeBlock, kInsideTheFreeBlock, kTheLiveBlock, kZero}) {
    SCOPED_TRACE(forgery);
    RunInFreshChild([forgery] {
      SetHeapEnvironment(nullptr, nullptr);
      UseFreshLog();
      void* freeBlock = OriginalMalloc(5000);
      char* live = static_cast<char*>(OriginalMalloc(16));
      void* small = OriginalMalloc(100);
      OriginalMalloc(16);
      OriginalFree(freeBlock);
      uint64_t free = reinterpret_cast<uint64_t>(HeaderOf(freeBlock));
      // kInsideTheFreeBlock: as far below small as the free block's
      // capacity reaches, in the free block's own 4 KB.
      const uint64_t forged[] = {free, free + 32, reinterpret_cast<uint64_t>(HeaderOf(live)), 0};
      memcpy(live + 8, &forged[forgery], 8);
      OriginalFree(small);
      EXPECT_EQ(g_small[6], HeaderOf(small));
      EXPECT_EQ(g_large, HeaderOf(freeBlock));
      EXPECT_EQ(g_large->capacity, 5008u);
    });
  }
}

namespace {

constexpr int kChurnSlots = 1024;
constexpr int kChurnSteps = 16384;

// A slot that holds a block frees it, an empty one allocates: mostly small
// blocks, one in twenty of 4 to 64 KB.
struct Churn {
  std::vector<void*> slots = std::vector<void*>(kChurnSlots, nullptr);
  uint32_t state = 12345;
  uint32_t Next() { return state = state * 1664525u + 1013904223u; }
};

// Where the arena's rules place a request of this capacity now.
uint64_t ExpectedPlace(uint32_t capacity) {
  if (capacity <= kArenaSmallLimit && g_small[capacity / 16 - 1] != nullptr)
    return reinterpret_cast<uint64_t>(g_small[capacity / 16 - 1]);
  uint32_t need = capacity > kArenaSmallLimit ? capacity : kArenaSmallLimit + 16;
  for (uint64_t h = g_base; h < g_top; h += 16 + reinterpret_cast<ArenaBlockHeader*>(h)->capacity) {
    auto* header = reinterpret_cast<ArenaBlockHeader*>(h);
    if (header->magic == kArenaMagicFree && header->capacity >= need) return h;
  }
  return g_top;
}

// Runs one pass; with check, every block must land where ExpectedPlace says.
int ChurnPass(Churn& churn, bool check) {
  int misplaced = 0;
  for (int i = 0; i < kChurnSteps; ++i) {
    void*& slot = churn.slots[(churn.Next() >> 8) % kChurnSlots];
    uint32_t r = churn.Next() >> 8;
    uint32_t size = (churn.Next() >> 8) % 20 == 0 ? 4096 + (r >> 2) % 61441 : 16 + (r >> 4) % (r % 4 ? 241 : 4081);
    if (slot != nullptr) {
      OriginalFree(slot);
      slot = nullptr;
      continue;
    }
    uint64_t expected = check ? ExpectedPlace(CapacityFor(size)) : 0;
    slot = OriginalMalloc(size);
    if (check && reinterpret_cast<uint64_t>(HeaderOf(slot)) != expected) ++misplaced;
  }
  return misplaced;
}

}  // namespace

// Every block lands where first fit in address order puts it, and once the
// churn has reached its working size the heap stops growing.
TEST(ArenaReuse, ASteadyChurnStopsGrowingTheHeap) {
  RunInFreshChild([] {
    SetHeapEnvironment(nullptr, nullptr);
    std::string log = UseFreshLog();
    ArenaInit();
    Churn churn;
    for (int pass = 0; pass < 2; ++pass) EXPECT_EQ(ChurnPass(churn, true), 0) << pass;
    for (int pass = 0; pass < 16; ++pass) ChurnPass(churn, false);
    uint64_t size = g_top - g_base;
    for (int pass = 0; pass < 30; ++pass) ChurnPass(churn, false);
    EXPECT_LE(g_top - g_base - size, size / 8) << "grown from " << size << " bytes";
    EXPECT_EQ(ChurnPass(churn, true), 0);
    g_heapCheck = 1;
    ArenaValidate("test");
    EXPECT_EQ(CountLines(ReadLines(log), "arena: CORRUPT"), 0);
  });
}
