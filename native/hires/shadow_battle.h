// The battle viewport's pass-through wrappers: with the overlay off they
// call the game's own renderers unchanged.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

struct OriginalTerrainRecord;

void ShadowRenderBattleViewport(const RECT* viewport);
// One strip row of the battle terrain with its 32-byte work step.
void ShadowRenderOriginalTerrainStrip(OriginalTerrainRecord* row, uint8_t* work);
