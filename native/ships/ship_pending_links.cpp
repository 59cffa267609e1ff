#include "ships/ship_pending_links.h"

// Fire and smoke: nothing burns yet.
void UpdateOriginalShipAttachmentProduction(OriginalShip*) {}
// Battle screen: the right-hand list does not exist yet.
OriginalUiRoot* OriginalRightHandInfoRoot() { return nullptr; }
