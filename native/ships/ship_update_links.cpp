#include "ships/ship_update_links.h"

// No encounter assessment: fleets met on the map never stop the voyage.
uint32_t QueryOriginalShipRangeBehaviorOutcome(OriginalShip*) { return 0; }
// No encounter machine: nothing happens between fleets.
void UpdateOriginalShipEncounterPresentation(OriginalShip*) {}

// The battle and victory views do not exist yet: nothing loads.
void InitializeBattleScreenView(void*) {}
void InitializeOriginalVictoryView(void*) {}
