// First version: changes nothing until the ship stores are complete.
#include "ships/ship_tick_links.h"

// The captain's attributes and the flagship's score come with the ships.
void RefreshOriginalShipField47c(OriginalShip*) {}
