#include "platform/replay/frame_hash.h"

#include <cstring>

#include "platform/frame_dump.h"
#include "platform/replay/data_dump.h"
#include "platform/replay/frame_watch.h"
#include "runtime/image.h"
#include "runtime/image_state.h"
#include "runtime/log.h"
#include "runtime/random.h"
#include "runtime/replay/replay.h"
#include "runtime/replay/replay_state.h"

namespace {

constexpr uint64_t kFnvBasis = 0xcbf29ce484222325ull;
constexpr uint64_t kFnvPrime = 0x100000001b3ull;
constexpr uint32_t kMaskCapacity = 274;
constexpr uint32_t kMergedSlotLimit = 256;

// Movie pixels, critical sections and the platform objects the game keeps.
const HashMaskRange g_hashMask[] = {
    {0x545ad4, 7296}, {0x547928, 24}, {0x6ab278, 4}, {0x6b2758, 24},  {0x6c32e0, 24}, {0x6c7324, 22400},
    {0x6ccbc0, 4},    {0x6cda70, 24}, {0x6cdcd0, 1024}, {0x6d1a18, 4}, {0x6d2174, 32}, {0x6d2670, 4},
    {0x6d26d0, 8},    {0x6d8eec, 4},  {0x6f9e70, 4},  {0x71481c, 4},  {0x714858, 24}, {0x714870, 4},
};

// Variables that hold platform pointers or handles: count slots of length
// bytes at offset + stride * k. Looked up by name, so a variable that is
// not in this build's image yet adds nothing.
struct PointerSlotRow {
  const char* name;
  uint32_t offset, stride, count, length;
};
const PointerSlotRow kPlatformPointerSlots[] = {
    {"g_movieRequestPool", 40, 52, 8, 4},       {"g_frontPortPanelEntries", 128, 152, 5, 4},
    {"g_frontPortPictureEntry", 128, 0, 1, 4},  {"g_terrainOverviewBrushes", 0, 4, 17, 4},
    {"g_terrainAtlases", 0, 4, 30, 4},          {"g_drawSurfaceDesc", 0, 0, 1, 124},
    {"g_terrainSourceDesc", 0, 0, 1, 124},      {"g_cursorSurfaceDesc", 0, 0, 1, 124},
    {"g_sailingCacheSurfaceDesc", 0, 0, 1, 124}, {"g_townSurfaceLockDesc", 0, 0, 1, 124},
    {"g_rleDrawSurface", 0, 0, 1, 124},         {"g_defaultGameCursor", 0, 0, 1, 4},
    {"g_movieWorkerHandle", 0, 0, 1, 4},        {"g_mainThreadHandle", 0, 0, 1, 4},
    {"g_townBuildingSurface", 0, 0, 1, 4},      {"g_appInstanceHandle", 0, 0, 1, 4},
    {"g_initialDirectDraw", 0, 0, 1, 4},        {"g_directDrawDevice", 0, 0, 1, 4},
    {"g_primarySurface", 0, 0, 1, 4},           {"g_devicePalette", 0, 0, 1, 4},
    {"g_backBufferSurface", 0, 0, 1, 4},        {"g_sailingCacheSurface", 0, 0, 1, 4},
    {"g_terrainSourceSurface", 0, 0, 1, 4},     {"g_terrainPalette", 0, 0, 1, 4},
    {"g_terrainCachePalette", 0, 0, 1, 4},      {"g_overviewSurface", 0, 0, 1, 4},
    {"g_overviewSpareSurface", 0, 0, 1, 4},     {"g_mapSavedCursor", 0, 0, 1, 4},
    {"g_townBuildingSurfacePixels", 0, 0, 1, 4}, {"g_loaderStatusWindow", 0, 0, 1, 4},
    {"g_spriteDirectDraw", 0, 0, 1, 4},         {"g_graphicsDirectDraw", 0, 0, 1, 4},
};

HashMaskRange g_mask[kMaskCapacity];
uint32_t g_maskCount;

uint64_t Mix(uint64_t hash, uint64_t word) { return (hash ^ word) * kFnvPrime; }

uint64_t LittleEndian(const uint8_t* bytes, size_t count) {
  uint64_t word = 0;
  memcpy(&word, bytes, count);
  return word;
}

uint64_t End(const HashMaskRange& range) { return static_cast<uint64_t>(range.start) + range.length; }

// Merges in place: a range that starts at or below the current end extends it.
void MergeMask() {
  uint32_t merged = 0;
  for (uint32_t i = 0; i < g_maskCount; ++i) {
    if (merged > 0 && g_mask[i].start <= End(g_mask[merged - 1])) {
      uint64_t end = End(g_mask[i]) > End(g_mask[merged - 1]) ? End(g_mask[i]) : End(g_mask[merged - 1]);
      g_mask[merged - 1].length = static_cast<uint32_t>(end - g_mask[merged - 1].start);
    } else {
      g_mask[merged++] = g_mask[i];
    }
  }
  g_maskCount = merged;
}

const OriginalGlobalEntry* FindGlobal(const OriginalImageTables& tables, const char* name) {
  for (uint32_t i = 0; i < tables.globalCount; ++i)
    if (tables.globals[i].name != nullptr && strcmp(tables.globals[i].name, name) == 0) return &tables.globals[i];
  return nullptr;
}

}  // namespace

