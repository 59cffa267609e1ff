#include "ships/ship_shortcut_links.h"

// No firing yet: the order is not carried out.
void RequestOriginalShipFiring(OriginalShip*, OriginalEntity*, uint32_t, int32_t, int32_t) {}

// No sector geometry yet: no point is in a sector.
uint32_t QueryOriginalPointInHeadingSector(int32_t, int32_t, int32_t, uint8_t, uint32_t, int32_t, int32_t) {
  return 2147483647u;
}
