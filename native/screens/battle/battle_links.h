// First versions of the battle screen's services that the game's shortcuts
// call; the battle screen replaces them.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"

// The battle root's event handler (F sends a press of control 23).
void HandleBattleScreenEvent(OriginalControlEvent* event);
// Selects the battle units of a landing group kind and centres on the next.
void CycleOriginalBattleUnitsByField324(uint32_t groupKind);
