// First versions of the battle screen's root handler and of the services
// the game's shortcuts call; the battle screen's own replace them.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"
#include "platform/ddraw_types.h"

// The battle root's event handler (F sends a press of control 23). This
// version answers the activation (captions, the adviser picture, the
// viewport's drawing, the wind needle, the follow button) and the releases
// of the three leave buttons, which open the shared leaving confirmation.
void HandleBattleScreenEvent(OriginalControlEvent* event);
// Selects the battle units of a landing group kind and centres on the next.
void CycleOriginalBattleUnitsByField324(uint32_t groupKind);
// The viewport's draw callback: the battle world, without its overlay yet.
void RenderBattleViewportOverlay(OriginalControlNode* control, const RECT* clip, const RECT* rectangle);
