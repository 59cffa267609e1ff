// The battle viewport's pass-through wrappers: with the overlay off they
// call the game's own renderers unchanged.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

void ShadowRenderBattleViewport(const RECT* viewport);
// One strip of the battle terrain, from the strip globals as they stand.
void ShadowRenderOriginalTerrainStrip();
