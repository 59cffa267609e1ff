// The route planners: orders to sail to a town, to a world point or to a
// single point become the fleet leader's action sequence over the world
// navigation set (searches, walks and trims in route_search.h). Every
// planner sets g_mapTileScale to 1, works on the fleet leader and gives
// its followers the follow-the-leader action.
#pragma once

#include <cstdint>

#include "entity/action_tree.h"
#include "runtime/records.h"

// Action kinds the planners lay out.
constexpr int32_t kKindPlayerRoute = 23;
constexpr int32_t kKindTownArrival = 24;
constexpr int32_t kKindClosingInPort = 25;
constexpr int32_t kKindClosingAtSea = 26;
constexpr int32_t kKindFleetRoute = 31;
constexpr int32_t kKindRouteEnd = 32;
constexpr int32_t kKindBase = 22;
constexpr int32_t kKindFollowLeader = 29;

// 0 for the player's fleet, 1 for the others.
int ScheduleOriginalShipTownRoute(OriginalShip* ship, uint32_t town);
int ScheduleOriginalShipWorldRoute(OriginalShip* ship, int32_t x, int32_t y);
// The player's order from the map and the sailing screen; 1.
int IssueOriginalShipTravelOrder(OriginalShip* ship, int32_t x, int32_t y);
// One point action; in the battle view with the town flag it may run over
// the town set first when that set is nearer at both ends.
void ScheduleOriginalShipPointAction(OriginalShip* ship, int32_t x, int32_t y, uint32_t flags, uint32_t depth,
                                     int32_t kind, int townFlag);
// The next destination of a ship of another fleet at the end of its route:
// 0 when the ship was released, else 1.
int UpdateOriginalShipRouteSelection(OriginalShip* ship);
void ResumeOriginalShipTownRouteAfterEncounter(OriginalShip* ship);

// The target heading table: 256 entries by byte heading, each the nearest
// nearby ship covering that heading.
struct OriginalTargetHeadingEntry {
  uint32_t distance;  // 0: empty
  uint32_t ship;      // 32-bit link of the ship
  uint8_t heading;
  uint8_t unused[7];
};
static_assert(sizeof(OriginalTargetHeadingEntry) == 16);
constexpr uint32_t kTargetHeadingTableBytes = 4096;
// 1; 0 when the table cannot be allocated.
int BuildOriginalNearestTargetHeadingTable(OriginalShip* ship);
