// Ship services the world's daily steps call: the arriving ship, the ship
// value at 0x47c (ship_stores.h) and the mast and side resets.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "ships/ship_fire.h"    // the mast and side resets
#include "ships/ship_stores.h"  // the captain rating at 0x47c

// An arriving ship fleet for the town, placed and sent on its way; null
// when none could be made.
OriginalShip* SpawnOriginalArrivingShip(uint32_t town);
