// First versions of what the encounter approach and groups call of the
// firing and impacts that are being built beside them: each answers as a
// world without them.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Impacts: explodes the ship's shot toward the ships near it.
void EmitOriginalSecondaryImpacts(OriginalShip* ship);
// Firing: installs the shot kind 0 to 3 (255 holds fire); true when a new
// kind was installed.
bool SelectOriginalShipStatusMode(OriginalShip* ship, uint8_t mode);
