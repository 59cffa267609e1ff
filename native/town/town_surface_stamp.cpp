// Filling the objects' polygons into the town surface and erasing them.
#include <algorithm>
#include <climits>
#include <vector>

#include "gfx/display_context.h"
#include "shell/image_vars.h"
#include "terrain/image_vars.h"
#include "terrain/map_bits.h"
#include "town/image_vars.h"
#include "town/town_buildings.h"
#include "town/town_detail_vectors.h"
#include "town/town_scene.h"
#include "town/town_surface.h"
#include "town/unit_behaviour_links.h"

namespace {

constexpr int32_t kDetailUnit = 16;     // world units per building detail unit
constexpr int32_t kBuildingDivisor = 8;  // surface pixels per building detail unit, inverted
constexpr int32_t kDecorationDivisor = 16;
constexpr int32_t kSpotDrop = 8;
constexpr uint32_t kSurfaceCell = 128;
constexpr uint32_t kColourCount = 256;

int32_t SpotDrop(const MapBitsPolygon& polygon) { return polygon.colourIndex == kTownSpotPolygon ? kSpotDrop : 0; }

bool KeepsBounds(uint16_t kind) {
  return kind == kTownSpotPolygon || kind == kTownWallPolygon || kind == kTownCentrePolygon ||
         kind == kTownAnchorPolygon;
}

struct Bounds {
  int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
  void Take(TownSurfacePoint p) {
    left = std::min(left, p.x), top = std::min(top, p.y), right = std::max(right, p.x), bottom = std::max(bottom, p.y);
  }
  bool Empty() const { return left > right; }
};

// The middle of the bounds around the place, in world units.
TownSurfacePoint Middle(const Bounds& b, int32_t placeX, int32_t placeY) {
  return {placeX + kDetailUnit * b.left + kDetailUnit * ((b.right - b.left) / 2),
          placeY + kDetailUnit * b.top + kDetailUnit * ((b.bottom - b.top) / 2)};
}

void FillSurfacePolygon(ShimSurface* surface, COLORREF colour, const std::vector<POINT>& points) {
  EnterOriginalSurfaceLock();
  HDC dc = nullptr;
  if (surface->table->GetDC(surface, &dc) == S_OK && dc != nullptr) {
    HPEN pen = CreatePen(PS_SOLID, 0, colour);
    HBRUSH brush = CreateSolidBrush(colour);
    void* oldPen = SelectObject(dc, pen);
    void* oldBrush = SelectObject(dc, brush);
    Polygon(dc, points.data(), static_cast<int>(points.size()));
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
    surface->table->ReleaseDC(surface, dc);
  }
  LeaveOriginalSurfaceLock();
}

void FillClassPolygon(ShimSurface* surface, uint16_t kind, const std::vector<POINT>& points) {
  if (kind == kTownNonePolygon || kind >= kColourCount) return;
  FillSurfacePolygon(surface, g_gdiBaseColors[kind], points);
}

// Records what a kept polygon gives the building.
void TakeFeature(OriginalBuilding* b, uint16_t kind, const Bounds& bounds, int32_t spot, int32_t placeX,
                 int32_t placeY) {
  TownSurfacePoint m = Middle(bounds, placeX, placeY);
  if (kind == kTownSpotPolygon) {
    if (spot < b->spotCount && b->spotPoints != nullptr) {
      auto* words = static_cast<int32_t*>(b->spotPoints) + 3 * spot;
      words[0] = m.x, words[1] = m.y;
    }
  } else if (kind == kTownWallPolygon) {
    int32_t x = EntityX(&b->header), y = EntityY(&b->header);
    b->boxLeft = x + kDetailUnit * bounds.left, b->boxTop = y + kDetailUnit * bounds.top;
    b->boxRight = x + kDetailUnit * bounds.right, b->boxBottom = y + kDetailUnit * bounds.bottom;
  } else if (kind == kTownCentrePolygon) {
    b->centreX = m.x, b->centreY = m.y;
  } else if (kind == kTownAnchorPolygon) {
    b->anchorX = m.x, b->anchorY = m.y;
  }
}

// Every polygon with points, each point centred (spots 8 lower) and placed
// on the surface, then filled.
template <typename Place, typename Fill>
void FillPlacedPolygons(const MapBitsChunk* chunk, Place place, Fill fill) {
  const auto* polygons = static_cast<const MapBitsPolygon*>(chunk->polygons);
  std::vector<POINT> points;
  for (int32_t i = 0; i < chunk->polygonCount; ++i) {
    const TownSurfacePoint* source = TownSurfacePolygonPoints(polygons[i]);
    if (source == nullptr) continue;
    points.clear();
    for (int32_t p = 0; p < polygons[i].pointCount; ++p)
      points.push_back(place(CentreTownSurfacePoint(source[p], chunk, SpotDrop(polygons[i]))));
    fill(polygons[i], points);
  }
}

}  // namespace

