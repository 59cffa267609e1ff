#include "entity/point_geometry.h"

#include <cmath>

namespace {

// -128 / pi with pi taken in single precision.
constexpr double kByteHeadingScale = -128.0 / static_cast<double>(3.1415927410125732f);
// -1 / 2pi with the same pi, and the steps of a full turn.
constexpr double kHeadingRadiansScale = -0.15915493866300567;
constexpr double kHeadingWheelSteps = 256.0;

// Toward zero; a value that is not a number or beyond the 64-bit range gives 0.
int32_t Truncate(double value) {
  if (!(value > -9.2e18 && value < 9.2e18)) return 0;
  return static_cast<int32_t>(static_cast<int64_t>(value));
}

uint32_t AbsoluteDifference(int32_t a, int32_t b) {
  int64_t d = static_cast<int64_t>(a) - b;
  return static_cast<uint32_t>(d < 0 ? -d : d);
}

}  // namespace

uint8_t CalculateOriginalByteHeading(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  int64_t dx = static_cast<int64_t>(x2) - x1;
  int64_t dy = static_cast<int64_t>(y1) - y2;
  if (dx == 0) return dy > 0 ? 128 : 0;
  if (dy == 0) return dx > 0 ? 192 : 64;
  // Kept: truncation pulls every off-axis heading a step toward 128.
  double angle = std::atan2(static_cast<double>(dx), static_cast<double>(dy));
  return static_cast<uint8_t>(128 - Truncate(kByteHeadingScale * angle));
}

int32_t CalculateOriginalPointHeading(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  double dx = static_cast<double>(static_cast<int64_t>(x2) - x1);
  double dy = static_cast<double>(static_cast<int64_t>(y1) - y2);
  return 128 - Truncate(kHeadingRadiansScale * (kHeadingWheelSteps * std::atan2(dx, dy)));
}

int32_t CalculateOriginalPointDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  uint32_t ax = AbsoluteDifference(x1, x2);
  uint32_t ay = AbsoluteDifference(y1, y2);
  uint64_t sum = static_cast<uint64_t>(ax) * ax + static_cast<uint64_t>(ay) * ay;
  return Truncate(std::sqrt(static_cast<double>(sum)));
}
