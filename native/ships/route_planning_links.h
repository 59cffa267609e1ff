// First versions of the ship services the route planners call that other
// parts of the ships build: the re-roll of an NPC fleet. The flagship's
// track points are the fleets' own (ship_fleet_marks.h).
#pragma once

#include "runtime/records.h"
#include "ships/ship_fleet_marks.h"

// Re-rolls gold, crews, stores and officers of the ship's fleet: nothing yet.
void UpdateOriginalFleetShipCrewMarkers(OriginalShip* ship);
