// Where a ship is put into the world.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// So far: the ship at the town's world position (a town outside 0-84
// leaves it where it is).
void SetOriginalShipSpawnPosition(OriginalShip* ship, uint32_t town);
