#include "entity/point_distance.h"

namespace {

// |a - b| of the 32-bit difference, as unsigned (the difference wraps).
uint32_t Span(int32_t a, int32_t b) {
  uint32_t difference = static_cast<uint32_t>(a) - static_cast<uint32_t>(b);
  return static_cast<int32_t>(difference) < 0 ? 0u - difference : difference;
}

}  // namespace

uint32_t ApproximatePointDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  uint32_t dx = Span(x1, x2), dy = Span(y1, y2);
  uint32_t longer = dx > dy ? dx : dy, shorter = dx > dy ? dy : dx;
  // Kept: the sum wraps in 32 bits before the halving.
  return (2 * longer + shorter) >> 1;
}
