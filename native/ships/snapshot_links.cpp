// First versions while the ships do not spread their crews and guns.
#include "ships/snapshot_links.h"

// The ship-wide counts are all there is so far: nothing to rebuild.
void RefreshOriginalShipQuantity4dc(OriginalShip*) {}
void RefreshOriginalShipQuantity49c(OriginalShip*) {}
void RefreshOriginalShipQuantity498(OriginalShip*) {}
