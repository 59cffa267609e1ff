// The map-bits transforms into a source surface's pixels and the clipping
// of a polygon's drawn points to a rectangle.
#include <cstring>

#include "terrain/map_bits.h"

namespace {

constexpr uint32_t kClipRight = 0x100;
constexpr uint32_t kClipBottom = 0x1;
constexpr uint32_t kClipLeft = 0x1000;
constexpr uint32_t kClipTop = 0x10;

struct Bounds {
  int32_t left, top, right, bottom;
};

constexpr Bounds kEmptyBounds = {kWorldUnitsWide, kWorldUnitsHigh, 0, 0};

void Widen(Bounds* bounds, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (right > bounds->right) bounds->right = right;
  if (bottom > bounds->bottom) bounds->bottom = bottom;
  if (left < bounds->left) bounds->left = left;
  if (top < bounds->top) bounds->top = top;
}

void Store(int32_t* bounds, const Bounds& from) {
  bounds[0] = from.left;
  bounds[1] = from.top;
  bounds[2] = from.right;
  bounds[3] = from.bottom;
}

int32_t BattlePixel(int32_t value, int32_t origin) { return ((value - origin) >> 10) * 4; }

// Halves go up: t = 8 becomes 16, t = 7 becomes 0.
int32_t SailingPixel(int32_t value, int32_t origin) {
  int32_t t = (value - origin) / 2560;
  return (t & 8) != 0 ? (t | 15) + 1 : t & ~15;
}

template <int32_t (*Pixel)(int32_t, int32_t)>
void Transform(MapBitsChunk* chunk, int32_t originX, int32_t originY) {
  if (chunk == nullptr || chunk->polygons == nullptr || chunk->polygonCount <= 0) return;
  auto* polygons = static_cast<MapBitsPolygon*>(chunk->polygons);
  Bounds chunkBounds = kEmptyBounds;
  for (int32_t i = 0; i < chunk->polygonCount; ++i) {
    MapBitsPolygon* polygon = &polygons[i];
    auto* source = static_cast<const MapBitsPoint*>(polygon->sourcePoints);
    auto* drawn = static_cast<MapBitsPoint*>(polygon->drawPoints);
    Bounds bounds = kEmptyBounds;
    for (int32_t p = 0; p < polygon->pointCount; ++p) {
      drawn[p] = {Pixel(source[p].x, originX), Pixel(source[p].y, originY)};
      Widen(&bounds, drawn[p].x, drawn[p].y, drawn[p].x, drawn[p].y);
    }
    Store(polygon->bounds, bounds);
    Widen(&chunkBounds, bounds.left, bounds.top, bounds.right, bounds.bottom);
  }
  Store(chunk->bounds, chunkBounds);
}

// The crossing of the segment with the edge line. Mended: the products are
// taken in 64 bits; far points must not wrap into a wrong crossing.
POINT Crossing(const POINT& from, const POINT& to, int32_t edge, int32_t line) {
  int64_t dx = int64_t{to.x} - from.x, dy = int64_t{to.y} - from.y;
  if (edge == 0 || edge == 2) return {line, static_cast<int32_t>(from.y + dy * (line - from.x) / dx)};
  return {static_cast<int32_t>(from.x + dx * (line - from.y) / dy), line};
}

// One pass against one edge; -1 when the output would not fit.
int32_t ClipPass(const POINT* in, int32_t count, POINT* out, int32_t edge, const int32_t* rect) {
  static constexpr int32_t kEdgeSide[4] = {2, 3, 0, 1};  // edge -> index of its line in left, top, right, bottom
  int32_t line = rect[kEdgeSide[edge]];
  int32_t written = 0;
  for (int32_t i = 0; i < count; ++i) {
    POINT start = in[i == 0 ? count - 1 : i - 1];
    POINT end = in[i];
    uint32_t startCode = MapBitsPointClipCode(start.x, start.y, rect[0], rect[1], rect[2], rect[3], edge);
    uint32_t endCode = MapBitsPointClipCode(end.x, end.y, rect[0], rect[1], rect[2], rect[3], edge);
    if (startCode != 0 && endCode != 0) continue;
    bool moved = startCode != 0 || endCode != 0;
    // Only one end is outside; its crossing is reckoned from the start.
    if (startCode != 0) start = Crossing(start, end, edge, line);
    if (endCode != 0) end = Crossing(start, end, edge, line);
    // Mended: every write is checked; two points a segment can outgrow a
    // buffer that held the polygon's points.
    if (written + (moved ? 2 : 1) > kMapBitsClipCapacity) return -1;
    out[written++] = start;
    if (moved) out[written++] = end;
  }
  return written;
}

}  // namespace

void TransformMapBitsForMode1(MapBitsChunk* chunk, int32_t originX, int32_t originY) {
  Transform<BattlePixel>(chunk, originX, originY);
}

void TransformMapBitsForSailing(MapBitsChunk* chunk, int32_t originX, int32_t originY) {
  Transform<SailingPixel>(chunk, originX, originY);
}

uint32_t MapBitsPointClipCode(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom,
                              int32_t edge) {
  uint32_t beyondRight = x > right ? kClipRight : 0;
  uint32_t beyondBottom = y > bottom ? kClipBottom : 0;
  uint32_t beyondLeft = x < left ? kClipLeft : 0;
  uint32_t beyondTop = y < top ? kClipTop : 0;
  switch (edge) {
    case 0: return beyondRight;
    case 1: return beyondBottom;
    case 2: return beyondLeft;
    case 3: return beyondTop;
    default: return beyondRight | beyondBottom | beyondLeft | beyondTop;
  }
}

int32_t ClipMapBitsPolygon(const MapBitsPolygon* polygon, POINT* out, int32_t pointCount, int32_t left, int32_t top,
                           int32_t right, int32_t bottom) {
  static POINT work[kMapBitsClipCapacity];
  if (pointCount < 0 || pointCount > kMapBitsClipCapacity) return -1;
  const int32_t rect[4] = {left, top, right, bottom};
  memcpy(out, polygon->drawPoints, sizeof(POINT) * static_cast<size_t>(pointCount));
  int32_t count = pointCount;
  // Right, bottom, left, top; the passes alternate between the buffers and
  // end in out.
  for (int32_t edge = 0; edge < 4 && count >= 0; edge += 2) {
    count = ClipPass(out, count, work, edge, rect);
    if (count >= 0) count = ClipPass(work, count, out, edge + 1, rect);
  }
  return count;
}
