// The data watch: SALTMARROW_DATA_WATCH names one variable of the image; the
// sites that call GlobalsDataWatchPoll report when its first bytes changed.
#include <algorithm>
#include <cstring>

#include "os/process_info.h"
#include "runtime/format.h"
#include "runtime/image.h"
#include "runtime/image_state.h"
#include "runtime/log.h"
#include "runtime/stack_trace.h"

using namespace image_state;

namespace {

constexpr uint32_t kWatchBytes = 16;
constexpr uint32_t kWatchChangeLimit = 6;

bool g_globalsDataWatchActive;
uint32_t g_watchEntry;
uint32_t g_watchLength;
uint8_t g_watchBytes[kWatchBytes];
uint32_t g_watchChanges;

long FindRowNamed(const char* name) {
  for (uint32_t i = 0; i < g_tables->globalCount; ++i)
    if (std::strcmp(g_tables->globals[i].name, name) == 0) return i;
  return -1;
}

void LogNeighbours(uint32_t watched) {
  long position = 0;
  for (uint32_t i = 0; i < g_tables->globalCount; ++i)
    if (g_dataByAddress[i] == watched) position = i;
  long from = std::max(position - 4, 0L);
  long to = std::min(position + 4, static_cast<long>(g_tables->globalCount) - 1);
  const OriginalGlobalEntry& centre = g_tables->globals[watched];
  for (long i = from; i <= to; ++i) {
    const OriginalGlobalEntry& row = g_tables->globals[g_dataByAddress[i]];
    long long distance = static_cast<long long>(row.nativeAddress - centre.nativeAddress);
    ReferenceLog("data watch:   %+6lld  0x%llx  %-40s %u bytes (original 0x%08x)%s", distance,
                 static_cast<unsigned long long>(row.nativeAddress), row.name, row.naturalSize, row.imageAddress,
                 g_dataByAddress[i] == watched ? "  <== watched" : "");
  }
}

}  // namespace

void DataWatchInitialize() {
  char name[128];
  DWORD length = GetEnvironmentVariableA("SALTMARROW_DATA_WATCH", name, sizeof name);
  if (length == 0 || length >= sizeof name) return;
  long row = FindRowNamed(name);
  if (row < 0) {
    ReferenceLog("data watch: no variable named %s", name);
    return;
  }
  const OriginalGlobalEntry& entry = g_tables->globals[row];
  ReferenceLog("data watch: %s at 0x%llx, %u bytes (original 0x%08x); neighbours in this build's layout:", entry.name,
               static_cast<unsigned long long>(entry.nativeAddress), entry.naturalSize, entry.imageAddress);
  LogNeighbours(static_cast<uint32_t>(row));
  g_watchEntry = static_cast<uint32_t>(row);
  g_watchLength = std::min(entry.naturalSize, kWatchBytes);
  std::memcpy(g_watchBytes, reinterpret_cast<const void*>(entry.nativeAddress), g_watchLength);
  g_watchChanges = 0;
  g_globalsDataWatchActive = g_watchLength > 0;
}

void DataWatchReset() {
  g_globalsDataWatchActive = false;
  g_watchEntry = g_watchLength = g_watchChanges = 0;
}

void GlobalsDataWatchPoll(const char* site) {
  if (!g_globalsDataWatchActive || g_watchChanges >= kWatchChangeLimit) return;
  const OriginalGlobalEntry& entry = g_tables->globals[g_watchEntry];
  const auto* now = reinterpret_cast<const uint8_t*>(entry.nativeAddress);
  if (std::memcmp(now, g_watchBytes, g_watchLength) == 0) return;
  char before[kWatchBytes * 3 + 1];
  char after[kWatchBytes * 3 + 1];
  HexBytes(before, g_watchBytes, g_watchLength);
  HexBytes(after, now, g_watchLength);
  std::memcpy(g_watchBytes, now, g_watchLength);
  ++g_watchChanges;
  ReferenceLog("data watch: %s changed (seen on %s): %s -> %s", entry.name, site, before, after);
  ReferenceLogStackTrace("data watch: change seen");
}

void HexBytes(char* buffer, const uint8_t* bytes, uint32_t count) {
  static const char kDigits[] = "0123456789abcdef";
  char* out = buffer;
  for (uint32_t i = 0; i < count; ++i) {
    if (i > 0) *out++ = ' ';
    *out++ = kDigits[bytes[i] >> 4];
    *out++ = kDigits[bytes[i] & 15];
  }
  *out = 0;
}