uint32_t PlatformPointerSlots(HashMaskRange* out, uint32_t capacity) {
  const OriginalImageTables& tables = ActiveImageTables();
  uint32_t count = 0;
  for (const PointerSlotRow& row : kPlatformPointerSlots) {
    const OriginalGlobalEntry* entry = FindGlobal(tables, row.name);
    if (entry == nullptr) continue;
    for (uint32_t k = 0; k < row.count; ++k) {
      if (count < capacity) out[count] = {entry->imageAddress + row.offset + row.stride * k, row.length};
      ++count;
    }
  }
  return count;
}

void CheckHashMaskOrder() {
  constexpr uint32_t count = sizeof g_hashMask / sizeof g_hashMask[0];
  for (uint32_t i = 1; i < count; ++i)
    if (g_hashMask[i].start < End(g_hashMask[i - 1]))
      ReferenceLog("replay: BUG: g_hashMask entry %u (0x%08lx) is out of order; the frame hash is wrong", i,
                   g_hashMask[i].start);
}

void AddMaskRange(uint32_t start, uint32_t length) {
  if (g_maskCount >= kMaskCapacity) return;
  uint32_t at = g_maskCount;
  while (at > 0 && g_mask[at - 1].start > start) {
    g_mask[at] = g_mask[at - 1];
    --at;
  }
  g_mask[at] = {start, length};
  ++g_maskCount;
}

void BuildHashMask() {
  HashMaskRange slots[kMergedSlotLimit];
  uint32_t n = PlatformPointerSlots(slots, kMergedSlotLimit);
  if (n > kMergedSlotLimit) {
    ReferenceLog("replay: platform pointer table has %lu slots; only 256 are merged", n);
    n = kMergedSlotLimit;
  }
  g_maskCount = 0;
  for (const HashMaskRange& range : g_hashMask) AddMaskRange(range.start, range.length);
  for (uint32_t i = 0; i < n; ++i) AddMaskRange(slots[i].start, slots[i].length);
  MergeMask();
}

void SetHashMaskForTest(const HashMaskRange* ranges, uint32_t count) {
  g_maskCount = 0;
  for (uint32_t i = 0; i < count; ++i) AddMaskRange(ranges[i].start, ranges[i].length);
  MergeMask();
}

const HashMaskRange* HashMaskRanges(uint32_t* count) {
  *count = g_maskCount;
  return g_mask;
}

// The first merged range that ends above start is the only one that can
// overlap: the ranges are sorted and apart.
int MaskTouches(uint32_t start, uint32_t extent) {
  uint32_t low = 0, high = g_maskCount;
  while (low < high) {
    uint32_t middle = (low + high) / 2;
    if (End(g_mask[middle]) <= start) low = middle + 1;
    else high = middle;
  }
  return low < g_maskCount && g_mask[low].start < static_cast<uint64_t>(start) + extent ? 1 : 0;
}

