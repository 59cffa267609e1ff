#include "ships/ship_pending.h"

// Encounter assessment: no ship is rated hostile yet.
uint32_t CountOriginalNearbyHostileFleetShips(OriginalShip*, uint32_t) { return 0; }
// Encounter groups: no ship is in a group yet.
void DetachOriginalShipEncounterGroup(OriginalShip*) {}
// Surrender and sinking: no ship strikes yet.
void ApplyOriginalShipFlag40Transition(OriginalShip*) {}
// Ship object panels: none is opened yet.
void RestoreOriginalShipObjectUi(OriginalShip*, uint32_t, int) {}
// Boarding partners: no pair moves yet.
void UpdateOriginalShipPartnerMotion(OriginalShip*, OriginalShip*) {}
// Encounter assessment: no fleet is marked yet.
void MarkOriginalFleetStateFlags(OriginalShip*, uint32_t, uint32_t) {}
// Surrender and sinking: the ship stays afloat.
int UpdateShipSinkingState(OriginalEntity*) { return 1; }
// Battle screen: the right-hand list does not exist yet.
OriginalUiRoot* OriginalRightHandInfoRoot() { return nullptr; }
