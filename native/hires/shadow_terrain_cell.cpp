#include "hires/shadow_terrain_cell.h"

#include "hires/sailing_cell_links.h"

void ShadowRasterizeSailingTerrainCellBase() { RasterizeSailingTerrainCellBase(); }
