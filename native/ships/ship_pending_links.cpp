#include "ships/ship_pending_links.h"

// Encounter assessment: no ship is rated hostile yet.
uint32_t CountOriginalNearbyHostileFleetShips(OriginalShip*, uint32_t) { return 0; }
// Encounter groups: no ship is in a group yet.
void DetachOriginalShipEncounterGroup(OriginalShip*) {}
// Encounter assessment: no fleet is marked yet.
void MarkOriginalFleetStateFlags(OriginalShip*, uint32_t, uint32_t) {}
// Fire and smoke: nothing burns yet.
void UpdateOriginalShipAttachmentProduction(OriginalShip*) {}
// Battle screen: the right-hand list does not exist yet.
OriginalUiRoot* OriginalRightHandInfoRoot() { return nullptr; }
