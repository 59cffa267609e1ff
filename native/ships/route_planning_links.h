// First versions of the ship services the route planners call that other
// parts of the ships build: the flagship's track points and the re-roll of
// an NPC fleet.
#pragma once

#include "runtime/records.h"

// A new track point at the flagship when needed: none is kept yet.
void SpawnOriginalClass13NearPrimaryShip();
// Re-rolls gold, crews, stores and officers of the ship's fleet: nothing yet.
void UpdateOriginalFleetShipCrewMarkers(OriginalShip* ship);
