// The game heap: every malloc and operator new of the game logic comes from
// one arena reserved at 0x20000000, so its blocks lie below 4 GB and, in a
// process that gets the same range, at the same addresses run after run.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>

// 16 bytes in front of every payload.
struct ArenaBlockHeader {
  uint32_t requested;  // the size asked for; 0 for a block split off as free
  uint32_t capacity;   // payload bytes, a multiple of 16, at least 16
  uint32_t magic;      // kArenaMagicLive or kArenaMagicFree
  uint32_t reserved;   // 0
};
static_assert(sizeof(ArenaBlockHeader) == 16);

constexpr uint32_t kArenaMagicLive = 0x4f524941;  // "AIRO"
constexpr uint32_t kArenaMagicFree = 0x45455246;  // "FREE"
constexpr uint64_t kArenaHome = 0x20000000;
constexpr uint64_t kArenaSize = 0x20000000;
constexpr uint64_t kArenaCommitStep = 0x100000;
constexpr uint32_t kArenaSmallLimit = 4096;
constexpr int kArenaSmallLists = 256;

namespace arena {
extern uint64_t g_base;
extern uint64_t g_limit;
extern uint64_t g_committed;
extern uint64_t g_top;
extern ArenaBlockHeader* g_small[kArenaSmallLists];  // list i: capacity 16 * (i + 1), LIFO
extern ArenaBlockHeader* g_large;                    // capacities above 4096: the lowest-addressed one
extern std::atomic<uint32_t> g_initState;            // 0 not started, 1 starting, 2 ready
extern int g_useCrt;
extern int g_heapCheck;
extern uint64_t g_heapWatch;
extern int g_earlyAllocs;
extern int g_exhaustedLogged;
extern int g_validateReported;
}  // namespace arena

// The game logic's entry points (sizes are 32-bit and unsigned).
void* OriginalMalloc(uint32_t size);
void* OriginalAllocate(uint32_t size);
void* OriginalOperatorNew(uint32_t size);
void* OriginalOperatorNew004f523b(uint32_t size);
void OriginalFree(void* payload);
void ReleaseOriginalAllocation(void* payload);
void OriginalOperatorDelete(void* payload);
void OriginalFunction004f4264(void* payload, uint32_t ignored);
uint32_t OriginalAllocationSize(void* payload);

void* HeapAlloc_(uint32_t size);
void HeapFree_(void* payload);

// The set-up of the first call; every later call only reads the state.
void ArenaInitOnce();
inline void ArenaInit() {
  if (arena::g_initState.load(std::memory_order_acquire) != 2) ArenaInitOnce();
}
void* ArenaAlloc(uint32_t size);
void ArenaFree(void* payload);
uint32_t ArenaSize(void* payload);
// Walks every header under the heap check; reports the first unsound one.
void ArenaValidate(const char* operation);
// The arena's base; 0 when the allocations go to the C runtime heap.
uint64_t ArenaBase();

// Internal to the arena's files.
// Header words read past the sanitizer's poisoning: a bad pointer or a
// corrupt header may point into a free block. Without the sanitizer a
// plain copy reads the same bytes, inlined into a load.
#if defined(SM_SANITIZE)
void ArenaPeek(uint64_t address, void* out, size_t count);
#else
inline void ArenaPeek(uint64_t address, void* out, size_t count) {
  memcpy(out, reinterpret_cast<const void*>(address), count);
}
#endif

// The free large blocks, indexed in address order (arena_large.cpp).
// The index's table; 0 when it cannot be had.
int ArenaLargeIndexInit();
void ArenaLargeInsert(ArenaBlockHeader* header);
void ArenaLargeErase(ArenaBlockHeader* header);
// A block in the index changed its capacity in place.
void ArenaLargeResized(ArenaBlockHeader* header);
// by, a block inside header's extent, takes header's place.
void ArenaLargeReplace(ArenaBlockHeader* header, ArenaBlockHeader* by);
// The lowest-addressed free large block of at least capacity, or null.
ArenaBlockHeader* ArenaLargeFirstFit(uint32_t capacity);
// The free large block whose payload ends exactly at header, or null.
// Its look at the bytes under header, for a header above g_large.
ArenaBlockHeader* ArenaLargeFooterOwner(ArenaBlockHeader* header);
inline ArenaBlockHeader* ArenaLargeEndingAt(ArenaBlockHeader* header) {
  return arena::g_large != nullptr && arena::g_large < header ? ArenaLargeFooterOwner(header) : nullptr;
}

#if defined(SM_SANITIZE)
#include <sanitizer/asan_interface.h>
#endif
#if defined(SM_SANITIZE) && defined(__SANITIZE_ADDRESS__)
// Free blocks are poisoned so that a use after free inside the arena is caught.
#define ARENA_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ARENA_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define ARENA_POISON(p, n) ((void)(p), (void)(n))
#define ARENA_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

