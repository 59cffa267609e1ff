#include "ships/ship_update_links.h"

// No encounter machine: nothing happens between fleets.
void UpdateOriginalShipEncounterPresentation(OriginalShip*) {}

// The victory view does not exist yet: nothing loads.
void InitializeOriginalVictoryView(void*) {}
