// The battle viewport's pass-through wrappers: with the overlay off they
// call the game's own renderers unchanged.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

struct OriginalControlNode;

void ShadowRenderBattleViewport(const RECT* viewport);
// One strip of the battle terrain, from the strip globals as they stand.
void ShadowRenderOriginalTerrainStrip();
// The battle overview map's draw callback (control 50).
void RenderBattleOverviewMap(OriginalControlNode* control, const RECT* clip, const RECT* rectangle);
