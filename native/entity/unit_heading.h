// Headings between two points on a wheel of steps, as the land units and
// the battle camera's edge scroll use them.
#pragma once

#include <cstdint>

// The heading from (x1, y1) toward (x2, y2) on a wheel of n steps: 0 points
// up the screen (smaller y), n / 4 toward larger x. 0 for equal points or n 0.
uint32_t CalculateOriginalScaledHeading(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t n);
