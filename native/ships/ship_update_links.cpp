#include "ships/ship_update_links.h"

// No encounter assessment: fleets met on the map never stop the voyage.
uint32_t QueryOriginalShipRangeBehaviorOutcome(OriginalShip*) { return 0; }
// No encounter machine: nothing happens between fleets.
void UpdateOriginalShipEncounterPresentation(OriginalShip*) {}
// No battle frame: a ship in battle keeps its clocks as they are.
void UpdateOriginalBattleShipVisualState(OriginalShip*) {}

// The victory view does not exist yet: nothing loads.
void InitializeOriginalVictoryView(void*) {}
