#include "entity/point_geometry.h"

#include <cmath>

#include "entity/image_vars.h"

double g_headingWheelSteps = 256.0;
double g_headingRadiansScale = -0.15915493866300567;
double g_byteHeadingScale = -40.74366429772945;

namespace {


uint32_t AbsoluteDifference(int32_t a, int32_t b) {
  int64_t d = static_cast<int64_t>(a) - b;
  return static_cast<uint32_t>(d < 0 ? -d : d);
}

}  // namespace

int32_t TruncateOriginalHeadingValue(double value) {
  if (!(value > -9.2e18 && value < 9.2e18)) return 0;
  return static_cast<int32_t>(static_cast<int64_t>(value));
}

uint8_t CalculateOriginalByteHeading(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  int64_t dx = static_cast<int64_t>(x2) - x1;
  int64_t dy = static_cast<int64_t>(y1) - y2;
  if (dx == 0) return dy > 0 ? 128 : 0;
  if (dy == 0) return dx > 0 ? 192 : 64;
  // Kept: truncation pulls every off-axis heading a step toward 128.
  double angle = std::atan2(static_cast<double>(dx), static_cast<double>(dy));
  return static_cast<uint8_t>(128 - TruncateOriginalHeadingValue(g_byteHeadingScale * angle));
}

int32_t CalculateOriginalPointHeading(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  double dx = static_cast<double>(static_cast<int64_t>(x2) - x1);
  double dy = static_cast<double>(static_cast<int64_t>(y1) - y2);
  return 128 - TruncateOriginalHeadingValue(g_headingRadiansScale * (g_headingWheelSteps * std::atan2(dx, dy)));
}

int32_t CalculateOriginalPointDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  uint32_t ax = AbsoluteDifference(x1, x2);
  uint32_t ay = AbsoluteDifference(y1, y2);
  uint64_t sum = static_cast<uint64_t>(ax) * ax + static_cast<uint64_t>(ay) * ay;
  return TruncateOriginalHeadingValue(std::sqrt(static_cast<double>(sum)));
}

uint8_t OriginalByteHeadingDistance(uint8_t a, uint8_t b) {
  auto d = static_cast<int8_t>(static_cast<uint8_t>(b - a));
  return static_cast<uint8_t>(d < 0 ? -d : d);
}

uint32_t StepOriginalCyclicDirection(uint32_t target, uint32_t current, uint32_t count) {
  uint32_t half = count / 2;
  bool up;
  if (target > half) up = current > half ? target > current : target - current <= half;
  else up = current <= half ? target >= current : current - target > half;
  if (up) return current + 1 >= count ? 0 : current + 1;
  return current == 0 ? count - 1 : current - 1;
}
