#include "platform/replay/frame_watch.h"

#include <cstdlib>
#include <cstring>

#include "os/process_info.h"
#include "os/safe_read.h"
#include "runtime/format.h"
#include "runtime/image.h"
#include "runtime/image_state.h"
#include "runtime/random.h"
#include "runtime/replay/replay.h"
#include "runtime/replay/replay_state.h"

namespace {

constexpr int kWatchSlots = 16;
constexpr uint32_t kShownMax = 64;

struct FrameWatch {
  char text[40];
  uint8_t* address;
  uint32_t count;
  uint32_t pointerOffsetPlusOne;  // 0 for a plain watch
};

FrameWatch g_frameWatch[kWatchSlots];
int g_frameWatchCount = -1;

const OriginalGlobalEntry* GlobalNamed(const char* name) {
  const OriginalImageTables& tables = ActiveImageTables();
  for (uint32_t i = 0; i < tables.globalCount; ++i)
    if (tables.globals[i].name != nullptr && strcmp(tables.globals[i].name, name) == 0) return &tables.globals[i];
  return nullptr;
}

bool IsAddressItem(const char* item) { return item[0] == '0' && (item[1] == 'x' || item[1] == 'X'); }

uint32_t CountAfterColon(const char* text, uint32_t fallback) {
  const char* colon = strchr(text, ':');
  return colon != nullptr ? static_cast<uint32_t>(strtoul(colon + 1, nullptr, 10)) : fallback;
}

// One item of the list, at most 39 characters; 1 when it became a watch.
bool ParseWatch(const char* item, FrameWatch* watch) {
  char text[40];
  OriginalSnprintf(text, sizeof text, "%s", item);
  char* at = strchr(text, '@');
  uint32_t offsetPlusOne = 0, count = 0;
  if (at != nullptr) {
    *at = 0;
    offsetPlusOne = static_cast<uint32_t>(strtoul(at + 1, nullptr, 16)) + 1;
    count = CountAfterColon(at + 1, 4);
  }
  uint8_t* address = nullptr;
  if (IsAddressItem(text)) {
    char* colon = strchr(text, ':');
    if (at == nullptr) count = CountAfterColon(text, 4);
    if (colon != nullptr) *colon = 0;
    uint32_t available = 0;
    address = static_cast<uint8_t*>(NaturalAddressOfOriginal(static_cast<uint32_t>(strtoul(text, nullptr, 16)),
                                                             &available));
    if (at == nullptr && count > available) count = available;
  } else if (const OriginalGlobalEntry* entry = GlobalNamed(text)) {
    address = reinterpret_cast<uint8_t*>(entry->nativeAddress);
    if (at == nullptr) count = entry->naturalSize < 16 ? entry->naturalSize : 16;
  }
  if (address == nullptr) {
    ReplayTrace("# G %s not found", text);
    return false;
  }
  OriginalSnprintf(watch->text, sizeof watch->text, "%s", text);
  watch->address = address;
  watch->count = count < kShownMax ? count : kShownMax;
  watch->pointerOffsetPlusOne = offsetPlusOne;
  return true;
}

void ReadWatchList() {
  g_frameWatchCount = 0;
  char list[2048];
  DWORD length = GetEnvironmentVariableA("SALTMARROW_TRACE_GLOBALS", list, sizeof list);
  if (length == 0 || length >= sizeof list) return;
  char* cursor = list;
  while (*cursor != 0 && g_frameWatchCount < kWatchSlots) {
    char* comma = strchr(cursor, ',');
    if (comma != nullptr) *comma = 0;
    if (*cursor != 0 && ParseWatch(cursor, &g_frameWatch[g_frameWatchCount])) ++g_frameWatchCount;
    if (comma == nullptr) break;
    cursor = comma + 1;
  }
}

// The watched bytes as hex; a pointer watch reads through a fault-safe copy,
// so a watched variable that holds no valid pointer shows " unreadable".
void WatchLine(const FrameWatch& watch, char* line, size_t size) {
  int used = OriginalSnprintf(line, size, "# G %s%s", watch.text, watch.pointerOffsetPlusOne != 0 ? "@" : "");
  uint8_t bytes[kShownMax];
  const uint8_t* source = watch.address;
  if (watch.pointerOffsetPlusOne != 0) {
    uint64_t pointer = 0;
    memcpy(&pointer, watch.address, sizeof pointer);
    if (pointer == 0) {
      OriginalSnprintf(line + used, size - used, " null");
      return;
    }
    if (!OsSafeRead(pointer + watch.pointerOffsetPlusOne - 1, bytes, watch.count)) {
      OriginalSnprintf(line + used, size - used, " unreadable");
      return;
    }
    source = bytes;
  }
  char hex[2 * kShownMax + 2] = " ";
  for (uint32_t i = 0; i < watch.count; ++i) OriginalSnprintf(hex + 1 + 2 * i, 3, "%02x", source[i]);
  OriginalSnprintf(line + used, size - used, "%s", hex);
}

}  // namespace

void* NaturalAddressOfOriginal(uint32_t address, uint32_t* available) {
  const OriginalImageTables& tables = ActiveImageTables();
  long row = FindImageRow(address);
  if (row < 0) return nullptr;
  for (uint32_t i = 0; i < tables.layoutMapCount; ++i) {
    const OriginalLayoutRow& entry = tables.layoutMap[i];
    uint32_t length = entry.kind == 1 ? 4 : entry.imageLength;
    if (address < entry.imageAddress || address - entry.imageAddress >= length) continue;
    if (entry.kind == 1) {
      if (available != nullptr) *available = 8;
      return reinterpret_cast<void*>(entry.nativeAddress);
    }
    if (available != nullptr) *available = length - (address - entry.imageAddress);
    return reinterpret_cast<void*>(entry.nativeAddress + (address - entry.imageAddress));
  }
  const OriginalGlobalEntry& variable = tables.globals[row];
  if (address - variable.imageAddress >= variable.naturalSize) return nullptr;
  if (available != nullptr) *available = variable.naturalSize - (address - variable.imageAddress);
  return reinterpret_cast<void*>(variable.nativeAddress + (address - variable.imageAddress));
}

void TraceFrameWatches() {
  if (g_replay.trace == nullptr) return;
  if (g_frameWatchCount < 0) ReadWatchList();
  ReplayTrace("# rand %lu", __atomic_load_n(&g_originalRandCalls, __ATOMIC_RELAXED));
  for (int i = 0; i < g_frameWatchCount; ++i) {
    char line[kTraceLineSize];
    WatchLine(g_frameWatch[i], line, sizeof line);
    ReplayTrace("%s", line);
  }
}

void FrameWatchReset() { g_frameWatchCount = -1; }
