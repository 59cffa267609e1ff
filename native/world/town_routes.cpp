// The towns' route tables, per populated town (prefix "Data/Routes/" and the
// town's name):
//   "%s%s.hed": i32 number of routes R
//   "%s%s_%d.pat" for k from 0 to R - 1: "PAT0", i32 not used, i32 point
//   count n, then n points of 20 bytes (OriginalRoutePoint)
// Routes of one point or less keep no points and are not counted.
//
// Mended: R must lie in 0-255 (the route number is a byte) and the n points
// must be in the file, else the town or that route is refused; the entry
// array is zeroed to its whole allocation so that every point array can be
// freed, counted or not.
#include "world/town_routes.h"

#include <cstring>

#include "gfx/whole_file.h"
#include "runtime/arena.h"
#include "runtime/byte_reader.h"
#include "runtime/file_fault.h"
#include "runtime/format.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kPatMagic = 0x30544150;  // "PAT0"
constexpr int32_t kMostRoutes = 255;
constexpr uint32_t kPathBytes = 256;

uint32_t EntrySlots(OriginalTownRoute* routes) {
  return routes == nullptr ? 0 : OriginalAllocationSize(routes) / sizeof(OriginalTownRoute);
}

int32_t ReadRouteCount(const char* prefix, uint32_t town) {
  char path[kPathBytes];
  OriginalSnprintf(path, sizeof path, "%s%s.hed", prefix, g_townNames[town]);
  uint32_t size = 0;
  uint8_t* bytes = LoadWholeFile(path, &size);
  if (bytes == nullptr) return 0;
  ByteReader reader = ByteReaderOver(bytes, size);
  int32_t count = ByteReaderI32(&reader);
  OriginalFree(bytes);
  if (!ByteReaderOk(&reader)) {
    LogFileFault("town routes", path, "refused: %lu bytes hold no route count; the town has no routes", size);
    return 0;
  }
  if (count < 0 || count > kMostRoutes) {
    LogFileFault("town routes", path, "refused: %ld routes, not 0-255; the town has no routes", count);
    return 0;
  }
  return count;
}

OriginalTownRoute* AllocateEntries(int32_t count) {
  auto* routes = static_cast<OriginalTownRoute*>(OriginalAllocate(count * sizeof(OriginalTownRoute)));
  if (routes != nullptr) std::memset(routes, 0, OriginalAllocationSize(routes));
  return routes;
}

// One route file into its entry; 1 when the route is counted.
int LoadRoute(const char* prefix, uint32_t town, int32_t k, OriginalTownRoute* entry) {
  char path[kPathBytes];
  OriginalSnprintf(path, sizeof path, "%s%s_%d.pat", prefix, g_townNames[town], k);
  uint32_t size = 0;
  uint8_t* bytes = LoadWholeFile(path, &size);
  if (bytes == nullptr) return 0;
  ByteReader reader = ByteReaderOver(bytes, size);
  int counted = 0;
  const char* fault = nullptr;
  if (ByteReaderU32(&reader) != kPatMagic || !ByteReaderOk(&reader)) {
    fault = "refused: it does not begin with PAT0; the route is not followed";
  } else {
    ByteReaderI32(&reader);
    int32_t points = ByteReaderI32(&reader);
    entry->routeNumber = static_cast<uint8_t>(k);
    entry->pointCount = points;
    uint64_t need = static_cast<uint64_t>(points < 0 ? 0 : points) * kRoutePointBytes;
    if (!ByteReaderOk(&reader) || points < 0 || need > ByteReaderLeft(&reader)) {
      entry->pointCount = 0;
      fault = "refused: it does not hold its count of points; the route is not followed";
    } else if (points > 1) {
      entry->points = OriginalAllocate(static_cast<uint32_t>(need));
      counted = entry->points != nullptr && ByteReaderBytes(&reader, entry->points, need);
    }
  }
  OriginalFree(bytes);
  if (fault != nullptr) LogFileFault("town routes", path, "%s", fault);
  return counted;
}

}  // namespace

void ReleaseOriginalTownRouteTables() {
  for (uint32_t town = 0; town < kTownCount; ++town) {
    OriginalTownRoute* routes = g_townRouteTables[town];
    uint32_t slots = EntrySlots(routes);
    for (uint32_t i = 0; i < slots; ++i)
      if (routes[i].points != nullptr) ReleaseOriginalAllocation(routes[i].points);
    if (routes != nullptr) ReleaseOriginalAllocation(routes);
    g_townRouteTables[town] = nullptr;
  }
}

void ReloadOriginalTownRouteTables(const char* prefix) {
  ReleaseOriginalTownRouteTables();
  int32_t counts[kTownCount] = {};
  for (uint32_t town = 0; town < kTownCount; ++town) {
    if (g_townRecords[town].population == 0) continue;
    counts[town] = ReadRouteCount(prefix, town);
    if (counts[town] != 0) g_townRouteTables[town] = AllocateEntries(counts[town]);
    if (g_townRouteTables[town] == nullptr) counts[town] = 0;
  }
  std::memset(g_townLoadedRouteCounts, 0, sizeof g_townLoadedRouteCounts);
  for (uint32_t town = 0; town < kTownCount; ++town)
    for (int32_t k = 0; k < counts[town]; ++k)
      if (LoadRoute(prefix, town, k, &g_townRouteTables[town][k])) ++g_townLoadedRouteCounts[town];
}

// Mended: an entry without points (one point or a refused file) is not handed
// out: its route could not be followed.
OriginalTownRoute* FetchOriginalNextShipRouteTableEntry(uint32_t town) {
  if (town >= kTownCount) return nullptr;
  if (g_routeCursors[town] == g_townLoadedRouteCounts[town]) g_routeCursors[town] = 0;
  OriginalTownRoute* routes = g_townRouteTables[town];
  if (routes == nullptr || g_routeCursors[town] >= EntrySlots(routes)) return nullptr;
  OriginalTownRoute* entry = &routes[g_routeCursors[town]];
  if (entry->pointCount == 0 || entry->points == nullptr) return nullptr;
  ++g_routeCursors[town];
  return entry;
}

OriginalTownRoute* OriginalTownRouteAt(uint32_t town, uint32_t index) {
  if (town >= kTownCount || index >= EntrySlots(g_townRouteTables[town])) return nullptr;
  return &g_townRouteTables[town][index];
}
