// NPC trade: the traders' destination choice, loading at home and abroad,
// unloading a month's need at the destination and the cargo rank order; and
// the towns' route tables under "Data/Routes/" that guard fleets follow.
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

// The nearest eligible town lacking the ship's main cargo, or 100.
uint32_t SelectOriginalShipRouteDestination(OriginalShip* ship);
// Loading at the home town and at a foreign town (fleet leaders only).
void UpdateOriginalShipRouteCargoTrades(OriginalShip* ship);
void TradeOriginalShipRouteCargoForCategory(OriginalShip* ship, uint32_t town);
// Unloading at the destination what the town consumes in a month.
void AdvanceOriginalFleetCommodityOrderFulfillment(OriginalShip* ship);
// 1 when the amount was taken aboard, 0 when it does not fit.
int AddOriginalShipCommodityOrderAmount(uint32_t commodity, float amount, OriginalShip* ship);
// The 14 commodities by the ship's cargo, largest first.
void ResetOriginalShipCommodityRankOrder(OriginalShip* ship);
int32_t CompareOriginalShipCommodityRankMetric(const void* a, const void* b);
// The ship's cargo rank order (14 bytes at 0x5e4).
uint8_t* OriginalShipCargoRankOrder(OriginalShip* ship);

// Frees and reloads every town's route tables from the prefix.
void ReloadOriginalTownRouteTables(const char* prefix);
// Frees every town's route tables.
void ReleaseOriginalTownRouteTables();
// The town's route entry at the index, or null outside its table.
OriginalTownRoute* OriginalTownRouteAt(uint32_t town, uint32_t index);
// The town's next route, or null.
OriginalTownRoute* FetchOriginalNextShipRouteTableEntry(uint32_t town);
// Places the ship at the route's first point and schedules the route.
void AssignOriginalShipRouteTableEntry(OriginalShip* ship, OriginalTownRoute* route);
// Schedules the ship's current route point again.
void ResumeOriginalShipRouteTableStep(OriginalShip* ship);
