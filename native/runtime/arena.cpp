#include "runtime/arena.h"

#include <strings.h>

#include <cstdlib>

#include "os/critical_section.h"
#include "os/process_info.h"
#include "os/thread.h"
#include "os/virtual_memory.h"
#include "runtime/image.h"
#include "runtime/log.h"
#include "runtime/low_place.h"
#include "runtime/stack_trace.h"

namespace arena {
uint64_t g_base;
uint64_t g_limit;
uint64_t g_committed;
uint64_t g_top;
ArenaBlockHeader* g_small[kArenaSmallLists];
ArenaBlockHeader* g_large;
std::atomic<uint32_t> g_initState;
int g_useCrt;
int g_heapCheck;
uint64_t g_heapWatch;
int g_earlyAllocs;
int g_exhaustedLogged;
int g_validateReported;
}  // namespace arena

using namespace arena;

namespace {

// The arena's critical section. A zeroed section is a working one, so the
// lock is usable before anything could initialise it.
CRITICAL_SECTION g_lock;
void EnterArenaLock() { OsEnterCriticalSection(&g_lock); }
void LeaveArenaLock() { LeaveCriticalSection(&g_lock); }

// The data watch's "alloc" and "free" poll sites.
void PollDataWatch(const char* site) { GlobalsDataWatchPoll(site); }

char* Payload(ArenaBlockHeader* header) { return reinterpret_cast<char*>(header) + sizeof(ArenaBlockHeader); }
uint32_t Low32(uint64_t value) { return static_cast<uint32_t>(value); }
uint32_t Low32(const void* pointer) { return Low32(reinterpret_cast<uint64_t>(pointer)); }

// A free small block's links: in the payload's first 8 bytes the next block
// of its list, in the 8 after them the block before it (not kept for the
// list's head), so a block can leave the middle of its list.
enum { kLinkNext, kLinkPrevious };

ArenaBlockHeader* LinkOf(ArenaBlockHeader* header, int which) {
  auto** link = reinterpret_cast<ArenaBlockHeader**>(Payload(header)) + which;
  ARENA_UNPOISON(link, sizeof *link);
  ArenaBlockHeader* to = *link;
  ARENA_POISON(link, sizeof *link);
  return to;
}

void SetLink(ArenaBlockHeader* header, int which, ArenaBlockHeader* to) {
  auto** link = reinterpret_cast<ArenaBlockHeader**>(Payload(header)) + which;
  ARENA_UNPOISON(link, sizeof *link);
  *link = to;
  ARENA_POISON(link, sizeof *link);
}

// ---- settings and set-up

int ReadSwitch(const char* name, char* value, DWORD size) {
  DWORD length = GetEnvironmentVariableA(name, value, size);
  if (length == 0 || length >= size) {
    value[0] = 0;
    return 0;
  }
  return 1;
}

void ReadSettings() {
  char value[64];
  g_useCrt = ReadSwitch("SALTMARROW_HEAP", value, sizeof value) && strcasecmp(value, "crt") == 0;
  g_heapCheck = ReadSwitch("SALTMARROW_HEAP_CHECK", value, sizeof value) && value[0] == '1';
  g_heapWatch = 0;
  if (ReadSwitch("SALTMARROW_HEAP_WATCH", value, sizeof value)) {
    char* end = nullptr;
    unsigned long long watch = strtoull(value, &end, 16);
    if (end != value && *end == 0) g_heapWatch = watch;
  }
}

void LogCrtWarning() {
  ReferenceLog("arena: WARNING the CRT heap on x64 may hand out addresses above 4 GB, which the 32-bit game code "
               "truncates; SALTMARROW_HEAP_CHECK=1 reports every such block");
}

void ReserveHeap() {
  void* base = OsPlaceAt(kArenaHome, kArenaSize, kOsReserve);
  if (base != nullptr) {
    ReferenceLog("arena: heap reserved at 0x%08lx (%u MB, committed in %u MB steps)", Low32(base), 512u, 1u);
  } else {
    base = LowPlace(kArenaSize, LowAttemptReserve, nullptr, "the game heap (0x20000000 is taken)");
    ReferenceLog("arena: WARNING 0x%08lx is taken; heap at 0x%08lx, addresses will not replay", Low32(kArenaHome),
                 Low32(base));
  }
  if (base != nullptr && !ArenaLargeIndexInit()) {
    OsRelease(base, kArenaSize);
    base = nullptr;
    SetLastError(kOsErrorNotEnoughMemory);
  }
  if (base != nullptr) {
    g_base = g_top = g_committed = reinterpret_cast<uint64_t>(base);
    g_limit = g_base + kArenaSize;
    return;
  }
  ReferenceLog("arena: cannot reserve the heap (Win32 error %lu); falling back to the CRT heap", GetLastError());
  LogCrtWarning();
  g_useCrt = 1;
}

// ---- the lists

ArenaBlockHeader** ListOf(ArenaBlockHeader* header) { return &g_small[header->capacity / 16 - 1]; }

void PushSmall(ArenaBlockHeader* header) {
  ArenaBlockHeader** head = ListOf(header);
  SetLink(header, kLinkNext, *head);
  if (*head != nullptr) SetLink(*head, kLinkPrevious, header);
  *head = header;
}

void UnlinkSmall(ArenaBlockHeader* header) {
  ArenaBlockHeader** head = ListOf(header);
  ArenaBlockHeader* next = LinkOf(header, kLinkNext);
  if (*head == header) {
    *head = next;
    return;
  }
  ArenaBlockHeader* previous = LinkOf(header, kLinkPrevious);
  SetLink(previous, kLinkNext, next);
  if (next != nullptr) SetLink(next, kLinkPrevious, previous);
}

// block takes in the free block right above it.
void Absorb(ArenaBlockHeader* block, ArenaBlockHeader* above) {
  block->capacity += above->capacity + 16;
  ARENA_POISON(above, sizeof *above + above->capacity);
}

// Mended: free blocks next to a free large block join it. A freed large
// block takes in the free blocks right above it, small ones too, and a freed
// small block right above a free large block joins it. Kept apart, the rests
// of splits and the small blocks freed between large ones fence the free
// large blocks off from each other, and under a steady churn the heap grows
// without bound. So nothing free ever lies right above a free large block.
void TakeInFreeAbove(ArenaBlockHeader* block) {
  for (;;) {
    auto* above = reinterpret_cast<ArenaBlockHeader*>(Payload(block) + block->capacity);
    if (reinterpret_cast<uint64_t>(above) >= g_top || above->magic != kArenaMagicFree) return;
    if (above->capacity > kArenaSmallLimit) ArenaLargeErase(above);
    else UnlinkSmall(above);
    Absorb(block, above);
  }
}

void FreeSmall(ArenaBlockHeader* header) {
  header->magic = kArenaMagicFree;
  ArenaBlockHeader* below = ArenaLargeEndingAt(header);
  if (below != nullptr) {
    Absorb(below, header);
    TakeInFreeAbove(below);
    ArenaLargeResized(below);
    return;
  }
  ARENA_POISON(Payload(header), header->capacity);
  PushSmall(header);
}

void FreeLarge(ArenaBlockHeader* header) {
  header->magic = kArenaMagicFree;
  ARENA_POISON(Payload(header), header->capacity);
  TakeInFreeAbove(header);
  ArenaBlockHeader* below = ArenaLargeEndingAt(header);
  if (below != nullptr) {
    Absorb(below, header);
    ArenaLargeResized(below);
    return;
  }
  ArenaLargeInsert(header);
}

void FreeBlock(ArenaBlockHeader* header) {
  if (header->capacity > kArenaSmallLimit) FreeLarge(header);
  else FreeSmall(header);
}

ArenaBlockHeader* TakeLarge(uint32_t rounded) {
  ArenaBlockHeader* block = ArenaLargeFirstFit(rounded);
  if (block == nullptr) return nullptr;
  uint32_t capacity = block->capacity;
  uint32_t restCapacity = capacity - rounded >= 32 ? capacity - rounded - 16 : 0;
  auto* rest = reinterpret_cast<ArenaBlockHeader*>(Payload(block) + rounded);
  if (restCapacity > kArenaSmallLimit) {
    // Nothing free lies above a free large block, and the taken part is
    // below: a large rest would join nothing when freed, it simply takes
    // the block's place.
    ARENA_UNPOISON(rest, sizeof *rest);
    *rest = {0, restCapacity, kArenaMagicFree, 0};
    ArenaLargeReplace(block, rest);
    block->capacity = rounded;
    ARENA_UNPOISON(Payload(block), rounded);
    return block;
  }
  ArenaLargeErase(block);
  ARENA_UNPOISON(Payload(block), capacity);
  if (restCapacity > 0) {
    *rest = {0, restCapacity, kArenaMagicFree, 0};
    block->capacity = rounded;
    FreeSmall(rest);
  }
  return block;
}

ArenaBlockHeader* PopSmall(uint32_t rounded) {
  ArenaBlockHeader** head = &g_small[rounded / 16 - 1];
  ArenaBlockHeader* block = *head;
  if (block == nullptr) return nullptr;
  *head = LinkOf(block, kLinkNext);
  ARENA_UNPOISON(Payload(block), block->capacity);
  return block;
}

ArenaBlockHeader* Carve(uint32_t rounded) {
  uint64_t top = g_top + rounded + sizeof(ArenaBlockHeader);
  if (top > g_limit) return nullptr;
  while (g_committed < top) {
    if (!OsCommit(reinterpret_cast<void*>(g_committed), kArenaCommitStep)) return nullptr;
    g_committed += kArenaCommitStep;
  }
  auto* header = reinterpret_cast<ArenaBlockHeader*>(g_top);
  header->capacity = rounded;
  g_top = top;
  return header;
}

void NoteHandedOut(ArenaBlockHeader* header, uint32_t size) {
  header->requested = size;
  header->magic = kArenaMagicLive;
  header->reserved = 0;
  uint32_t payload = Low32(Payload(header));
  if (g_heapWatch != 0 && reinterpret_cast<uint64_t>(Payload(header)) == g_heapWatch) {
    ReferenceLog("arena: watched payload 0x%08lx handed out: %u bytes (capacity %u)", payload, size, header->capacity);
    ReferenceLogStackTrace("arena: watched alloc");
  }
  if (g_heapCheck && g_earlyAllocs < 64) {
    ++g_earlyAllocs;
    ReferenceLog("arena: early alloc #%d: payload 0x%08lx, %u bytes (capacity %u)", g_earlyAllocs, payload, size,
                 header->capacity);
    ReferenceLogStackTrace("arena: early alloc");
  }
}

// The reason a payload is refused, or null for a live block. Read without
// the lock, as the checks must run on any pointer.
const char* RefuseReason(uint64_t payload) {
  if (payload < g_base + sizeof(ArenaBlockHeader) || payload >= g_top || (payload - g_base) % 16 != 0)
    return "not a block";
  uint32_t magic = 0;
  ArenaPeek(payload - 16 + offsetof(ArenaBlockHeader, magic), &magic, sizeof magic);
  if (magic == kArenaMagicLive) return nullptr;
  return magic == kArenaMagicFree ? "already free" : "not a block";
}

}  // namespace

