#include "ships/ship_pending.h"

// Encounter assessment: no ship is rated hostile yet.
uint32_t CountOriginalNearbyHostileFleetShips(OriginalShip*, uint32_t) { return 0; }
// Encounter groups: no ship is in a group yet.
void DetachOriginalShipEncounterGroup(OriginalShip*) {}
// Surrender and sinking: no ship strikes yet.
void ApplyOriginalShipFlag40Transition(OriginalShip*) {}
// Ship motion: without damage tables every ship sails in the full band.
void SelectOriginalShipSpeedBand(OriginalShip* ship, uint32_t) {
  if (ship != nullptr) ship->speedBand = 100;
}
// Battle screen: the right-hand list does not exist yet.
OriginalUiRoot* OriginalRightHandInfoRoot() { return nullptr; }
