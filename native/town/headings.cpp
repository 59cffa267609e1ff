#include "town/headings.h"

#include <cmath>

namespace {

// -128 / pi with the single-precision pi: keeps off-axis results a step
// toward 128 (equal steps toward larger x and smaller y give 33).
constexpr double kByteHeadingScale = -128.0 / static_cast<double>(3.14159265f);

// Toward zero; not a number and values beyond 64 bits give 0.
int32_t Truncate(double value) {
  if (!(value > -9.2e18 && value < 9.2e18)) return 0;
  return static_cast<int32_t>(static_cast<int64_t>(value));
}

}  // namespace

uint8_t CalculateOriginalByteHeading(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  int64_t dx = int64_t{x2} - x1;
  int64_t dy = int64_t{y1} - y2;
  if (dx == 0) return dy > 0 ? 128 : 0;
  if (dy == 0) return dx > 0 ? 192 : 64;
  double angle = std::atan2(static_cast<double>(dx), static_cast<double>(dy));
  return static_cast<uint8_t>(128 - Truncate(kByteHeadingScale * angle));
}

uint32_t CalculateOriginalPointDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  uint64_t ax = static_cast<uint32_t>(x1 > x2 ? int64_t{x1} - x2 : int64_t{x2} - x1);
  uint64_t ay = static_cast<uint32_t>(y1 > y2 ? int64_t{y1} - y2 : int64_t{y2} - y1);
  return static_cast<uint32_t>(std::sqrt(static_cast<double>(ax * ax + ay * ay)));
}
