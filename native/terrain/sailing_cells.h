// The sailing view's terrain cells. The 592 x 592 cache surface holds
// 37 x 37 cells of 16 x 16 pixels, each composed from the 1,200 x 1,200
// sailing source: a ring of eight source pixels picks one transition tile
// from the 30 atlases, and where the ring shows water a base of the water
// texture, shaded through the fade table by four corner depths, goes under
// the tile.
//
// The ring around the reference point (x, y) (a cell's top-left source
// pixel plus 8 on each axis), clockwise from the upper right:
//   1 (x+11, y+2)  2 (x+11, y+6)  3 (x+11, y+9)  4 (x+10, y+12)
//   5 (x+6, y+12)  6 (x+4, y+9)   7 (x+4, y+6)   8 (x+4, y+2)
// A pattern spells the ring in that order, one letter a position.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

constexpr int32_t kSailingCellPixels = 16;
constexpr int32_t kSailingCacheCells = 37;
constexpr int32_t kSailingCachePixels = kSailingCacheCells * kSailingCellPixels;
constexpr int32_t kTerrainAtlasCount = 30;
constexpr int32_t kSailingRingLength = 8;
// Source pixels below this are water (classes 12 to 16); in the ring they
// all read as kSailingRingWater once a base is needed.
constexpr uint8_t kSailingWaterBelow = 40;
constexpr uint8_t kSailingRingWater = 32;
// The water texture: rows of 128 pixels; a base reads the top 16 rows.
constexpr uint32_t kSailingWaterTextureWidth = 128;
constexpr uint32_t kSailingWaterTextureRows = 16;

// A tile of an atlas: 16 x 16 pixels at (16 x column, 16 x row).
constexpr int32_t kSailingTileNone = -1;
constexpr int32_t kSailingTileAllWater = -2;  // a base and no tile
struct SailingTileChoice {
  int32_t column;
  int32_t row;
};

// The transition patterns (sailing_cell_patterns.cpp): eight letters P or Q
// for the two-value atlases, G, H, I or * (any value) for the three-value
// ones.
constexpr int32_t kSailingTwoValuePatternCount = 60;
constexpr int32_t kSailingThreeValuePatternCount = 16;
struct SailingTwoValuePattern {
  int32_t row;
  char letters[kSailingRingLength + 1];
};
struct SailingThreeValuePattern {
  int32_t column;
  int32_t row;
  char letters[kSailingRingLength + 1];
};
extern const SailingTwoValuePattern kSailingTwoValuePatterns[kSailingTwoValuePatternCount];
extern const SailingThreeValuePattern kSailingThreeValuePatterns[kSailingThreeValuePatternCount];

// Composes the cell whose top-left source pixel is (sourceX, sourceY) into
// the cache at (cacheX, cacheY): the base under the cache lock when water
// is near, then the chosen tile with the atlas's colour key. Nothing
// without a locked source surface.
void ComposeSailingTerrainCell(ShimSurface* cache, int32_t sourceX, int32_t sourceY, int32_t cacheX, int32_t cacheY);
// Reads the ring around (x, y), writes the corner shades of a cell near
// water into g_sailingCellShades and the tile choice; true when the cell
// needs a base.
bool SelectSailingTerrainCell(const DDSURFACEDESC2* source, SailingTileChoice* tile, int32_t x, int32_t y);
// One atlas try: nothing when a tile is already chosen; on a match the
// tile and g_selectedTerrainAtlas are set.
void SelectSailingThreeCategoryAtlas(const uint8_t* ring, uint8_t g, uint8_t h, uint8_t i, SailingTileChoice* tile,
                                     int32_t atlas);
void SelectSailingTwoCategoryAtlas(const uint8_t* ring, uint8_t p, uint8_t q, SailingTileChoice* tile,
                                   int32_t atlas);
// The shaded water base of the current cell into the locked cache at
// (g_terrainCacheX, g_terrainCacheY); nothing without the water texture or
// the fade table.
void RasterizeSailingTerrainCellBase();
// Reloads the chunks around the window's top-left point and fills the
// sailing source in the sailing palette's colours, relocking it.
void RebuildSailingTerrainSourceSurface(int32_t clipLeft, int32_t clipTop, int32_t clipRight, int32_t clipBottom,
                                        int32_t windowLeft, int32_t windowTop);
