// The towns' route tables under "Data/Routes/" that guard fleets follow.
#pragma once

#include <cstdint>

#include "runtime/records.h"
inline constexpr uint32_t kNoRouteDestination = 100;
inline constexpr const char* kRouteTablePrefix = "Data/Routes/";
inline constexpr uint32_t kRoutePointBytes = 20;
// Route point flags: stops of the first and the second kind.
inline constexpr uint32_t kRoutePointStop = 0x02;
inline constexpr uint32_t kRoutePointPatrolStop = 0x04;

// A point of a town route, 20 bytes in the route files and in memory.
struct OriginalRoutePoint {
  int32_t unused;
  int32_t x;
  int32_t y;
  uint32_t flags;
  uint8_t stopValue;
  uint8_t engageRange;  // in units of 81,920
  uint8_t endTown;
  uint8_t unused19;
};
static_assert(sizeof(OriginalRoutePoint) == kRoutePointBytes);

// Frees and reloads every town's route tables from the prefix.
void ReloadOriginalTownRouteTables(const char* prefix);
// Frees every town's route tables.
void ReleaseOriginalTownRouteTables();
// The town's route entry at the index, or null outside its table.
OriginalTownRoute* OriginalTownRouteAt(uint32_t town, uint32_t index);
// The town's next route, or null.
OriginalTownRoute* FetchOriginalNextShipRouteTableEntry(uint32_t town);
