// The overview's polygons: each polygon of the loaded chunks moved into
// overview pixels, clipped to a rectangle and filled with its class's
// brush through a null pen.
#include "gfx/display_context.h"
#include "gfx/fill.h"
#include "os/memory_dc.h"
#include "runtime/image_vars.h"
#include "shell/image_vars.h"
#include "terrain/image_vars.h"
#include "terrain/map_bits.h"
#include "terrain/overview_map.h"
#include "terrain/terrain_source.h"

namespace {

constexpr int32_t kColourIndices = 256;
constexpr int32_t kPixelShift = 8;

struct Bounds {
  int32_t left, top, right, bottom;
};

// Drawn points and bounds in overview pixels; the bounds start as those of
// the chunk transforms do.
Bounds TransformPolygon(MapBitsPolygon* polygon, int32_t shift) {
  auto* source = static_cast<const MapBitsPoint*>(polygon->sourcePoints);
  auto* drawn = static_cast<MapBitsPoint*>(polygon->drawPoints);
  Bounds b = {kWorldUnitsWide, kWorldUnitsHigh, 0, 0};
  for (int32_t p = 0; p < polygon->pointCount; ++p) {
    drawn[p] = {(source[p].x - g_overviewOriginX) >> shift, (source[p].y - g_overviewOriginY) >> shift};
    if (drawn[p].x > b.right) b.right = drawn[p].x;
    if (drawn[p].y > b.bottom) b.bottom = drawn[p].y;
    if (drawn[p].x < b.left) b.left = drawn[p].x;
    if (drawn[p].y < b.top) b.top = drawn[p].y;
  }
  polygon->bounds[0] = b.left, polygon->bounds[1] = b.top, polygon->bounds[2] = b.right, polygon->bounds[3] = b.bottom;
  return b;
}

bool Overlaps(const Bounds& b, const RECT& r) {
  return b.right >= r.left && b.bottom >= r.top && r.right >= b.left && r.bottom >= b.top;
}

bool Empty(const RECT* r) { return r == nullptr || r->left > r->right || r->top > r->bottom; }

void FillInto(HDC dc, const MapBitsPolygon* polygon, const RECT& rect, void* brush) {
  static POINT clipped[kMapBitsClipCapacity];
  int32_t count = ClipOriginalTerrainOverviewPolygon(polygon, clipped, polygon->pointCount, &rect);
  if (count <= 1 || count >= kMapBitsDrawLimit) return;
  SelectObject(dc, brush);
  Polygon(dc, clipped, count);
}

void DrawPolygon(HDC dc, MapBitsPolygon* polygon, int32_t shift, const RECT* rects[2]) {
  if (polygon->sourcePoints == nullptr || polygon->drawPoints == nullptr || polygon->pointCount <= 0) return;
  // Mended: a polygon the clip buffers cannot hold is skipped before its
  // points are copied.
  if (polygon->pointCount > kMapBitsClipCapacity) return;
  Bounds b = TransformPolygon(polygon, shift);
  // Mended: a colour index beyond the class table's 256 entries is skipped
  // before the table is read.
  if (polygon->colourIndex >= kColourIndices) return;
  uint8_t terrainClass = ClassifyOriginalTerrainPixel(static_cast<uint32_t>(polygon->colourIndex));
  if (terrainClass >= kOverviewBrushClasses) return;  // no brush
  for (int32_t k = 0; k < 2; ++k)
    if (!Empty(rects[k]) && Overlaps(b, *rects[k]))
      FillInto(dc, polygon, *rects[k], g_terrainOverviewBrushes[terrainClass]);
}

}  // namespace

int32_t OriginalOverviewScaleIndex() { return g_overviewScale >= 1024 ? 2 : g_overviewScale >= 512 ? 1 : 0; }

int32_t ClipOriginalTerrainOverviewPolygon(const MapBitsPolygon* polygon, POINT* out, int32_t pointCount,
                                           const RECT* rectangle) {
  int32_t count = ClipMapBitsPolygon(polygon, out, pointCount, rectangle->left, rectangle->top,
                                     rectangle->right + 1, rectangle->bottom + 1);
  return count < 0 ? 0 : count;
}

void DrawOriginalTerrainOverview(const RECT* rectangle, int32_t scaleIndex, const RECT* second) {
  auto* surface = static_cast<ShimSurface*>(g_overviewSurface);
  if (surface == nullptr || rectangle == nullptr) return;
  const RECT* rects[2] = {rectangle, second};
  for (const RECT* r : rects)
    if (!Empty(r)) FillOriginalSurfaceRectangle(surface, nullptr, r->left, r->top, r->right, r->bottom, kOverviewBackground);
  HDC dc = nullptr;
  if (surface->table->GetDC(surface, &dc) != S_OK || dc == nullptr) return;
  HPEN pen = CreatePen(PS_NULL, 0, 0);
  void* oldPen = SelectObject(dc, pen);
  void* oldBrush = SelectObject(dc, g_terrainOverviewBrushes[0]);
  for (MapBitsChunk* chunk : g_mapBitsChunk) {
    if (chunk == nullptr || chunk->polygons == nullptr || chunk->polygonCount <= 0) continue;
    auto* polygons = static_cast<MapBitsPolygon*>(chunk->polygons);
    for (int32_t i = 0; i < chunk->polygonCount; ++i) DrawPolygon(dc, &polygons[i], scaleIndex + kPixelShift, rects);
  }
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  surface->table->ReleaseDC(surface, dc);
}
