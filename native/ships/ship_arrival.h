// A town's arriving ships: a new fleet placed at the town and sent on its
// way.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// An arriving ship fleet for the town, placed and sent on its way; null
// when none could be made.
OriginalShip* SpawnOriginalArrivingShip(uint32_t town);
