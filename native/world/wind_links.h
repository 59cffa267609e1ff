// Services of the entity system's small world routines the wind calls,
// until they arrive with their own room.
#pragma once

#include <cstdint>

// A percent roll: the percent as a byte; 100 or more always, 0 never,
// otherwise a 7-bit draw (redrawn above 100) below the percent.
bool OriginalRandomThreshold(uint32_t percent);
