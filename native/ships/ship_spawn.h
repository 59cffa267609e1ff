// Where a ship is put into the world.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// So far: the ship at the town's world position (a town outside 0-84
// leaves it where it is).
void SetOriginalShipSpawnPosition(OriginalShip* ship, uint32_t town);
// The first free arrival slot of the town (up to 80), now taken, for a
// fleet leader; its index goes to slotIndex, -1 when none was reserved.
OriginalShipArrivalSlot* ReserveOriginalShipTownSlot(OriginalShip* ship, uint32_t town);
