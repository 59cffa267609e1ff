#include "entity/unit_heading.h"

#include <cmath>

#include "entity/image_vars.h"

uint32_t CalculateOriginalScaledHeading(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t steps) {
  int64_t dx = static_cast<int64_t>(x2) - x1;
  int64_t dy = static_cast<int64_t>(y1) - y2;
  if (dx == 0) return dy > 0 ? steps / 2 : 0;
  if (dy == 0) return dx < 0 ? steps / 4 : steps / 2 + steps / 4;
  double angle = std::atan2(static_cast<double>(dx), static_cast<double>(dy));
  return steps / 2 - static_cast<uint32_t>(TruncateOriginalHeadingValue(g_headingRadiansScale * (steps * angle)));
}
