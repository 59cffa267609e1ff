// Ship services the start-year ships and the NPC fleets call (the route
// planner is ships/route_planning.h, the respreads ships/ship_stores.h).
// Until the encounters are built the first versions
// (ships/snapshot_links.cpp) keep the ship as it is.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "ships/route_planning.h"
#include "ships/ship_stores.h"  // the respreads

// Sets the ship's encounter statistics and stance from its fleet role.
void InitializeOriginalShipEncounterField5ff(OriginalShip* ship);
// The ship action at the end of a route.
int RunOriginalShipAction004c54f0(OriginalEntity* ship);
