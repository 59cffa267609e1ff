#include "shell/world_grid_links.h"

// First version: no grid bitmap is loaded yet, so there is no bit to set.
void SetOriginalWorldMapGridBit(int32_t, int32_t) {}
