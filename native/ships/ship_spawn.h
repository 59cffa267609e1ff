// Where a ship is put into the world.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// At the town's reserved arrival slot (a fleet leader at a town up to 80
// with a free slot), else on a random square of the 8 x 8 grid of 1,024-unit
// steps from a Caribbean town's node, else at world node 0.
void SetOriginalShipSpawnPosition(OriginalShip* ship, uint32_t town);
// The first free arrival slot of the town (up to 80), now taken, for a
// fleet leader; its index goes to slotIndex, -1 when none was reserved.
OriginalShipArrivalSlot* ReserveOriginalShipTownSlot(OriginalShip* ship, uint32_t town);
