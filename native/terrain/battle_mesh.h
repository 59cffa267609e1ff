// The battle terrain mesh: a ring-linked grid of nodes (1,024 world units
// square; 64 screen columns by 32 rows on flat ground) built from the
// battle source, the transposed work pixels that hold every node's shaded
// tile (one work row per screen column), the overview resources, and the
// stamping of class-12 entities into the work pixels.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"
#include "runtime/records.h"
#include "terrain/terrain_source.h"

// Heights are 8.8 fixed point screen rows, negative up; shades index the
// fade table's columns.
struct OriginalTerrainNode {
  OriginalTerrainNode* left;  // the rings wrap at the grid's edges
  OriginalTerrainNode* up;
  OriginalTerrainNode* right;
  OriginalTerrainNode* down;
  int32_t heightNW;
  int32_t heightNE;
  int32_t heightSW;
  int32_t heightSE;
  int32_t centreHeight;  // the corners' mean; the NW height on a wave node
  uint32_t flags;
  int32_t textureX;
  int32_t textureY;
  uint8_t* texturePixels;  // the tile's first row read (its last when mirrored)
  int32_t textureStride;
  uint8_t categoryA;
  uint8_t categoryB;
  uint8_t shadeNW;
  uint8_t shadeNE;
  uint8_t shadeSW;
  uint8_t shadeSE;
  int32_t edgeGradient;
  int32_t diagonalGradient;
};

constexpr uint32_t kTerrainSplitNESW = 1;  // tested first
constexpr uint32_t kTerrainSplitNWSE = 2;
constexpr uint32_t kTerrainMirrored = 4;
constexpr uint32_t kTerrainWaveNW = 0x400000;
constexpr uint32_t kTerrainWaveNE = 0x800000;
constexpr uint32_t kTerrainWaveSW = 0x1000000;
constexpr uint32_t kTerrainWaveSE = 0x2000000;

constexpr int32_t kTerrainGridColumns = 21;
constexpr int32_t kTerrainGridRows = 40;
constexpr int32_t kTerrainNodeUnits = 1024;
// The work pixels: 11 node columns of 64 work rows by 28 node rows of 32
// work columns.
constexpr int32_t kTerrainWorkWidth = 896;
constexpr int32_t kTerrainWorkHeight = 704;
constexpr int32_t kTerrainTileWidth = 32;
constexpr int32_t kTerrainTileRows = 64;
constexpr int32_t kTerrainDefaultTileY = 5504;
constexpr int32_t kTerrainEqualPairY = 5568;
constexpr int32_t kTerrainCategoryCount = 17;
constexpr int32_t kTerrainOverviewBrushCount = 17;

// The 25 samples of a node build: 0 N, 1 NE, 2 E, 3 SE, 4 S, 5 SW, 6 W,
// 7 NW, 8 centre, then the outer ring 9 to 24.
constexpr int32_t kTerrainSampleCount = 25;
enum TerrainSampleIndex : int32_t {
  kSampleN, kSampleNE, kSampleE, kSampleSE, kSampleS, kSampleSW, kSampleW, kSampleNW, kSampleCentre,
};

// Makes the node grid (width x height, rings linked), the work pixels, the
// cache palette, the two overview surfaces and the brushes; an existing
// cache is released first. Mended: when the grid or the work pixels cannot
// be had, what was made is given back and the cache stays empty.
void InitializeBattleTerrainCache(int32_t width, int32_t height);
// Gives back everything the cache made; harmless when there is none.
void ReleaseBattleTerrainCache();

// Rebuilds every field but the links from the source around pixel
// (sourceX, sourceY); answers the node.
OriginalTerrainNode* BuildOriginalTerrainNode(const DDSURFACEDESC2* source, OriginalTerrainNode* node,
                                              int32_t sourceX, int32_t sourceY);
int32_t MaximumOriginalTerrainCorner(int32_t a, int32_t b, int32_t c, int32_t d);
// Gives the inner 3 x 3 samples the largest corner level each of their 16
// lattice points has in any sample meeting there.
void ReconcileOriginalTerrainSamples(OriginalTerrainSample* samples);
// Tile (x, y) into out[0], out[1]: the pair's row in column x, or column 0
// and a random variant of first when the pair is of equal categories.
void SelectOriginalTerrainPairCoordinates(int32_t* out, uint8_t first, uint8_t second, int32_t x);
// Column 0 and a random variant row of the category.
void SelectOriginalTerrainCategoryCoordinates(int32_t* out, uint8_t category);

// Shades g_terrainStripNode's tile through the fade table into the block at
// (g_terrainCacheX, g_terrainCacheY) of the work pixels. Nothing without
// work pixels, a fade table or a readable tile.
void RasterizeOriginalTerrainCacheBlock();
// The work column and row of a world point, measured from the camera origin.
void WorldToTerrainWorkCoordinates(int32_t x, int32_t y, int32_t* column, int32_t* row);
// Draws the entity's current step into the work pixels, clipped to the
// rectangle (inclusive; null: all of them) and always to the work pixels.
void StampOriginalEntityIntoTerrain(OriginalEntity* entity, const RECT* clip);
// Stamps every entity of class 12.
void StampOriginalTerrainEntities(const RECT* clip);

// The texture's tile at (x, y), or null when the tile does not lie wholly
// inside the loaded texture.
const uint8_t* OriginalTerrainTileAt(int32_t x, int32_t y);
