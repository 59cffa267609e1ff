// What a land unit makes of what it sees: for now the reach and hit chance
// of its weapon, taken from its morale.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// The weapon's reach (range, rangeCurrent) and hit chance (accuracy) by
// type and the variant in use, on the cadence frame.
void UpdateOriginalUnitEngagementRanges(OriginalUnit* unit);
// The reach and hit chance the unit's moraleState gives the variant.
void AdjustOriginalUnitEngagementRangeByState(OriginalUnit* unit, uint8_t variant);
