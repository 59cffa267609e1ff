// First versions: each changes nothing until the full ships are built.
#include "ships/ship_tick_links.h"

#include "entity/spawn.h"

// The arriving ship at the town's world point: the arrival slots, the
// departure and the destination come with the ships' routes.
OriginalShip* SpawnOriginalArrivingShip(uint32_t town) { return AssembleOriginalArrivingTownShip(town); }
// The captain's attributes and the flagship's score come with the ships.
void RefreshOriginalShipField47c(OriginalShip*) {}
// Masts and sides keep no condition yet.
void ResetOriginalShipMarkerVisualConditions(OriginalShip*) {}
void ResetOriginalShipSideVisualConditions(OriginalShip*) {}
