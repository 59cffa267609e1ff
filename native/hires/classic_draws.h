// The game's own draws behind the overlay renderer's wrappers. The wrappers
// sit below the rooms that own these draws (the shell's cursor and movie
// picture, the terrain's viewport, strip and cell base, the battle screen's
// overview map), so the wiring registers them at start-up; an unregistered
// draw draws nothing.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

struct OriginalControlNode;

struct ShadowClassicDraws {
  void (*renderBattleViewport)(const RECT* viewport);
  void (*renderTerrainStrip)();
  void (*rasterizeSailingCellBase)();
  void (*drawSoftwareCursor)(ShimSurface* surface, uint8_t keepSaved);
  void (*bindQueuedMovieControl)(OriginalControlNode* control);
  void (*renderBattleOverviewMap)(OriginalControlNode* control, const RECT* clip, const RECT* rectangle);
};
void SetShadowClassicDraws(const ShadowClassicDraws& draws);
const ShadowClassicDraws& ShadowClassic();
