// The sailing terrain's cell base that the pass-through calls, a first
// version until the sailing terrain cells exist.
#pragma once

// Draws the shaded water base of the current cell into the locked cache.
void RasterizeSailingTerrainCellBase();
