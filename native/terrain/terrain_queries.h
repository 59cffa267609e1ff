// What the entity system asks of the terrain: the battle mesh node under a
// world point and its height, the terrain class and the strip renderer of
// the battle viewport (the cache rebuild around the camera: view_caches.h).
#pragma once

#include <cstdint>

#include "terrain/battle_mesh.h"
#include "terrain/terrain_source.h"
#include "terrain/terrain_strip.h"

// The mesh node whose square holds the point (west and north edges
// included); null outside the 21 x 40 window or without a mesh.
OriginalTerrainNode* OriginalTerrainRecordAt_00479590(int32_t x, int32_t y);
// The ground height in whole screen rows (negative up) at a point inside
// the node's square, over the node's triangles or bilinear.
int32_t OriginalTerrainOffsetAt_00476b70(const OriginalTerrainNode* node, int32_t x, int32_t y);
// The same at a world point; 0 where no node holds it.
int32_t OriginalTerrainOffsetAtWorld(int32_t x, int32_t y);

// Tests may stand in a mesh of their own: when set, the lookup answers
// through it in place of the battle mesh.
using OriginalTerrainRecordLookup = OriginalTerrainNode* (*)(int32_t x, int32_t y);
extern OriginalTerrainRecordLookup g_terrainRecordLookup;
