// What the land units' spawns call of the town scene: the draw callback,
// and first versions for a world without a town scene of the callbacks
// that move nothing.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// The cannonball's update callback: drawn and animated.
int UpdateOriginalType21Effect(OriginalEntity* unit);
// The units' draw callback (unit_draw.cpp): marks, bars and the cels of the
// current step.
void DrawOriginalUnit(OriginalEntity* unit, int32_t x, int32_t y);
// The end of an effect unit's flight: the unit is released.
int CompleteOriginalUnitEffect(OriginalEntity* unit);
// The class-4 move toward the node's target (parameters 0 and 1): done at
// once, the unit does not move.
int RunOriginalUnitMotionAction(OriginalEntity* unit);
