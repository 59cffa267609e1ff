// Filling the loaded map-bits polygons into a terrain source surface: a
// null pen and a solid brush of the polygon's colour, so each pixel takes
// the surface palette's lowest index of that colour.
#include "gfx/display_context.h"
#include "shell/image_vars.h"
#include "terrain/image_vars.h"
#include "terrain/map_bits.h"

namespace {

constexpr int32_t kColourTableEntries = 256;

// Strict: a polygon whose edge only touches the rectangle stays out.
bool Overlaps(const int32_t* bounds, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return left < bounds[2] && top < bounds[3] && bounds[0] < right && bounds[1] < bottom;
}

void FillPolygon(HDC dc, COLORREF colour, const POINT* points, int32_t count) {
  HPEN pen = CreatePen(PS_NULL, 0, 0);
  HBRUSH brush = CreateSolidBrush(colour);
  void* oldPen = SelectObject(dc, pen);
  void* oldBrush = SelectObject(dc, brush);
  Polygon(dc, points, count);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(brush);
  DeleteObject(pen);
}

}  // namespace

void DrawMapBitsChunk(HDC dc, const MapBitsChunk* chunk, int32_t left, int32_t top, int32_t right, int32_t bottom,
                      int battleMode, const uint32_t* colours) {
  static POINT clipped[kMapBitsClipCapacity];
  if (chunk == nullptr || chunk->polygons == nullptr) return;
  const uint32_t* table = battleMode ? g_gdiBaseColors : colours;
  auto* polygons = static_cast<const MapBitsPolygon*>(chunk->polygons);
  for (int32_t i = 0; i < chunk->polygonCount; ++i) {
    const MapBitsPolygon& polygon = polygons[i];
    if (!battleMode && polygon.battleOnly != 0) continue;
    if (!Overlaps(polygon.bounds, left, top, right, bottom)) continue;
    // Mended: a colour index beyond the 256-entry table is skipped, not read
    // past the table's end.
    if (polygon.colourIndex >= kColourTableEntries || table == nullptr) continue;
    if (polygon.pointCount > kMapBitsClipCapacity) continue;
    int32_t count = ClipMapBitsPolygon(&polygon, clipped, polygon.pointCount, left, top, right, bottom);
    if (count > 1 && count <= kMapBitsDrawLimit) FillPolygon(dc, table[polygon.colourIndex], clipped, count);
  }
}

void DrawLoadedMapBitsToSurface(ShimSurface* surface, const RECT* clipRect, int32_t mode, int32_t originX,
                                int32_t originY, const uint32_t* colours) {
  if (surface == nullptr || clipRect == nullptr) return;
  EnterOriginalSurfaceLock();
  HDC dc = nullptr;
  if (surface->table->GetDC(surface, &dc) == S_OK && dc != nullptr) {
    for (MapBitsChunk* chunk : g_mapBitsChunk) {
      if (chunk == nullptr || chunk->polygons == nullptr || chunk->polygonCount <= 0) continue;
      if (mode == 1)
        TransformMapBitsForMode1(chunk, originX, originY);
      else
        TransformMapBitsForSailing(chunk, originX, originY);
      if (Overlaps(chunk->bounds, clipRect->left, clipRect->top, clipRect->right, clipRect->bottom))
        DrawMapBitsChunk(dc, chunk, clipRect->left, clipRect->top, clipRect->right, clipRect->bottom, mode & 1,
                         colours);
    }
    surface->table->ReleaseDC(surface, dc);
  }
  LeaveOriginalSurfaceLock();
}
