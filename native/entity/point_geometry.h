// The heading and the exact distance between two world points. Every
// function takes the target point first and the start second; the heading is
// the one from the start toward the target (0 toward smaller y, 64 toward
// larger x).
#pragma once

#include <cstdint>

uint8_t CalculateOriginalByteHeading(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// 128 - truncate(-256 / 2pi x atan2), no shortcuts: 1-255 (two equal points 128).
int32_t CalculateOriginalPointHeading(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The truncated square root of the 64-bit sum of the squares.
int32_t CalculateOriginalPointDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
