// Services of other world steps that the clock and the town cycle call:
// the NPC fleets and the relation status of town-stationed ships (the
// relations and the NPC ship rolls are built). Until each is built here
// its first version (world_tick_links.cpp) changes nothing.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "ships/npc_ships.h"
#include "world/economy_tables.h"
#include "world/fleet_gold.h"

// The wind, the fleet's supplies, the waiting day in port and the damage
// files have their own modules.
#include "world/fleet_supplies.h"
#include "world/port_wait.h"
#include "world/town_damage.h"
#include "world/wind.h"

// The nations' relations (world/economy_tables.h), the NPC ship rolls and
// the shot (ships/npc_ships.h) and the fleet generation schedule
// g_shipGenerationSchedule (world/npc_ship_tables.h) are built.
// A town's fleet of one type; the leader, or null.
OriginalShip* SpawnOriginalTownShipTypeFleet(uint32_t town, uint8_t fleetType);

// What a town-stationed fleet met at sea, carried into its town's standing.
void UpdateOriginalShipPortRelationStatus(OriginalShip* ship);
