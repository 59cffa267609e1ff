#include "ships/ship_pending.h"

// Surrender and sinking: no ship strikes yet.
void ApplyOriginalShipFlag40Transition(OriginalShip*) {}
// Ship object panels: none is opened yet.
void RestoreOriginalShipObjectUi(OriginalShip*, uint32_t, int) {}
// Boarding partners: no pair moves yet.
void UpdateOriginalShipPartnerMotion(OriginalShip*, OriginalShip*) {}
// Fire and smoke: nothing burns yet.
void UpdateOriginalShipAttachmentProduction(OriginalShip*) {}
// Surrender and sinking: the ship stays afloat.
int UpdateShipSinkingState(OriginalEntity*) { return 1; }
// Battle screen: the right-hand list does not exist yet.
OriginalUiRoot* OriginalRightHandInfoRoot() { return nullptr; }
