#include "entity/heading.h"

uint8_t QuantizeOriginalHeading(uint8_t heading, uint8_t steps) {
  if (steps == 0) return 0;
  // Kept: the step is taken as a byte, so 256 / 1 gives step 0 (and half 0).
  uint8_t step = static_cast<uint8_t>(256 / steps);
  uint8_t half = static_cast<uint8_t>(step / 2);
  if (step == 0 || heading >= 256 - half || heading < half) return 0;
  return static_cast<uint8_t>((heading + half) / step);
}
