// The BattleScreen root's event handler: the buttons of the upper and lower
// panel, the overview map, the ticker and the viewport, where the player
// selects with the left button, orders with the right one and by a left
// click on open ground, and the pointer's shape follows what lies under it.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"

// The game shortcut handler sends a press of control 23 for its follow key.
void HandleBattleScreenEvent(OriginalControlEvent* event);

struct BattleTooltip {
  int32_t id;
  const char* text;
};
constexpr uint32_t kBattleTooltipCount = 9;
extern const BattleTooltip g_shipOrderTooltips[kBattleTooltipCount];
constexpr uint32_t kBattleReleaseLogLimit = 16;

// The cursor item for the pointer over the viewport.
uint32_t OriginalBattlePointerShape(const OriginalControlEvent* event);
// Internal to the handler's files: the viewport's events.
void PollOriginalBattleViewportPointer(OriginalControlEvent* event);
void PressOriginalBattleViewport(OriginalControlEvent* event);
void RightPressOriginalBattleViewport(OriginalControlEvent* event);
void ReleaseOriginalBattleViewport(OriginalControlEvent* event);
// Selects the ships and land units of the drag rectangle, unless an order
// panel has a target.
void SelectOriginalBattleDragRectangle();
