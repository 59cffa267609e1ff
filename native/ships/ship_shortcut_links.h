// First versions of the ship services that the game's shortcuts call; the
// full ships replace them.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "ships/ship_actions.h"  // the follow set-up and sail ahead

// The distance to the point when it lies within range and in the sector
// (start heading, width) seen from the ship; else 2,147,483,647.
uint32_t QueryOriginalPointInHeadingSector(int32_t x, int32_t y, int32_t range, uint8_t sectorHeading,
                                           uint32_t sectorWidth, int32_t pointX, int32_t pointY);
