#include "ships/ship_update_links.h"

// No encounter assessment: fleets met on the map never stop the voyage.
uint32_t QueryOriginalShipRangeBehaviorOutcome(OriginalShip*) { return 0; }
// No encounter machine: nothing happens between fleets.
void UpdateOriginalShipEncounterPresentation(OriginalShip*) {}
// No battle frame: a ship in battle keeps its clocks as they are.
void UpdateOriginalBattleShipVisualState(OriginalShip*) {}

// No sailing view to hand over to: the map's transition waits.
void UpdateOriginalCaribbeanMapSailingTransition(void*) {}
// The sailing, battle and victory views do not exist yet: nothing loads.
void InitializeSailingView(void*) {}
void InitializeBattleScreenView(void*) {}
void InitializeOriginalVictoryView(void*) {}
