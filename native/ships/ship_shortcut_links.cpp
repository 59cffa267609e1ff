#include "ships/ship_shortcut_links.h"

// No sector geometry yet: no point is in a sector.
uint32_t QueryOriginalPointInHeadingSector(int32_t, int32_t, int32_t, uint8_t, uint32_t, int32_t, int32_t) {
  return 2147483647u;
}
