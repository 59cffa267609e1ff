// Callees of the sailing screen's handlers whose owners are being built
// beside them; first versions until the encounter assessment lands.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Encounter assessment: adds the signed bytes to the ship's stance statistics
// 7 and 8, each saturating at 0 and 255.
void AdjustOriginalShipStateBytePair(OriginalShip* ship, int32_t first, int32_t second);
