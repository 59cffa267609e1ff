#include "ships/ship_update_links.h"

// No encounter assessment: fleets met on the map never stop the voyage.
uint32_t QueryOriginalShipRangeBehaviorOutcome(OriginalShip*) { return 0; }
// No battle frame: a ship in battle keeps its clocks as they are.
void UpdateOriginalBattleShipVisualState(OriginalShip*) {}

// The battle view does not exist yet: nothing loads.
void InitializeBattleScreenView(void*) {}
