// Building one battle terrain node from the 25 samples around its source
// position: reconciled corner levels, shades, heights, the ridge raise of
// class 4, wave corners, the tile picker and the diagonal split.
#include <algorithm>

#include "runtime/random.h"
#include "terrain/battle_mesh.h"
#include "terrain/image_vars.h"
#include "terrain/terrain_pickers.h"
#include "terrain/terrain_source.h"

namespace {

constexpr int32_t kRidgeRaise = 0x3000;  // 48 rows
constexpr uint8_t kRidgeClass = 4;

// The sample grid: (dx, dy) in node steps of 4 source pixels, by array index.
constexpr int8_t kSampleSteps[kTerrainSampleCount][2] = {
    {0, -1},  {1, -1},  {1, 0},  {1, 1},   {0, 1},  {-1, 1},  {-1, 0},  {-1, -1}, {0, 0},
    {-1, -2}, {0, -2},  {1, -2}, {-2, -1}, {-2, 0}, {-2, 1},  {2, -1},  {2, 0},   {2, 1},
    {-1, 2},  {0, 2},   {1, 2},  {-2, -2}, {2, -2}, {-2, 2},  {2, 2},
};
// The inner samples in the order their shades draw random numbers.
constexpr int32_t kShadeOrder[9] = {kSampleNW, kSampleN, kSampleNE, kSampleW, kSampleCentre,
                                    kSampleE,  kSampleSW, kSampleS, kSampleSE};

// The sample index at grid step (dx, dy), -2 to 2 each.
int32_t SampleAt(int32_t dx, int32_t dy) {
  for (int32_t i = 0; i < kTerrainSampleCount; ++i)
    if (kSampleSteps[i][0] == dx && kSampleSteps[i][1] == dy) return i;
  return -1;
}

void ResetNode(OriginalTerrainNode* node) {
  node->heightNW = node->heightNE = node->heightSW = node->heightSE = node->centreHeight = 0;
  node->flags = 0;
  node->textureX = node->textureY = -1;
  node->categoryA = node->categoryB = 0;
  node->shadeNW = node->shadeNE = node->shadeSW = node->shadeSE = 0;
}

void SetHeights(OriginalTerrainNode* node, const OriginalTerrainSample& centre) {
  node->heightNW = -(centre.corners[kCornerNW] * 256);
  node->heightNE = -(centre.corners[kCornerNE] * 256);
  node->heightSW = -(centre.corners[kCornerSW] * 256);
  node->heightSE = -(centre.corners[kCornerSE] * 256);
  node->centreHeight = (node->heightNW + node->heightNE + node->heightSW + node->heightSE) >> 2;
}

bool IsRidge(uint8_t a, uint8_t b, uint8_t c) { return a == kRidgeClass && b == kRidgeClass && c == kRidgeClass; }
bool IsWave(uint8_t a, uint8_t b, uint8_t c) {
  return a >= kFirstWaterClass && b >= kFirstWaterClass && c >= kFirstWaterClass;
}

// The ridge raise or the wave marks of the top (north) or bottom corners:
// each corner looks at the centre's side, the diagonal sample's facing side
// and the diagonal sample's side toward the centre row.
void MarkCorners(OriginalTerrainNode* node, const OriginalTerrainSample* s, bool top) {
  const OriginalTerrainSample& c = s[kSampleCentre];
  const OriginalTerrainSample& west = s[top ? kSampleNW : kSampleSW];
  const OriginalTerrainSample& east = s[top ? kSampleNE : kSampleSE];
  int32_t facing = top ? kSampleBottom : kSampleTop;
  uint8_t a[3] = {c.classes[kSampleLeft], west.classes[kSampleRight], west.classes[facing]};
  uint8_t b[3] = {c.classes[kSampleRight], east.classes[kSampleLeft], east.classes[facing]};
  uint8_t side = c.classes[top ? kSampleTop : kSampleBottom];
  if (side == kRidgeClass) {
    if (IsRidge(a[0], a[1], a[2])) (top ? node->heightNW : node->heightSW) -= kRidgeRaise;
    if (IsRidge(b[0], b[1], b[2])) (top ? node->heightNE : node->heightSE) -= kRidgeRaise;
  } else if (side >= kFirstWaterClass) {
    if (IsWave(a[0], a[1], a[2])) {
      node->flags |= top ? kTerrainWaveNW : kTerrainWaveSW;
      if (top) node->centreHeight = node->heightNW;
    }
    if (IsWave(b[0], b[1], b[2])) node->flags |= top ? kTerrainWaveNE : kTerrainWaveSE;
  }
}

uint8_t MeanShade(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { return static_cast<uint8_t>((a + b + c + d) >> 2); }

void SetShades(OriginalTerrainNode* node, const OriginalTerrainSample* s) {
  const OriginalTerrainSample &n = s[kSampleN], &ne = s[kSampleNE], &e = s[kSampleE], &se = s[kSampleSE];
  const OriginalTerrainSample &so = s[kSampleS], &sw = s[kSampleSW], &w = s[kSampleW], &nw = s[kSampleNW];
  const uint8_t* c = s[kSampleCentre].shades;
  node->shadeNW = MeanShade(nw.shades[kCornerSE], w.shades[kCornerNE], n.shades[kCornerSW], c[kCornerNW]);
  node->shadeNE = MeanShade(ne.shades[kCornerSW], e.shades[kCornerNW], n.shades[kCornerSE], c[kCornerNE]);
  node->shadeSW = MeanShade(sw.shades[kCornerNE], w.shades[kCornerSE], so.shades[kCornerNW], c[kCornerSW]);
  node->shadeSE = MeanShade(se.shades[kCornerNW], e.shades[kCornerSW], so.shades[kCornerNE], c[kCornerSE]);
}

// The pickers see classes 10 and 12 to 16 as one.
void FoldInnerCategories(OriginalTerrainSample* samples) {
  for (int32_t i = 0; i <= kSampleCentre; ++i)
    for (uint8_t& category : samples[i].classes)
      if (category == 10 || (category >= 12 && category <= 16)) category = 12;
}

void PickTile(OriginalTerrainNode* node, OriginalTerrainSample* s) {
  const OriginalTerrainSample& c = s[kSampleCentre];
  int32_t nw = node->heightNW, ne = node->heightNE, sw = node->heightSW, se = node->heightSE;
  if (c.flags == kSampleFlagsLeftIsTop) {
    node->categoryA = c.classes[kSampleLeft], node->categoryB = c.classes[kSampleRight];
    FoldInnerCategories(s);
    SelectOriginalTerrainVariant00470580(node, s);
    if (nw != se && nw != sw && ne != se) node->flags |= kTerrainSplitNESW;
  } else if (c.flags == kSampleFlagsOther) {
    node->categoryA = c.classes[kSampleRight], node->categoryB = c.classes[kSampleLeft];
    FoldInnerCategories(s);
    SelectOriginalTerrainVariant00472860(node, s);
    if (sw != ne && nw != sw && ne != se) node->flags |= kTerrainSplitNWSE;
  } else {
    node->categoryA = node->categoryB = c.classes[kSampleLeft];
    FoldInnerCategories(s);
    SelectOriginalTerrainVariant00474b20(node, s);
  }
}

void SetSplit(OriginalTerrainNode* node) {
  int32_t nw = node->heightNW, ne = node->heightNE, sw = node->heightSW, se = node->heightSE;
  bool flatAcross = nw == ne && sw == se, flatDown = nw == sw && ne == se;
  if (!flatAcross && !flatDown) node->flags |= nw == se ? kTerrainSplitNWSE : kTerrainSplitNESW;
}

// Mended: a tile beyond the loaded texture is not read; the default tile
// stands in when it fits, else the node has no texels and its block keeps
// its bytes.
void SetTexture(OriginalTerrainNode* node) {
  if (node->textureX == -1 || node->textureY == -1) node->textureX = 0, node->textureY = kTerrainDefaultTileY;
  const uint8_t* tile = OriginalTerrainTileAt(node->textureX, node->textureY);
  if (tile == nullptr) {
    node->textureX = 0, node->textureY = kTerrainDefaultTileY;
    tile = OriginalTerrainTileAt(node->textureX, node->textureY);
  }
  bool mirrored = (node->flags & kTerrainMirrored) != 0;
  node->textureStride = mirrored ? -g_terrainTextureWidth : g_terrainTextureWidth;
  node->texturePixels = tile == nullptr ? nullptr
                        : const_cast<uint8_t*>(tile) + (mirrored ? (kTerrainTileRows - 1) * g_terrainTextureWidth : 0);
}

void SetGradients(OriginalTerrainNode* node) {
  node->edgeGradient = (node->shadeNE - node->shadeNW) * 8;
  node->diagonalGradient = (node->flags & kTerrainSplitNESW) != 0 ? (node->shadeNE - node->shadeSW) * 8
                                                                  : (node->shadeSE - node->shadeNW) * 8;
}

}  // namespace

int32_t MaximumOriginalTerrainCorner(int32_t a, int32_t b, int32_t c, int32_t d) {
  return std::max(std::max(a, b), std::max(c, d));
}

// Lattice point (px, py), -1 to 2 each, is the SE corner of the sample at
// (px - 1, py - 1), the SW of (px, py - 1), the NE of (px - 1, py) and the
// NW of (px, py).
void ReconcileOriginalTerrainSamples(OriginalTerrainSample* samples) {
  for (int32_t py = -1; py <= 2; ++py)
    for (int32_t px = -1; px <= 2; ++px) {
      int32_t at[4] = {SampleAt(px - 1, py - 1), SampleAt(px, py - 1), SampleAt(px - 1, py), SampleAt(px, py)};
      constexpr int32_t corner[4] = {kCornerSE, kCornerSW, kCornerNE, kCornerNW};
      int32_t level = MaximumOriginalTerrainCorner(samples[at[0]].corners[corner[0]], samples[at[1]].corners[corner[1]],
                                                   samples[at[2]].corners[corner[2]], samples[at[3]].corners[corner[3]]);
      for (int32_t k = 0; k < 4; ++k)
        if (at[k] <= kSampleCentre) samples[at[k]].corners[corner[k]] = level;
    }
}

// Mended: a category beyond the 17 of the tables (the class table also
// gives 32 and 64) would read past them; such a pair or variant chooses
// nothing.
void SelectOriginalTerrainPairCoordinates(int32_t* out, uint8_t first, uint8_t second, int32_t x) {
  if (first >= kTerrainCategoryCount || second >= kTerrainCategoryCount) return;
  int32_t y = g_terrainPairYCoordinates[first + kTerrainCategoryCount * second];
  if (y == kTerrainEqualPairY) {
    SelectOriginalTerrainCategoryCoordinates(out, first);
    return;
  }
  out[0] = x, out[1] = y;
}

void SelectOriginalTerrainCategoryCoordinates(int32_t* out, uint8_t category) {
  if (category >= kTerrainCategoryCount) return;
  auto count = static_cast<uint32_t>(g_terrainCategoryVariants[2 * category]);
  int32_t base = g_terrainCategoryVariants[2 * category + 1];
  out[0] = 0;
  out[1] = base + kTerrainTileRows * static_cast<int32_t>(static_cast<uint32_t>(OriginalRand()) % count);
}

OriginalTerrainNode* BuildOriginalTerrainNode(const DDSURFACEDESC2* source, OriginalTerrainNode* node,
                                              int32_t sourceX, int32_t sourceY) {
  OriginalTerrainSample samples[kTerrainSampleCount] = {};
  ResetNode(node);
  for (int32_t i = 0; i < kTerrainSampleCount; ++i)
    SampleOriginalTerrainSource(source, &samples[i], sourceX + 4 * kSampleSteps[i][0], sourceY + 4 * kSampleSteps[i][1]);
  ReconcileOriginalTerrainSamples(samples);
  for (int32_t i : kShadeOrder) SetOriginalTerrainSampleLevels(&samples[i]);
  SetHeights(node, samples[kSampleCentre]);
  MarkCorners(node, samples, true);
  MarkCorners(node, samples, false);
  SetShades(node, samples);
  PickTile(node, samples);
  SetSplit(node);
  SetTexture(node);
  SetGradients(node);
  return node;
}
