// The sailing cells' pass-through wrapper: with the overlay off it calls
// the game's own base rasteriser unchanged.
#pragma once

void ShadowRasterizeSailingTerrainCellBase();

// Forgets the sea plane of a destroyed surface. First version: there is no
// plane yet, so nothing to forget.
void ShadowSeaSurfaceDestroyed(void* surface);
