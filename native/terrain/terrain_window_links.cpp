#include "terrain/terrain_window_links.h"

DDSURFACEDESC2 g_terrainSourceDesc;

int WorldToTerrainCache(int32_t, int32_t, int32_t*, int32_t*, int) { return 0; }

uint8_t ClassifyOriginalTerrainPixel(uint8_t pixel) { return static_cast<uint8_t>(pixel >> 3); }
