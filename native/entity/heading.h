// Byte headings turned into direction indices (sprite directions, compass
// points, the wind's quarters).
#pragma once

#include <cstdint>

// The direction 0 .. steps - 1 of a byte heading; direction 0 is centred on
// heading 0.
uint8_t QuantizeOriginalHeading(uint8_t heading, uint8_t steps);
