// The battle source rebuild: the chunks around the window filled in, then
// class 9 marks wherever the ground steps by two levels or more.
#include <algorithm>
#include <cstdlib>

#include "terrain/image_vars.h"
#include "terrain/map_bits.h"
#include "terrain/terrain_source.h"

namespace {

constexpr int32_t kBlock = 4;

enum class Region { kNone, kLowerRight6, kBelowDiagonal6, kUpperRight10, kUpperLeft10, kAll };

bool Marked(Region region, int32_t c, int32_t r) {
  switch (region) {
    case Region::kLowerRight6: return c + r >= 4;
    case Region::kBelowDiagonal6: return r > c;
    case Region::kUpperRight10: return c >= r;
    case Region::kUpperLeft10: return c + r <= 3;
    case Region::kAll: return true;
    case Region::kNone: break;
  }
  return false;
}

// NE below NW.
Region FallingNorthEast(int32_t nw, int32_t ne, int32_t sw, int32_t se) {
  if (sw == nw) {
    if (se == nw) return nw - ne >= 2 ? Region::kUpperRight10 : Region::kNone;
    return se > nw || nw - se >= 2 ? Region::kAll : Region::kNone;
  }
  if (sw < nw) {
    if (se < nw) return nw - se >= 2 ? Region::kUpperLeft10 : Region::kNone;
    return Region::kAll;
  }
  if (se == nw) return sw - ne >= 2 ? Region::kAll : Region::kNone;
  return Region::kAll;
}

// NE above NW.
Region RisingNorthEast(int32_t nw, int32_t ne, int32_t sw, int32_t se) {
  if (sw == nw) {
    if (se == nw) return ne - nw >= 2 ? Region::kUpperRight10 : Region::kNone;
    return se < nw || se - nw >= 2 ? Region::kAll : Region::kNone;
  }
  if (sw < nw) {
    if (se == nw) return ne - sw >= 2 ? Region::kAll : Region::kNone;
    return Region::kAll;
  }
  if (se > nw) return se - nw >= 2 ? Region::kUpperLeft10 : Region::kNone;
  return Region::kAll;
}

Region CliffRegion(int32_t nw, int32_t ne, int32_t sw, int32_t se) {
  if (ne == nw) {
    if (sw == nw) return std::abs(se - nw) >= 2 ? Region::kLowerRight6 : Region::kNone;
    if (se == nw) return std::abs(sw - nw) >= 2 ? Region::kBelowDiagonal6 : Region::kNone;
    bool otherSide = (se > nw) != (sw > nw);
    return otherSide || std::abs(se - nw) >= 2 ? Region::kAll : Region::kNone;
  }
  return ne < nw ? FallingNorthEast(nw, ne, sw, se) : RisingNorthEast(nw, ne, sw, se);
}

// The block's corner levels: at each corner the highest of the four
// samples meeting there.
void BlockCorners(const DDSURFACEDESC2* source, int32_t x, int32_t y, int32_t* corners) {
  OriginalTerrainSample s[3][3];
  for (int32_t dy = 0; dy < 3; ++dy)
    for (int32_t dx = 0; dx < 3; ++dx)
      SampleOriginalTerrainSourceLowBits(source, &s[dy][dx], x + (dx - 1) * kBlock, y + (dy - 1) * kBlock);
  corners[kCornerNW] = std::max({s[0][0].corners[kCornerSE], s[0][1].corners[kCornerSW], s[1][0].corners[kCornerNE],
                                 s[1][1].corners[kCornerNW]});
  corners[kCornerNE] = std::max({s[0][1].corners[kCornerSE], s[0][2].corners[kCornerSW], s[1][1].corners[kCornerNE],
                                 s[1][2].corners[kCornerNW]});
  corners[kCornerSW] = std::max({s[1][0].corners[kCornerSE], s[1][1].corners[kCornerSW], s[2][0].corners[kCornerNE],
                                 s[2][1].corners[kCornerNW]});
  corners[kCornerSE] = std::max({s[1][1].corners[kCornerSE], s[1][2].corners[kCornerSW], s[2][1].corners[kCornerNE],
                                 s[2][2].corners[kCornerNW]});
}

void MarkBlock(const DDSURFACEDESC2* source, int32_t x, int32_t y) {
  int32_t corners[4];
  BlockCorners(source, x, y, corners);
  Region region = CliffRegion(corners[kCornerNW], corners[kCornerNE], corners[kCornerSW], corners[kCornerSE]);
  if (region == Region::kNone) return;
  OriginalTerrainSample own;
  SampleOriginalTerrainSourceLowBits(source, &own, x, y);
  auto mark = static_cast<uint8_t>(kTerrainCliffPixel + std::min(own.levels[kSampleLeft], own.levels[kSampleRight]));
  auto* bits = static_cast<uint8_t*>(source->lpSurface);
  for (int32_t r = 0; r < kBlock; ++r)
    for (int32_t c = 0; c < kBlock; ++c)
      if (Marked(region, c, r)) bits[(y + r) * source->lPitch + x + c] = mark;
}

}  // namespace

void MarkBattleTerrainCliffs(const DDSURFACEDESC2* description) {
  if (description == nullptr || description->lpSurface == nullptr || description->dwWidth < kBattleSourcePixels ||
      description->dwHeight < kBattleSourcePixels)
    return;
  // The outer ring of blocks keeps its pixels: every block needs all eight
  // neighbours.
  for (int32_t y = kBlock; y < kBattleSourcePixels - kBlock; y += kBlock)
    for (int32_t x = kBlock; x < kBattleSourcePixels - kBlock; x += kBlock) MarkBlock(description, x, y);
}

void RebuildBattleTerrainSourceSurface(int32_t clipLeft, int32_t clipTop, int32_t clipRight, int32_t clipBottom,
                                       int32_t windowLeft, int32_t windowTop) {
  const RECT clip = {clipLeft, clipTop, clipRight, clipBottom};
  if (RedrawOriginalTerrainSource(&clip, 1, windowLeft, windowTop, g_gdiBaseColors))
    MarkBattleTerrainCliffs(&g_terrainSourceDesc);
}
