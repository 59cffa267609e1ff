// The towns' route tables as the NPC fleets and the start-year ships use
// them. Until the route tables are read (world/npc_route_links.cpp) no town
// has routes to hand out.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Frees and reloads every town's route tables from "<prefix><town>.hed"
// and its ".pat" files.
void ReloadOriginalTownRouteTables(const char* prefix);
// The town's next route, or null.
OriginalTownRoute* FetchOriginalNextShipRouteTableEntry(uint32_t town);
// Puts the ship at the route's first point and schedules the whole route.
void AssignOriginalShipRouteTableEntry(OriginalShip* ship, OriginalTownRoute* entry);
// Schedules the ship's current route point again.
void ResumeOriginalShipRouteTableStep(OriginalShip* ship);
