// Where a ship is put into the world.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "ships/encounter_assessment.h"  // the arrival slot a spawn takes

// At the town's reserved arrival slot (a fleet leader at a town up to 80
// with a free slot), else on a random square of the 8 x 8 grid of 1,024-unit
// steps from a Caribbean town's node, else at world node 0.
void SetOriginalShipSpawnPosition(OriginalShip* ship, uint32_t town);
