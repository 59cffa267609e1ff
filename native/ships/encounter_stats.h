// A fleet's encounter statistics: the random values and stances it meets
// other fleets with, drawn when it leaves port and when a start-year ship
// is read.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// The statistics and stance by fleet role; nothing for a ship without a
// captain.
void InitializeOriginalShipEncounterStats(OriginalShip* ship);
// The statistics, then the start-year ship's attack readiness by role.
void InitializeOriginalShipEncounterField5ff(OriginalShip* ship);
// Marks a ship without a captain in its encounter bytes.
void InitializeOriginalShipEncounterField60a(OriginalShip* ship);
// Stores the value limited to 0..255.
void StoreOriginalClampedByte(uint8_t* out, int32_t value);
