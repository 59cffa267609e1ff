#include "hires/sailing_cell_links.h"

// No sailing terrain cells yet: there is no cache to draw into.
void RasterizeSailingTerrainCellBase() {}
