// The NPC fleets a town sends out: fleets of one fleet type (cargo ships,
// merchants and warships in one fleet), guard fleets on the town's routes,
// their line-up at the town's arrival slot and their gold, and the guard
// fleets of the reinforcement schedule's population bands.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "world/npc_ship_tables.h"  // kFleetTypes, kGuardFleetTypes

// Action kind of the follow-the-leader order a guard fleet's followers get.
inline constexpr uint32_t kFollowLeaderActionKind = 29;

// The fleet of the type (0-4) for the town; the leader, or null.
OriginalShip* SpawnOriginalTownShipTypeFleet(uint32_t town, uint8_t fleetType);
// A guard fleet of the type (0-3) at the town's node on the town's next
// route; the leader, or null.
OriginalShip* SpawnOriginalTownGuardShipFleet(uint32_t town, uint8_t guardType);
// The guard fleets of every band of the schedule the town's population has
// reached since the last one fired.
void RunOriginalTownScheduledReinforcements(uint32_t town);
// Lines the fleet up from its leader's arrival slot (or in +x without one).
void PositionOriginalFleetFormationSlots(OriginalShip* leader);
// The world node of the class-11 marker with the most days left (2 or
// more, the first of equals), or -1.
int32_t QueryOriginalTopPriorityWorldNode();
// Every ship of the leader's fleet gets rand % g + 50 gold, g by the fleet's
// size (1,200 for two, 1,500 for three, 1,750 from four, else 1,000).
void ShareOriginalFleetGoldBySize(OriginalShip* leader);
