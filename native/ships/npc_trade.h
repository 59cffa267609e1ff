// NPC trade: the traders' destination choice, loading at home and abroad,
// unloading a month's need at the destination and the cargo rank order; and
// the guard fleets' steps along their town's route.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "world/town_routes.h"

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

// Places the ship at the route's first point and schedules the route.
void AssignOriginalShipRouteTableEntry(OriginalShip* ship, OriginalTownRoute* route);
// Schedules the ship's current route point again.
void ResumeOriginalShipRouteTableStep(OriginalShip* ship);
