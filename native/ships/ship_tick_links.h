// Ship services the world's daily steps call: the arriving ship, the ship
// value at 0x47c (a first version until the stores are complete) and the
// mast and side resets.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// An arriving ship fleet for the town, placed and sent on its way; null
// when none could be made.
OriginalShip* SpawnOriginalArrivingShip(uint32_t town);
// Recomputes the ship's value at 0x47c.
void RefreshOriginalShipField47c(OriginalShip* ship);
// The three masts and the six sides back to whole, absent ones at 0 by
// type; null is ignored.
void ResetOriginalShipMarkerVisualConditions(OriginalShip* ship);
void ResetOriginalShipSideVisualConditions(OriginalShip* ship);
