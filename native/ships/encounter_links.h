// First versions of the encounter counts that the log book's save
// description asks; the ships' encounters replace them.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Over the ships of the ship's fleet, the hostile ships within range world
// units of each, summed.
uint32_t SumOriginalUnitGroupMetric(OriginalShip* ship, int32_t range);