const MapBitsChunk* TownSurfaceOutline(int32_t kind, uint32_t slot) {
  if (kind < 0 || static_cast<uint32_t>(kind) >= kTownDetailKindCount || slot >= kTownDetailVariantCount) return nullptr;
  const MapBitsChunk* chunk = OriginalTownDetailVector(static_cast<uint32_t>(kind), slot);
  return chunk->polygons != nullptr && chunk->polygonCount > 0 ? chunk : nullptr;
}

const TownSurfacePoint* TownSurfacePolygonPoints(const MapBitsPolygon& polygon) {
  if (polygon.sourcePoints == nullptr || polygon.pointCount <= 0 || polygon.pointCount > kMapBitsDrawLimit)
    return nullptr;
  return static_cast<const TownSurfacePoint*>(polygon.sourcePoints);
}

TownSurfacePoint CentreTownSurfacePoint(TownSurfacePoint point, const MapBitsChunk* chunk, int32_t drop) {
  auto cx = static_cast<uint32_t>(chunk->bounds[2] / 2), cy = static_cast<uint32_t>(chunk->bounds[3] / 2);
  return {static_cast<int32_t>(static_cast<uint32_t>(point.x) - cx),
          static_cast<int32_t>(static_cast<uint32_t>(point.y) - cy + static_cast<uint32_t>(drop))};
}

TownSurfacePoint TurnTownSurfacePoint(int32_t x, int32_t y, uint8_t heading) {
  // h + 64 <= 319: the start-up's table always holds that many entries.
  uint32_t s = static_cast<uint32_t>(g_sinCosineTable[heading]);
  uint32_t c = static_cast<uint32_t>(g_sinCosineTable[heading + 64]);
  auto ux = static_cast<uint32_t>(x), uy = static_cast<uint32_t>(y);
  return {static_cast<int32_t>(c * ux - s * uy) >> 15, static_cast<int32_t>(c * uy + s * ux) >> 15};
}

uint8_t SelectOriginalTownPolygonHeading(const OriginalBuilding* building) {
  int32_t kind = building->kind;
  if (IsOriginalBuildingFourWayKind(kind)) {
    double turned = building->angle * 180.0 * (1.0 / 3.14159265358979323846);
    auto degrees = static_cast<float>(turned);
    // Mended: an angle outside int's range reads as "any other value".
    if (!(degrees > -2147483648.0F && degrees < 2147483648.0F)) return 255;
    switch (static_cast<int32_t>(degrees)) {
      case -270: return 64;
      case -180: return 128;
      case -90: return 192;
      default: return 255;
    }
  }
  if (kind >= 162 && kind <= 177) return 0;
  static constexpr uint8_t kHeadings[8] = {0, 223, 192, 159, 128, 95, 64, 31};
  int32_t index = building->headingIndex;
  return index >= 0 && index < 8 ? kHeadings[index] : 255;
}