namespace {

uint64_t HashWords(uint64_t hash, const uint8_t* data, size_t length, size_t start) {
  if (start >= length) return hash;
  size_t a = (start + 7) & ~size_t{7};
  if (a > start) {
    size_t headEnd = a < length ? a : length;
    hash = Mix(hash, LittleEndian(data + start, headEnd - start));
  }
  const CanonicalLookup lookup = image_state::g_canonicalLookup;  // kept in registers
  if (lookup.blockCount > 0) {
    // Two words a round: their look-ups overlap; only the mixing is serial.
    for (; a + 16 <= length; a += 16) {
      uint64_t first = CanonicalWordFromTables(lookup, LittleEndian(data + a, 8));
      uint64_t second = CanonicalWordFromTables(lookup, LittleEndian(data + a + 8, 8));
      hash = Mix(Mix(hash, first), second);
    }
  }
  for (; a + 8 <= length; a += 8) hash = Mix(hash, GlobalsCanonicalWord(LittleEndian(data + a, 8)));
  if (a < length) hash = Mix(hash, LittleEndian(data + a, length - a));
  return hash;
}

}  // namespace

uint64_t HashVariable(uint64_t hash, const uint8_t* data, size_t length, size_t start) {
  return HashWords(hash, data, length, start);
}

uint64_t HashOriginalData(uint64_t seed) {
  const OriginalImageTables& tables = ActiveImageTables();
  uint32_t first = 0, end = 0;
  GlobalsHashedEntryRange(&first, &end);
  uint64_t hash = seed;
  for (uint32_t row = first; row < end && row < tables.globalCount; ++row) {
    const OriginalGlobalEntry& entry = tables.globals[row];
    if (MaskTouches(entry.imageAddress, GlobalsOriginalExtent(row))) continue;
    size_t start = entry.imageAddress < kOriginalHashStart ? kOriginalHashStart - entry.imageAddress : 0;
    hash = HashWords(hash, reinterpret_cast<const uint8_t*>(entry.nativeAddress), entry.naturalSize, start);
  }
  return hash;
}

uint32_t ImageLayoutHash() {
  const OriginalImageTables& tables = ActiveImageTables();
  uint64_t hash = Mix(kFnvBasis, tables.globalCount);
  for (uint32_t row = 0; row < tables.globalCount; ++row)
    hash = Mix(hash, uint64_t{tables.globals[row].imageAddress} << 32 | tables.globals[row].naturalSize);
  for (uint32_t row = 0; row < tables.layoutMapCount; ++row) {
    const OriginalLayoutRow& entry = tables.layoutMap[row];
    hash = Mix(hash, uint64_t{entry.imageAddress} << 32 | entry.imageLength);
    hash = Mix(hash, entry.kind);
  }
  return static_cast<uint32_t>(hash ^ hash >> 32);
}

uint64_t FrameHash(uint32_t randomState) { return Mix(HashOriginalData(kFnvBasis), randomState); }

void ReplayFrame() {
  RuntimeNoteFrame();
  if (!ReplayActive()) return;
  Lock();
  if (ReplayMode() == kReplayReplay) EndFrameRun();
  uint32_t frame = ++g_replay.frame;
  uint64_t hash = FrameHash(OriginalRandState());
  if (g_replay.trace != nullptr) {
    ReplayTrace("F %lu %016llx", frame, static_cast<unsigned long long>(hash));
    TraceFrameWatches();
    fflush(g_replay.trace);
  }
  if (ReplayMode() == kReplayRecord) {
    FlushRepeat();
    if (g_replay.rec != nullptr) fflush(g_replay.rec);
  }
  if ((g_dump.frame != 0 && g_dump.frame == frame) || g_dump.armed) DumpOriginalData("frame reached");
  Unlock();
  PresentDumpFrame(frame);
}
