#include "world/wind_links.h"

#include "runtime/random.h"

// The whole roll, as small as its description.
bool OriginalRandomThreshold(uint32_t percent) {
  uint8_t chance = static_cast<uint8_t>(percent);
  if (chance >= 100) return true;
  if (chance == 0) return false;
  uint32_t draw;
  do draw = static_cast<uint32_t>(OriginalRand()) & 0x7f;
  while (draw > 100);
  return draw < chance;
}
