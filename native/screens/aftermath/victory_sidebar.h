// The victory screen's sidebar (window "RightSide", g_currentUiRoot): the
// land or sea layout on activation, the town tabs and the ship view, one
// ship or all, the three ship actions with their checks, the four ways off
// the screen and the log book; and the selection kept valid after ships
// leave the list. The actions on one ship are the sea-pillage panel's.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"
#include "runtime/records.h"

// A fleet holds at most this many ships.
constexpr uint32_t kVictoryFleetShips = 12;

void HandleOriginalVictorySidebar(OriginalControlEvent* event);
void RefreshOriginalVictoryShipSelection();

// The actions on listed ship index (victory_ship_actions.cpp): securing
// takes it into the fleet and off the list; killing its crew leaves it
// listed; sinking takes its crew and marked goods into the record and
// releases it. A negative or unlisted index does nothing.
void SecureOriginalVictoryShip(int32_t index);
void KillOriginalVictoryShipCrew(OriginalPostBattleRecord* record, int32_t index);
void SinkOriginalVictoryShip(OriginalPostBattleRecord* record, int32_t index);
// The sailors a ship needs to sail (0 for a type outside the tables).
uint32_t OriginalVictoryShipMinimumCrew(const OriginalShip* ship);
// The secure button of the view in force (the selected ship, or all):
// officers, sailors and room in the fleet checked first, a refusal told by
// its message; 1 when ships were secured.
int SecureOriginalVictoryShipsByView();
// Kill or sink (sink 1) the crews of the view in force into a fresh record
// shared out over the fleet; the slaughter movie after all crews were
// killed when asked; 0 when no ship is selected in the single view.
int ActOnOriginalVictoryCrews(int sink, int slaughterMovie);