void StampOriginalTownObjectPolygons(ShimSurface* surface, OriginalBuilding* b, int32_t placeX, int32_t placeY) {
  const MapBitsChunk* chunk = TownSurfaceOutline(b->kind, b->nation);
  if (surface == nullptr || chunk == nullptr || g_sinCosineTable == nullptr) return;
  uint8_t heading = SelectOriginalTownPolygonHeading(b);
  auto ox = static_cast<int32_t>(static_cast<uint32_t>(placeX) / kSurfaceCell -
                                 static_cast<uint32_t>(g_townDrawOriginX) / kSurfaceCell);
  auto oy = static_cast<int32_t>(static_cast<uint32_t>(placeY) / kSurfaceCell -
                                 static_cast<uint32_t>(g_townDrawOriginY) / kSurfaceCell);
  int32_t spot = 0;
  const auto* polygons = static_cast<const MapBitsPolygon*>(chunk->polygons);
  std::vector<POINT> points;
  for (int32_t i = 0; i < chunk->polygonCount; ++i) {
    const MapBitsPolygon& polygon = polygons[i];
    uint16_t kind = polygon.colourIndex;
    const TownSurfacePoint* source = TownSurfacePolygonPoints(polygon);
    if (source != nullptr) {
      Bounds bounds;
      points.clear();
      for (int32_t p = 0; p < polygon.pointCount; ++p) {
        TownSurfacePoint c = CentreTownSurfacePoint(source[p], chunk, SpotDrop(polygon));
        TownSurfacePoint t = TurnTownSurfacePoint(c.x, c.y, heading);
        if (KeepsBounds(kind)) bounds.Take(t);
        points.push_back({t.x / kBuildingDivisor + ox, t.y / kBuildingDivisor + oy});
      }
      if (KeepsBounds(kind)) TakeFeature(b, kind, bounds, spot, placeX, placeY);
      FillClassPolygon(surface, kind, points);
    }
    spot += kind == kTownSpotPolygon;
  }
}

void StampOriginalTownDecorationPolygons(ShimSurface* surface, const OriginalTownDecoration* decoration, int32_t x,
                                         int32_t y) {
  if (surface == nullptr || decoration == nullptr) return;
  const MapBitsChunk* chunk = TownSurfaceOutline(decoration->kind, 0);
  if (chunk == nullptr) return;
  int32_t ox = (x - g_townDrawOriginX) >> 7, oy = (y - g_townDrawOriginY) >> 7;
  FillPlacedPolygons(
      chunk,
      [&](TownSurfacePoint c) {
        return POINT{c.x / kDecorationDivisor + ox, c.y / kDecorationDivisor + oy};
      },
      [&](const MapBitsPolygon& polygon, const std::vector<POINT>& points) {
        FillClassPolygon(surface, polygon.colourIndex, points);
      });
}

void EraseOriginalTownObjectPolygons(ShimSurface* surface, OriginalBuilding* b, int32_t placeX, int32_t placeY) {
  const MapBitsChunk* chunk = TownSurfaceOutline(b->kind, b->nation);
  if (surface == nullptr || chunk == nullptr || g_sinCosineTable == nullptr) return;
  g_townEraseColor = g_gdiBaseColors[kTownCentrePolygon];
  uint8_t heading = SelectOriginalTownPolygonHeading(b);
  int32_t ox = (placeX - g_townDrawOriginX) >> 7, oy = (placeY - g_townDrawOriginY) >> 7;
  FillPlacedPolygons(
      chunk,
      [&](TownSurfacePoint c) {
        auto x = static_cast<int32_t>(static_cast<uint32_t>(c.x) * kDetailUnit);
        auto y = static_cast<int32_t>(static_cast<uint32_t>(c.y) * kDetailUnit);
        TownSurfacePoint t = TurnTownSurfacePoint(x, y, heading);
        return POINT{t.x / 128 + ox, (t.y / 16) / 8 + oy};
      },
      [&](const MapBitsPolygon&, const std::vector<POINT>& points) {
        FillSurfacePolygon(surface, g_townEraseColor, points);
      });
}

void EraseOriginalBuildingWithEffect(OriginalBuilding* building) {
  int32_t x = EntityX(&building->header), y = EntityY(&building->header);
  CreateOriginalType20Effect(x, y);
  EraseOriginalTownObjectPolygons(static_cast<ShimSurface*>(g_townBuildingSurface), building, x, y);
}

void RefreshOriginalLinkedTownObjectSurface(OriginalBuilding* building) {
  StampOriginalTownObjectPolygons(static_cast<ShimSurface*>(g_townBuildingSurface), building, building->placeX,
                                  building->placeY);
}
