// Choosing a sailing cell's tile from its ring, and its corner shades.
#include <array>

#include "runtime/random.h"
#include "terrain/image_vars.h"
#include "terrain/sailing_cells.h"

namespace {

struct Offset {
  int32_t dx, dy;
};

constexpr Offset kRing[kSailingRingLength] = {{11, 2}, {11, 6}, {11, 9}, {10, 12}, {6, 12}, {4, 9}, {4, 6}, {4, 2}};

// The eight pixels each corner shade is taken from: two of the ring, then
// six beyond the cell. Computed in this order: ne, se, sw, nw.
struct CornerSamples {
  int32_t corner;
  Offset pixels[8];
};
constexpr CornerSamples kCornerSamples[4] = {
    {kCornerNE, {{11, 2}, {11, 6}, {11, -7}, {10, -4}, {22, -4}, {20, -7}, {20, 6}, {20, 2}}},
    {kCornerSE, {{11, 9}, {10, 12}, {22, 12}, {20, 9}, {20, 22}, {20, 18}, {11, 18}, {11, 22}}},
    {kCornerSW, {{6, 12}, {4, 9}, {4, 18}, {-5, 18}, {-5, 22}, {4, 22}, {-5, 9}, {-6, 12}}},
    {kCornerNW, {{4, 2}, {4, 6}, {-5, 2}, {-5, 6}, {-5, -7}, {4, -7}, {-6, -4}, {6, -4}}},
};

// The atlas tries in order (values 2 or 3, the values, the atlas); the
// first success wins.
struct AtlasTry {
  int32_t values;
  uint8_t first, second, third;
  int32_t atlas;
};
constexpr AtlasTry kTries[] = {
    {3, 65, 41, 32, 21}, {3, 64, 65, 32, 15}, {2, 88, 32, 0, 22}, {2, 89, 32, 0, 23},
    // Kept: the same pair again, for another atlas; it can never match
    // where the try before it failed.
    {2, 89, 32, 0, 24},
    {2, 41, 89, 0, 28}, {2, 88, 65, 0, 29}, {2, 64, 32, 0, 15}, {2, 65, 32, 0, 17}, {2, 41, 32, 0, 19},
    {2, 41, 64, 0, 21}, {2, 41, 65, 0, 21},
};
// Kept: tries made after the random fallback has chosen a tile, so they
// never take effect.
constexpr AtlasTry kLateTries[] = {{2, 105, 32, 0, 25}, {2, 105, 0, 0, 26}, {2, 89, 105, 0, 27}};
constexpr int32_t kFallbackAtlas = 15;

uint8_t Pixel(const DDSURFACEDESC2* source, int32_t x, int32_t y, Offset at) {
  return static_cast<const uint8_t*>(source->lpSurface)[(y + at.dy) * source->lPitch + x + at.dx];
}

bool IsWater(uint8_t pixel) { return pixel < kSailingWaterBelow; }

void SetCornerShades(const DDSURFACEDESC2* source, int32_t x, int32_t y) {
  for (const CornerSamples& corner : kCornerSamples) {
    int32_t sum = 0;
    for (Offset at : corner.pixels) {
      uint8_t pixel = Pixel(source, x, y, at);
      sum += IsWater(pixel) ? (pixel >> 3) & 7 : 4;
    }
    g_sailingCellShades[corner.corner] = g_terrainShorelineLevels[sum >> 3];
  }
}

// The rows of the two-value patterns by their Q positions (bit k set: ring
// position k + 1 holds Q); -1 for no pattern.
std::array<int8_t, 256> BuildTwoValueRows() {
  std::array<int8_t, 256> rows;
  rows.fill(-1);
  for (const SailingTwoValuePattern& pattern : kSailingTwoValuePatterns) {
    uint32_t mask = 0;
    for (int32_t k = 0; k < kSailingRingLength; ++k)
      if (pattern.letters[k] == 'Q') mask |= 1u << k;
    rows[mask] = static_cast<int8_t>(pattern.row);
  }
  return rows;
}

bool RandomColumnRow(int32_t row) { return row == 0 || row == 1 || row == 6 || row == 12 || row == 20 || row == 21; }

bool ThreeValueMatch(const uint8_t* ring, const char* letters, uint8_t g, uint8_t h, uint8_t i) {
  for (int32_t k = 0; k < kSailingRingLength; ++k) {
    char letter = letters[k];
    if (letter == '*') continue;
    uint8_t wanted = letter == 'G' ? g : letter == 'H' ? h : i;
    if (ring[k] != wanted) return false;
  }
  return true;
}

void Try(const uint8_t* ring, const AtlasTry& attempt, SailingTileChoice* tile) {
  if (attempt.values == 3)
    SelectSailingThreeCategoryAtlas(ring, attempt.first, attempt.second, attempt.third, tile, attempt.atlas);
  else
    SelectSailingTwoCategoryAtlas(ring, attempt.first, attempt.second, tile, attempt.atlas);
}

}  // namespace

void SelectSailingTwoCategoryAtlas(const uint8_t* ring, uint8_t p, uint8_t q, SailingTileChoice* tile,
                                   int32_t atlas) {
  if (tile->column != kSailingTileNone) return;
  static const std::array<int8_t, 256> kRows = BuildTwoValueRows();
  uint32_t mask = 0;
  for (int32_t k = 0; k < kSailingRingLength; ++k) {
    if (ring[k] == p) continue;
    if (ring[k] != q) return;
    mask |= 1u << k;
  }
  int32_t row = kRows[mask];
  if (row < 0 || (row == 0 && IsWater(p)) || (row == 1 && IsWater(q))) return;
  tile->column = RandomColumnRow(row) ? OriginalRand() % 3 + 1 : 1;
  tile->row = row;
  g_selectedTerrainAtlas = atlas;
}

void SelectSailingThreeCategoryAtlas(const uint8_t* ring, uint8_t g, uint8_t h, uint8_t i, SailingTileChoice* tile,
                                     int32_t atlas) {
  if (tile->column != kSailingTileNone) return;
  for (const SailingThreeValuePattern& pattern : kSailingThreeValuePatterns) {
    if (!ThreeValueMatch(ring, pattern.letters, g, h, i)) continue;
    tile->column = pattern.column;
    tile->row = pattern.row;
    g_selectedTerrainAtlas = atlas;
    return;
  }
}

bool SelectSailingTerrainCell(const DDSURFACEDESC2* source, SailingTileChoice* tile, int32_t x, int32_t y) {
  uint8_t ring[kSailingRingLength];
  int32_t water = 0;
  for (int32_t k = 0; k < kSailingRingLength; ++k) {
    ring[k] = Pixel(source, x, y, kRing[k]);
    water += IsWater(ring[k]);
  }
  if (water > 0) {
    if (water == kSailingRingLength) tile->column = kSailingTileAllWater;
    SetCornerShades(source, x, y);
    for (uint8_t& value : ring)
      if (IsWater(value)) value = kSailingRingWater;
  }
  for (const AtlasTry& attempt : kTries) Try(ring, attempt, tile);
  if (tile->column == kSailingTileNone) {
    tile->column = OriginalRand() % 3 + 1;
    tile->row = 0;
    g_selectedTerrainAtlas = kFallbackAtlas;
  }
  for (const AtlasTry& attempt : kLateTries) Try(ring, attempt, tile);
  return water > 0;
}