void ArenaInitOnce() {
  uint32_t state = 0;
  if (!g_initState.compare_exchange_strong(state, 1)) {
    while (state != 2) {
      OsSleep(0);
      state = g_initState.load();
    }
    return;
  }
  ReadSettings();
  if (g_useCrt) {
    ReferenceLog("arena: %s=crt, allocations go to the C runtime heap", "SALTMARROW_HEAP");
    LogCrtWarning();
  } else {
    ReserveHeap();
  }
  if (g_heapCheck) LowAuditProcess();
  g_initState.store(2);
}

void* ArenaAlloc(uint32_t size) {
  uint32_t rounded = size == 0 ? 16 : (size + 15) & ~15u;
  if (rounded < size) return nullptr;
  EnterArenaLock();
  PollDataWatch("alloc");
  if (g_heapCheck) ArenaValidate("alloc");
  // Mended: a small request with an empty list is cut from a free large
  // block before the top grows: small blocks that joined free large ones
  // would otherwise never serve small requests again.
  ArenaBlockHeader* header = rounded <= kArenaSmallLimit ? PopSmall(rounded) : nullptr;
  if (header == nullptr) header = TakeLarge(rounded);
  if (header == nullptr) header = Carve(rounded);
  if (header != nullptr) {
    NoteHandedOut(header, size);
  } else if (!g_exhaustedLogged) {
    g_exhaustedLogged = 1;
    ReferenceLog("arena: exhausted (%u bytes requested, top 0x%08lx); returning NULL", size, Low32(g_top));
  }
  LeaveArenaLock();
  return header != nullptr ? Payload(header) : nullptr;
}

void ArenaFree(void* payload) {
  if (payload == nullptr) return;
  uint64_t address = reinterpret_cast<uint64_t>(payload);
  // The header is read under the lock: another thread may be freeing or
  // reusing the same block at this moment.
  EnterArenaLock();
  const char* reason = RefuseReason(address);
  if (reason == nullptr) {
    PollDataWatch("free");
    if (g_heapCheck) ArenaValidate("free");
    FreeBlock(reinterpret_cast<ArenaBlockHeader*>(address - 16));
  }
  LeaveArenaLock();
  if (reason != nullptr) {
    ReferenceLog("arena: bad free of 0x%0*llx (%s)", 16, static_cast<unsigned long long>(address), reason);
    ReferenceLogStackTrace("arena: bad free");
  }
}

uint32_t ArenaSize(void* payload) {
  uint64_t address = reinterpret_cast<uint64_t>(payload);
  if (payload != nullptr && RefuseReason(address) == nullptr) return reinterpret_cast<ArenaBlockHeader*>(address - 16)->requested;
  ReferenceLog("arena: _msize of 0x%0*llx, which is not a live block", 16, static_cast<unsigned long long>(address));
  return 0;
}

uint64_t ArenaBase() { return g_base; }
