// The battle view's step: keys and Tab, the world while the battle clock
// runs, the upper panel with the wind needle and what the pointer shows.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "screens/battle/battle_view.h"

// The needle's frames: entry 1 of g_shipOverlaySprites, one per step of 64.
constexpr uint16_t kWindNeedleEntry = 1;
constexpr uint8_t kWindNeedleSteps = 64;

// The view's update callback, once per simulation step.
void UpdateBattleScreenView(void* unused);
// Date, wind, fame, infamy, hoard and the wind needle.
void UpdateOriginalBattleUpperPanel();
// The tooltip or the ShipInfo panel for what lies under the pointer.
void UpdateOriginalBattlePointerInfo();
// The tooltip's text for a land unit (empty for none), at most size bytes.
void FormatOriginalBattleUnitLabel(const OriginalUnit* unit, char* text, uint32_t size);
