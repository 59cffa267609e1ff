#include "ships/ship_update_links.h"

// No encounter machine: nothing happens between fleets.
void UpdateOriginalShipEncounterPresentation(OriginalShip*) {}
// No battle frame: a ship in battle keeps its clocks as they are.
void UpdateOriginalBattleShipVisualState(OriginalShip*) {}

// The battle and victory views do not exist yet: nothing loads.
void InitializeBattleScreenView(void*) {}
void InitializeOriginalVictoryView(void*) {}
