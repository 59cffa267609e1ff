// What the entity system asks of the terrain: the battle mesh record under a
// world point and its height, the terrain class, the cache rebuild around
// the camera and the strip renderer of the battle viewport.
#pragma once

#include <cstdint>

#include "terrain/terrain_source.h"

// A cell of the battle terrain mesh (1024 x 1024 world units): links to the
// next record of its row and of its column, the corner heights (upper left,
// upper right, lower left, lower right; 8.8 fixed point, screen pixels) and
// the split flags (bit 1 the falling diagonal, bit 2 the rising one).
struct OriginalTerrainRecord {
  OriginalTerrainRecord* nextInRow;
  OriginalTerrainRecord* nextInColumn;
  int32_t heights[4];
  uint32_t splitFlags;
};

// The mesh record of the cell holding the point; null outside the cached
// area (always, until the terrain exists).
OriginalTerrainRecord* OriginalTerrainRecordAt_00479590(int32_t x, int32_t y);
// The terrain height in screen pixels at the point, over the record's
// triangles.
int32_t OriginalTerrainOffsetAt_00476b70(const OriginalTerrainRecord* record, int32_t x, int32_t y);
// Rebuilds the sailing or battle caches around the camera origin.
void UpdateWorldViewCaches(int force);

// The mesh lookup behind OriginalTerrainRecordAt_00479590; tests may stand
// in a mesh of their own.
using OriginalTerrainRecordLookup = OriginalTerrainRecord* (*)(int32_t x, int32_t y);
extern OriginalTerrainRecordLookup g_terrainRecordLookup;

// Renders one strip row of the battle terrain into g_drawSurfaceDesc at
// g_terrainStripX, g_terrainStripYFixed8, with its 32-byte work step;
// tests may stand in a renderer of their own.
using OriginalTerrainStripRenderer = void (*)(OriginalTerrainRecord* row, uint8_t* work);
extern OriginalTerrainStripRenderer g_terrainStripRenderer;
void RenderOriginalTerrainStrip(OriginalTerrainRecord* row, uint8_t* work);
