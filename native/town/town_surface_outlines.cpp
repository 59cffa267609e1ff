// The buildings' outline and wall polygons on the battle overview map.
#include <algorithm>

#include "entity/locked_draw.h"
#include "shell/image_vars.h"
#include "town/town_surface.h"

namespace {

constexpr uint32_t kOutlineColour = 156;
constexpr uint32_t kWallColour = 34;

}  // namespace

void DrawOriginalTownObjectPolygonOutlines(const OriginalBuilding* b, int32_t overviewX, int32_t overviewY,
                                           const DDSURFACEDESC2* buffer, const RECT* clip) {
  const MapBitsChunk* chunk = TownSurfaceOutline(b->kind, b->nation);
  if (chunk == nullptr || buffer == nullptr || g_sinCosineTable == nullptr) return;
  // Mended: a restored game can leave the scale below 16; one detail unit
  // per pixel is the finest the map draws.
  int32_t d = std::max(g_overviewScale / 16, 1);
  uint8_t heading = SelectOriginalTownPolygonHeading(b);
  const auto* polygons = static_cast<const MapBitsPolygon*>(chunk->polygons);
  for (int32_t i = 0; i < chunk->polygonCount; ++i) {
    uint16_t kind = polygons[i].colourIndex;
    const TownSurfacePoint* source = TownSurfacePolygonPoints(polygons[i]);
    if ((kind != kTownOutlinePolygon && kind != kTownWallPolygon) || source == nullptr) continue;
    uint32_t colour = kind == kTownOutlinePolygon ? kOutlineColour : kWallColour;
    auto at = [&](int32_t p) {
      TownSurfacePoint c = CentreTownSurfacePoint(source[p], chunk, 0);
      TownSurfacePoint t = TurnTownSurfacePoint(c.x, c.y, heading);
      return TownSurfacePoint{t.x / d + overviewX, t.y / d + overviewY};
    };
    int32_t count = polygons[i].pointCount;
    for (int32_t p = 0; p < count; ++p) {
      TownSurfacePoint from = at(p), to = at((p + 1) % count);
      DrawOriginalLockedLine(buffer, clip, from.x, from.y, to.x, to.y, colour);
    }
  }
}
