#include "ships/ship_shortcut_links.h"

// No firing yet: the order is not carried out.
void RequestOriginalShipFiring(OriginalShip*, OriginalEntity*, uint32_t, int32_t, int32_t) {}
