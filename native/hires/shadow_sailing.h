// The sailing cells' pass-through wrapper: with the overlay off it calls
// the game's own base rasteriser unchanged.
#pragma once

void ShadowRasterizeSailingTerrainCellBase();
