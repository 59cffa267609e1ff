// Conversions and math of the game's runtime, on doubles.
#pragma once

#include <cstdint>

// The x87 conversion the game's float-to-integer casts compile to: truncation
// toward zero to 64 bits, of which the low 32 are kept; NaN and values outside
// the signed 64-bit range give 0 (the low half of the integer indefinite).
int32_t OriginalFtolFromX87(double x);
double OriginalAcosFromX87(double x);
double X87_FSqrt(double x);
double OriginalFsqrt(double x);
// atan2: the arc tangent of y / x in the quadrant of (x, y).
double OriginalFpatan(double y, double x);
// floor.
double OriginalFunction004f642c(double x);
// value << count, reading only the low 8 bits of count: 0 for 64 to 255.
uint64_t OriginalAllShl(uint64_t value, uint32_t count);
