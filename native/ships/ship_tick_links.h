// Ship services the world's daily steps call: the arriving ship, the ship
// value at 0x47c (ship_stores.h) and the mast and side resets.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "ships/ship_stores.h"  // the captain rating at 0x47c

// An arriving ship fleet for the town, placed and sent on its way; null
// when none could be made.
OriginalShip* SpawnOriginalArrivingShip(uint32_t town);
// The three masts and the six sides back to whole, absent ones at 0 by
// type; null is ignored.
void ResetOriginalShipMarkerVisualConditions(OriginalShip* ship);
void ResetOriginalShipSideVisualConditions(OriginalShip* ship);
