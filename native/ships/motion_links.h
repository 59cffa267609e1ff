// Motion services the contacts call while the ships' motion is not built:
// the hull outline at a point and the drift callback.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Points 0 to 4 of a hull outline (bow, beam, the two after-beam points,
// beam) of a ship of the type at (x, y) with the heading.
void BuildOriginalShipMotionPoints(OriginalFootprintPoint* points, int32_t x, int32_t y, uint32_t shipType,
                                   uint8_t heading);
// Update callback of a drifting ship.
int UpdateOriginalShipDeceleratingMotion(OriginalEntity* ship);
