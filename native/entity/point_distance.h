// The approximate distance every subsystem measures with.
#pragma once

#include <cstdint>

// (2 x max(dx, dy) + min(dx, dy)) / 2 with dx = |x1 - x2|, dy = |y1 - y2|,
// summed in 32 bits and halved as unsigned: (0,0)-(3,4) gives 5.
uint32_t ApproximatePointDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
