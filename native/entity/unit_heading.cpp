#include "entity/unit_heading.h"

#include <cmath>

uint32_t CalculateOriginalScaledHeading(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t n) {
  double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
  if (n == 0 || (dx == 0 && dy == 0)) return 0;
  double turns = std::atan2(dx, -dy) / (2 * M_PI);
  if (turns < 0) turns += 1;
  auto step = static_cast<uint32_t>(std::lround(turns * n));
  return step % n;
}
