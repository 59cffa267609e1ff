// A ship's free hold in load units: its type's capacity in tons times
// 2048, truncated, less its load (0 for a rowing boat); may be negative.
#pragma once

#include <cstdint>

#include "runtime/records.h"

int64_t OriginalShipHoldRoom(const OriginalShip* ship);
