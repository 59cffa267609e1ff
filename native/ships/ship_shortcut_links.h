// First versions of the ship services that the game's shortcuts call; the
// full ships replace them.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "ships/ship_actions.h"  // the follow set-up and sail ahead

// Orders a shot or broadside in a mode (7, 8, 112, 127 and 256 are used).
void RequestOriginalShipFiring(OriginalShip* ship, OriginalEntity* target, uint32_t mode, int32_t x, int32_t y);
