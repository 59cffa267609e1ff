// The overlay renderer's pass-through of the sailing terrain cell's base.
#pragma once

// Calls RasterizeSailingTerrainCellBase: the renderer is off.
void ShadowRasterizeSailingTerrainCellBase();
