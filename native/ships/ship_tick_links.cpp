// First versions: each changes nothing until the full ships are built.
#include "ships/ship_tick_links.h"

// The captain's attributes and the flagship's score come with the ships.
void RefreshOriginalShipField47c(OriginalShip*) {}
// Masts and sides keep no condition yet.
void ResetOriginalShipMarkerVisualConditions(OriginalShip*) {}
void ResetOriginalShipSideVisualConditions(OriginalShip*) {}
