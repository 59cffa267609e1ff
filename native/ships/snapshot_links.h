// Ship services the start-year ships and the NPC fleets call (the route
// planner is the real one, ships/route_planning.h, as are the encounter
// statistics and the in-port action). Until the full stores are built the
// first versions (ships/snapshot_links.cpp) keep the ship as it is.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "ships/encounter_stats.h"
#include "ships/route_actions.h"
#include "ships/route_planning.h"

// Remove and add again the cannons, gunners and sailors, rebuilding how
// they are spread over the sides and masts.
void RefreshOriginalShipQuantity4dc(OriginalShip* ship);
void RefreshOriginalShipQuantity49c(OriginalShip* ship);
void RefreshOriginalShipQuantity498(OriginalShip* ship);
