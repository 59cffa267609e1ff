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

// The actions on listed ship index: securing takes it into the fleet and
// off the list; killing its crew leaves it listed; sinking takes its crew
// and marked goods into the record and releases it.
void SecureOriginalVictoryShip(int32_t index);
void KillOriginalVictoryShipCrew(OriginalPostBattleRecord* record, int32_t index);
void SinkOriginalVictoryShip(OriginalPostBattleRecord* record, int32_t index);
