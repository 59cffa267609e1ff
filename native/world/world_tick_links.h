// The services of other world steps that the clock and the town cycle
// call, by the modules that hold them.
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
// the shot (ships/npc_ships.h), the fleet generation schedule
// g_shipGenerationSchedule (world/npc_ship_tables.h), the town fleets
// (world/npc_fleets.h) and the relation status of stationed fleets
// (world/ship_snapshot.h) are built.
#include "world/npc_fleets.h"
#include "world/ship_snapshot.h"
