#include "runtime/low_place.h"

#include <immintrin.h>

#include "os/virtual_memory.h"
#include "runtime/arena.h"
#include "runtime/log.h"
#include "runtime/stack_trace.h"

uint64_t g_lowGrain;
uint64_t g_lowPage;
uint64_t g_lowCursor = kLowSearchStart;
std::atomic<uint32_t> g_lowLock;
std::atomic<uint32_t> g_lowRefusals;
std::atomic<uint32_t> g_lowAnnounced;
std::atomic<uint32_t> g_lowHighSeen;

namespace {

// The mapped length of every live RuntimeLowAlloc / RuntimeLowMapView block,
// in pages, by granule: munmap needs the length, and neighbouring placements
// merge into one kernel mapping, so /proc/self/maps cannot tell it.
std::atomic<uint32_t> placedPages[kLow4GB / kOsAllocationGranularity];

struct Search {
  size_t size;
  uint64_t needed;
  LowAttempt attempt;
  void* context;
  int failedHard;
  DWORD error;
  uint64_t end;
};

uint64_t RoundUp(uint64_t value, uint64_t step) {
  if (value > UINT64_MAX - (step - 1)) return UINT64_MAX;
  return (value + step - 1) / step * step;
}

void TakeLock() {
  uint32_t expected = 0;
  while (!g_lowLock.compare_exchange_weak(expected, 1, std::memory_order_acquire)) {
    expected = 0;
    _mm_pause();
  }
}

void* SearchRange(Search& s, uint64_t from, uint64_t limit) {
  OsAddressMap map;
  if (!OsReadAddressMap(&map)) return nullptr;
  uint64_t address = from;
  while (address < limit && limit - address >= s.needed) {
    OsRegion region;
    if (!OsQueryRegion(map, address, &region) || region.end <= address) return nullptr;
    if (region.free) {
      uint64_t candidate = RoundUp(address, g_lowGrain);
      if (candidate < region.end && region.end - candidate >= s.needed && candidate + s.needed <= limit) {
        void* block = s.attempt(candidate, s.size, s.context);
        if (block != nullptr) {
          s.end = candidate + s.needed;
          return block;
        }
        s.error = GetLastError();
        if (s.error != kOsErrorInvalidAddress) {
          s.failedHard = 1;
          return nullptr;
        }
        address = candidate + g_lowGrain;
        continue;
      }
    }
    address = region.end;
  }
  return nullptr;
}

// Steps 2 to 4 of a placement, under the spin lock.
void* SearchAll(Search& s) {
  if (g_lowGrain == 0) {
    g_lowGrain = kOsAllocationGranularity;
    g_lowPage = OsPageSize();
  }
  s.needed = RoundUp(s.size, g_lowPage);
  if (g_lowCursor < kLowSearchStart || g_lowCursor >= kLowPlaceLimit) g_lowCursor = kLowSearchStart;
  void* block = SearchRange(s, g_lowCursor, kLowPlaceLimit);
  if (block == nullptr && !s.failedHard) block = SearchRange(s, kLowSearchStart, kLowPlaceLimit);
  if (block != nullptr) {
    g_lowCursor = RoundUp(s.end, g_lowGrain);
    return block;
  }
  if (!s.failedHard) block = SearchRange(s, kLowLowest, kLowSearchStart);
  return block;
}

void LogRefusal(const Search& s, const char* label) {
  uint32_t count = g_lowRefusals.fetch_add(1) + 1;
  if (count > 8) return;
  ReferenceLog("lowmem: REFUSED %s (%llu bytes): %s; the 32-bit game code would truncate a pointer above 4 GB, "
               "so the caller gets NULL (Win32 error %lu)",
               label, static_cast<unsigned long long>(s.size),
               s.failedHard ? "the allocation itself failed" : "no free address below 4 GB is large enough", s.error);
  if (count <= 2) ReferenceLogStackTrace("lowmem: the refused allocation");
}

void RecordPlaced(void* block, size_t size) {
  uint64_t address = reinterpret_cast<uint64_t>(block);
  uint64_t pages = RoundUp(size, g_lowPage) / g_lowPage;
  placedPages[address / kOsAllocationGranularity].store(static_cast<uint32_t>(pages));
}

void ReleasePlaced(void* block) {
  uint64_t address = reinterpret_cast<uint64_t>(block);
  if (address >= kLow4GB || address % kOsAllocationGranularity != 0) return;
  uint32_t pages = placedPages[address / kOsAllocationGranularity].exchange(0);
  if (pages != 0) OsRelease(block, static_cast<size_t>(pages) * g_lowPage);
}

}  // namespace

void* LowAttemptCommit(uint64_t candidate, size_t size, void*) { return OsPlaceAt(candidate, size, kOsCommit); }

void* LowAttemptView(uint64_t candidate, size_t size, void* context) {
  return OsMapViewAt(*static_cast<int*>(context), candidate, size);
}

void* LowAttemptReserve(uint64_t candidate, size_t size, void*) { return OsPlaceAt(candidate, size, kOsReserve); }

void* LowPlace(size_t size, LowAttempt attempt, void* context, const char* label, int flags) {
  Search s{size == 0 ? 1 : size, 0, attempt, context, 0, kOsErrorNotEnoughMemory, 0};
  TakeLock();
  void* block = SearchAll(s);
  g_lowLock.exchange(0, std::memory_order_release);
  int quiet = (flags & kLowPlaceQuiet) != 0;
  if (block == nullptr) {
    SetLastError(s.error);
    if (quiet) g_lowRefusals.fetch_add(1);
    else LogRefusal(s, label);
    return nullptr;
  }
  uint32_t unannounced = 0;
  if (!quiet && g_lowAnnounced.compare_exchange_strong(unannounced, 1))
    ReferenceLog("lowmem: runtime buffers the game can see are placed below 4 GB, searching up from 0x%08llx "
                 "(first: %s, %llu bytes at 0x%08llx)",
                 static_cast<unsigned long long>(kLowSearchStart), label, static_cast<unsigned long long>(s.size),
                 static_cast<unsigned long long>(reinterpret_cast<uint64_t>(block)));
  return block;
}

void* RuntimeLowAlloc(size_t size, const char* label) {
  if (size == 0) size = 1;
  void* block = LowPlace(size, LowAttemptCommit, nullptr, label);
  if (block != nullptr) RecordPlaced(block, size);
  return block;
}

void RuntimeLowFree(void* address) {
  if (address != nullptr) ReleasePlaced(address);
}

void* RuntimeLowMapView(int mappingFd, size_t size, const char* label) {
  if (mappingFd < 0) return nullptr;
  void* view = LowPlace(size, LowAttemptView, &mappingFd, label);
  if (view != nullptr) RecordPlaced(view, size == 0 ? 1 : size);
  return view;
}

void RuntimeLowUnmapView(void* view) {
  if (view != nullptr) ReleasePlaced(view);
}
