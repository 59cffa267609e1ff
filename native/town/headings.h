// Headings and distances between two world points. Both take the target
// point first: the heading is that from (x2, y2) toward (x1, y1), on the
// 256-step wheel (0 toward smaller y, 64 toward larger x).
#pragma once

#include <cstdint>

uint8_t CalculateOriginalByteHeading(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The exact distance, truncated.
uint32_t CalculateOriginalPointDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
