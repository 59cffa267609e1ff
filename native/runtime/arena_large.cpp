// The free large blocks, indexed by the 4 KB window of the arena that holds
// each one's header: a free large block spans more than 4 KB, so no window
// holds two. Over the windows a 16-way tree keeps the largest capacity
// under each node, so the lowest-addressed block that fits (the list's
// first fit in address order) is found by five scans of 16 words of a
// compact table, without touching the free blocks themselves. Each free
// large block keeps its header's address in the last 8 bytes of its payload,
// so the block that ends where another begins is found in one look.
#include <cstdlib>

#include "runtime/arena.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace arena;

namespace {

constexpr int kWindowShift = 12;
constexpr uint32_t kWindows = static_cast<uint32_t>(kArenaSize >> kWindowShift);
constexpr int kFanShift = 4;  // 16 entries, one cache line, per node
constexpr uint32_t kFan = 1u << kFanShift;
constexpr int kLevels = 5;  // 131072 windows, 8192, 512, 32, 2 (one node of 16)
static_assert(kWindows >> (kFanShift * (kLevels - 1)) <= kFan);

// level[0] holds each window's free large capacity (0: none); level[k] the
// largest of 16 entries of level[k - 1]. Zero pages until first touched.
struct LargeIndex {
  alignas(64) uint32_t level0[kWindows];
  alignas(64) uint32_t level1[kWindows >> 4];
  alignas(64) uint32_t level2[kWindows >> 8];
  alignas(64) uint32_t level3[kWindows >> 12];
  alignas(64) uint32_t level4[kFan];
  uint8_t slot[kWindows];  // the header's offset in its window, in 16-byte steps
};

LargeIndex* g_index;
uint32_t* g_level[kLevels];

uint32_t WindowOf(const ArenaBlockHeader* header) {
  return static_cast<uint32_t>((reinterpret_cast<uint64_t>(header) - g_base) >> kWindowShift);
}

ArenaBlockHeader* HeaderIn(uint32_t window) {
  uint64_t address = g_base + (uint64_t{window} << kWindowShift) + (uint64_t{g_index->slot[window]} << 4);
  return reinterpret_cast<ArenaBlockHeader*>(address);
}

// The first of the 16 entries at p holding at least need (need > 0), or -1.
// Capacities stay below 2^31, so a signed compare orders them.
int FirstAtLeast(const uint32_t* p, uint32_t need) {
#if defined(__SSE2__)
  __m128i bar = _mm_set1_epi32(static_cast<int>(need - 1));
  int mask = 0;
  for (int i = 0; i < 4; ++i) {
    __m128i v = _mm_load_si128(reinterpret_cast<const __m128i*>(p) + i);
    mask |= _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(v, bar))) << (4 * i);
  }
  return mask != 0 ? __builtin_ctz(static_cast<unsigned>(mask)) : -1;
#else
  for (uint32_t i = 0; i < kFan; ++i)
    if (p[i] >= need) return static_cast<int>(i);
  return -1;
#endif
}

uint32_t LargestOf(const uint32_t* p) {
  uint32_t best = 0;
  for (uint32_t i = 0; i < kFan; ++i) best = p[i] > best ? p[i] : best;
  return best;
}

// Sets a window's capacity and the maxima above it, up to the first that
// stays as it was.
void SetWindow(uint32_t window, uint32_t capacity) {
  g_index->level0[window] = capacity;
  for (int level = 1; level < kLevels; ++level) {
    uint32_t node = window >> kFanShift;
    uint32_t largest = LargestOf(g_level[level - 1] + (node << kFanShift));
    if (g_level[level][node] == largest) return;
    g_level[level][node] = largest;
    window = node;
  }
}

// The lowest window whose capacity is at least need, or -1.
int64_t FirstWindow(uint32_t need) {
  if (need > kArenaSize) return -1;  // keeps the signed compare sound
  uint32_t node = 0;
  for (int level = kLevels - 1; level >= 0; --level) {
    int k = FirstAtLeast(g_level[level] + (node << kFanShift), need);
    if (k < 0) return -1;
    node = (node << kFanShift) + static_cast<uint32_t>(k);
  }
  return node;
}

ArenaBlockHeader* Lowest() {
  int64_t window = FirstWindow(1);
  return window < 0 ? nullptr : HeaderIn(static_cast<uint32_t>(window));
}

void WriteFooter(ArenaBlockHeader* header) {
  char* footer = reinterpret_cast<char*>(header + 1) + header->capacity - 8;
  ARENA_UNPOISON(footer, 8);
  memcpy(footer, &header, 8);
  ARENA_POISON(footer, 8);
}

void Place(ArenaBlockHeader* header) {
  uint32_t window = WindowOf(header);
  g_index->slot[window] = static_cast<uint8_t>(((reinterpret_cast<uint64_t>(header) - g_base) >> 4) & 0xff);
  SetWindow(window, header->capacity);
  WriteFooter(header);
}

}  // namespace

int ArenaLargeIndexInit() {
  // Room to align the table to a cache line; calloc of this size maps fresh
  // zero pages, committed only where windows are used.
  void* memory = calloc(1, sizeof(LargeIndex) + 64);
  if (memory == nullptr) return 0;
  uint64_t aligned = (reinterpret_cast<uint64_t>(memory) + 63) & ~uint64_t{63};
  g_index = reinterpret_cast<LargeIndex*>(aligned);
  uint32_t* levels[kLevels] = {g_index->level0, g_index->level1, g_index->level2, g_index->level3, g_index->level4};
  for (int i = 0; i < kLevels; ++i) g_level[i] = levels[i];
  return 1;
}

void ArenaLargeInsert(ArenaBlockHeader* header) {
  Place(header);
  if (g_large == nullptr || header < g_large) g_large = header;
}

void ArenaLargeErase(ArenaBlockHeader* header) {
  SetWindow(WindowOf(header), 0);
  if (header == g_large) g_large = Lowest();
}

void ArenaLargeResized(ArenaBlockHeader* header) { Place(header); }

void ArenaLargeReplace(ArenaBlockHeader* header, ArenaBlockHeader* by) {
  SetWindow(WindowOf(header), 0);
  Place(by);
  if (header == g_large) g_large = by;
}

ArenaBlockHeader* ArenaLargeFirstFit(uint32_t capacity) {
  int64_t window = FirstWindow(capacity);
  return window < 0 ? nullptr : HeaderIn(static_cast<uint32_t>(window));
}

ArenaBlockHeader* ArenaLargeFooterOwner(ArenaBlockHeader* header) {
  uint64_t address = reinterpret_cast<uint64_t>(header);
  // The bytes before the header are the end of the block below: a footer
  // when that block is free and large, anything at all otherwise. Only the
  // index says which.
  uint64_t below = 0;
  ArenaPeek(address - 8, &below, sizeof below);
  if (below < g_base || below >= address || (below - g_base) % 16 != 0) return nullptr;
  uint32_t window = WindowOf(reinterpret_cast<ArenaBlockHeader*>(below));
  uint32_t capacity = g_index->level0[window];
  if (capacity == 0 || HeaderIn(window) != reinterpret_cast<ArenaBlockHeader*>(below)) return nullptr;
  return below + 16 + capacity == address ? reinterpret_cast<ArenaBlockHeader*>(below) : nullptr;
}
