#include "ships/ship_store_links.h"

// No motion points are kept before ships move: nothing to rebuild.
void RefreshOriginalShipMotionGeometry(OriginalShip*) {}
