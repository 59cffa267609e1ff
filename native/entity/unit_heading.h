// Headings between two points on a wheel of any step count, as the land
// units, the battle camera's edge scroll and the sailing view's steering use
// them.
#pragma once

#include <cstdint>

// The heading from (x2, y2) toward the target (x1, y1) on a wheel of steps:
// 0 toward smaller y, steps / 4 toward larger x; the axes take the exact
// quarters, off them the value is truncated. Two equal points give 0.
uint32_t CalculateOriginalScaledHeading(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t steps);
