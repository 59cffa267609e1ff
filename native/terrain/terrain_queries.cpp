#include "terrain/terrain_queries.h"

#include "terrain/image_vars.h"

OriginalTerrainStripRenderer g_terrainStripRenderer = nullptr;
OriginalTerrainRecordLookup g_terrainRecordLookup = nullptr;
