// The player record's player-state part (its mission record) cleared for a
// fresh record block.
#pragma once

#include "runtime/records.h"

// Sets the part's counters, arrays and texts to zero; returns its argument.
OriginalMissionRecord* ResetOriginalSaveRecordFields(OriginalMissionRecord* mission);
