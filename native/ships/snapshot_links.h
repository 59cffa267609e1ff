// Ship services the start-year ships and the NPC fleets call (the route
// planner is the real one, ships/route_planning.h). Until the
// full ships are built the first versions (ships/snapshot_links.cpp) keep
// the ship as it is.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "ships/route_planning.h"

// Sets the ship's encounter statistics and stance from its fleet role.
void InitializeOriginalShipEncounterField5ff(OriginalShip* ship);
// Remove and add again the cannons, gunners and sailors, rebuilding how
// they are spread over the sides and masts.
void RefreshOriginalShipQuantity4dc(OriginalShip* ship);
void RefreshOriginalShipQuantity49c(OriginalShip* ship);
void RefreshOriginalShipQuantity498(OriginalShip* ship);
// The ship action at the end of a route.
int RunOriginalShipAction004c54f0(OriginalEntity* ship);
