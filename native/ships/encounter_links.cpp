#include "ships/encounter_links.h"

// No impact carriers yet: nothing explodes.
void EmitOriginalSecondaryImpacts(OriginalShip*) {}
// No firing yet: the shot kind stays as it is.
bool SelectOriginalShipStatusMode(OriginalShip*, uint8_t) { return false; }
