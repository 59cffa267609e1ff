// What a building's turned polygons give it beyond the surface: its spots,
// centre and anchor, and the wall extents of the painter's order.
#include <algorithm>

#include "entity/entity.h"
#include "shell/image_vars.h"
#include "town/town_surface.h"

namespace {

constexpr int32_t kDetailUnit = 16;

// The middle of two world values: the larger less half their distance.
int32_t Between(int32_t a, int32_t b) {
  int32_t low = std::min(a, b), high = std::max(a, b);
  return high - (high - low) / 2;
}

}  // namespace

void ExtractOriginalTownObjectFeaturePositions(OriginalBuilding* b, int32_t placeX, int32_t placeY) {
  const MapBitsChunk* chunk = TownSurfaceOutline(b->kind, b->nation);
  if (chunk == nullptr || g_sinCosineTable == nullptr) return;
  uint8_t heading = SelectOriginalTownPolygonHeading(b);
  const auto* polygons = static_cast<const MapBitsPolygon*>(chunk->polygons);
  int32_t spot = 0;
  for (int32_t i = 0; i < chunk->polygonCount; ++i) {
    uint16_t kind = polygons[i].colourIndex;
    bool isSpot = kind == kTownSpotPolygon;
    const TownSurfacePoint* source = TownSurfacePolygonPoints(polygons[i]);
    if ((isSpot || kind == kTownCentrePolygon || kind == kTownAnchorPolygon) && source != nullptr &&
        polygons[i].pointCount >= 3) {
      TownSurfacePoint c0 = CentreTownSurfacePoint(source[0], chunk, 0), c2 = CentreTownSurfacePoint(source[2], chunk, 0);
      TownSurfacePoint p0 = TurnTownSurfacePoint(c0.x, c0.y, heading), p2 = TurnTownSurfacePoint(c2.x, c2.y, heading);
      TownSurfacePoint m{Between(kDetailUnit * p0.x + placeX, kDetailUnit * p2.x + placeX),
                         Between(kDetailUnit * p0.y + placeY, kDetailUnit * p2.y + placeY)};
      if (kind == kTownCentrePolygon) {
        b->centreX = m.x, b->centreY = m.y;
      } else if (kind == kTownAnchorPolygon) {
        b->anchorX = m.x, b->anchorY = m.y;
      } else if (spot < b->spotCount && b->spotPoints != nullptr) {
        auto* words = static_cast<int32_t*>(b->spotPoints) + 3 * spot;
        words[0] = m.x, words[1] = m.y;
      }
    }
    spot += isSpot;
  }
}

void UpdateOriginalBuildingPolygonExtents(OriginalBuilding* b) {
  const MapBitsChunk* chunk = TownSurfaceOutline(b->kind, b->header.allegiance);
  if (chunk == nullptr || g_sinCosineTable == nullptr) return;
  uint8_t heading = SelectOriginalTownPolygonHeading(b);
  const auto* polygons = static_cast<const MapBitsPolygon*>(chunk->polygons);
  bool found = false;
  TownSurfacePoint left{}, right{};
  for (int32_t i = 0; i < chunk->polygonCount; ++i) {
    const TownSurfacePoint* source = TownSurfacePolygonPoints(polygons[i]);
    if (polygons[i].colourIndex != kTownWallPolygon || source == nullptr) continue;
    for (int32_t p = 0; p < polygons[i].pointCount; ++p) {
      TownSurfacePoint c = CentreTownSurfacePoint(source[p], chunk, 0);
      TownSurfacePoint t = TurnTownSurfacePoint(c.x, c.y, heading);
      if (!found) {
        left = right = t, found = true;
        continue;
      }
      if (t.x < left.x || (t.x == left.x && t.y > left.y)) left = t;
      if (t.x > right.x || (t.x == right.x && t.y > right.y)) right = t;
    }
  }
  if (!found) return;
  int32_t x = EntityX(&b->header), y = EntityY(&b->header);
  b->extentLeftX = x + kDetailUnit * left.x, b->extentLeftY = y + kDetailUnit * left.y;
  b->extentRightX = x + kDetailUnit * right.x, b->extentRightY = y + kDetailUnit * right.y;
  b->extentMinY = std::min(b->extentLeftY, b->extentRightY);
  b->extentMaxY = std::max(b->extentLeftY, b->extentRightY);
}
