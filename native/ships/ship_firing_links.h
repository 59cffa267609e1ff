// Services the firing and the impacts call whose subsystems are not built
// yet, each with what it does in a world without them.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Town scene: a projectile unit from (x, y) toward the target point,
// scattered, from the start height.
void CreateOriginalType24Effect(OriginalShip* ship, int32_t x, int32_t y, int32_t targetX, int32_t targetY,
                                int32_t startHeight);
