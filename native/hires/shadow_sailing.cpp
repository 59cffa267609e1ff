#include "hires/shadow_sailing.h"

#include "terrain/sailing_cells.h"

void ShadowRasterizeSailingTerrainCellBase() { RasterizeSailingTerrainCellBase(); }
