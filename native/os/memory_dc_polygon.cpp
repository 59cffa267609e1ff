// The polygon fill of the memory DC: a scanline rasteriser that samples
// every row at its pixel centre, crosses the edges with the even-odd rule
// and fills the columns whose centres lie between a pair of crossings; a
// solid pen then draws the one-pixel outline over it.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "os/memory_dc.h"

namespace {

// An edge oriented downwards; the rows [firstRow, endRow) cross it.
struct Edge {
  int64_t x0, y0, x1, y1;
  int64_t firstRow, endRow;
};

int64_t CeilDivide(__int128 numerator, __int128 denominator) {
  __int128 quotient = numerator / denominator;
  if (numerator % denominator != 0 && ((numerator < 0) == (denominator < 0))) ++quotient;
  return static_cast<int64_t>(quotient);
}

// The first column whose centre lies at or right of the edge's crossing
// with the centre line of the row. In half units: the crossing is at
// 2X = N / D with N = 2 x0 (y1 - y0) + (2 row + 1 - 2 y0)(x1 - x0),
// D = y1 - y0, and column c qualifies when 2c + 1 >= N / D.
int64_t FirstColumnRightOf(const Edge& edge, int64_t row) {
  __int128 d = edge.y1 - edge.y0;
  __int128 n = 2 * static_cast<__int128>(edge.x0) * d + (2 * static_cast<__int128>(row) + 1 - 2 * edge.y0) * (edge.x1 - edge.x0);
  return CeilDivide(n - d, 2 * d);
}

std::vector<Edge> EdgesOf(const POINT* points, int count) {
  std::vector<Edge> edges;
  edges.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const POINT& a = points[i];
    const POINT& b = points[(i + 1) % count];
    if (a.y == b.y) continue;  // a horizontal edge is crossed by no centre line
    Edge edge = a.y < b.y ? Edge{a.x, a.y, b.x, b.y, a.y, b.y} : Edge{b.x, b.y, a.x, a.y, b.y, a.y};
    edges.push_back(edge);
  }
  std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.firstRow < r.firstRow; });
  return edges;
}

void FillSpan(uint8_t* row, int64_t from, int64_t to, int64_t width, uint8_t index) {
  from = std::max<int64_t>(from, 0);
  to = std::min<int64_t>(to, width);
  for (int64_t x = from; x < to; ++x) row[x] = index;
}

void PutClipped(OsDibSection* bitmap, int64_t x, int64_t y, uint8_t index) {
  if (x < 0 || y < 0 || x >= bitmap->width || y >= bitmap->height) return;
  bitmap->bits[y * bitmap->pitch + x] = index;
}

// The steps [first, end) of a walk from `from` by `sign` that stay within
// [0, span) on that axis.
void StepsWithin(int64_t from, int64_t sign, int64_t span, int64_t* first, int64_t* end) {
  int64_t low = sign > 0 ? -from : from - (span - 1), high = sign > 0 ? span - 1 - from : from;
  *first = std::max(*first, low);
  *end = std::min(*end, high + 1);
}

// A cosmetic line from a up to, not including, b; the closing edges of a
// polygon cover every corner. Only the steps whose major coordinate lies on
// the bitmap are walked, so a far-off edge costs nothing.
void DrawEdge(OsDibSection* bitmap, const POINT& a, const POINT& b, uint8_t index) {
  int64_t dx = int64_t{b.x} - a.x, dy = int64_t{b.y} - a.y;
  int64_t adx = std::abs(dx), ady = std::abs(dy), sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  bool xMajor = adx >= ady;
  int64_t major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
  int64_t first = 0, end = major;
  if (xMajor)
    StepsWithin(a.x, sx, bitmap->width, &first, &end);
  else
    StepsWithin(a.y, sy, bitmap->height, &first, &end);
  for (int64_t k = first; k < end; ++k) {
    auto across = static_cast<int64_t>((2 * static_cast<__int128>(k) * minor + major) / (2 * major));
    if (xMajor)
      PutClipped(bitmap, a.x + sx * k, a.y + sy * across, index);
    else
      PutClipped(bitmap, a.x + sx * across, a.y + sy * k, index);
  }
}

void DrawOutline(HDC dc, const POINT* points, int count) {
  const OsGdiPen* pen = dc->pen;
  if (pen == nullptr || pen->style == PS_NULL) return;
  auto index = static_cast<uint8_t>(OsNearestColorIndex(dc, pen->colour));
  for (int i = 0; i < count; ++i) DrawEdge(dc->bitmap, points[i], points[(i + 1) % count], index);
}

}  // namespace

BOOL Polygon(HDC dc, const POINT* points, int count) {
  if (OsMemoryDcOf(dc) == nullptr || points == nullptr || count < 2) return kFalse;
  OsDibSection* bitmap = dc->bitmap;
  if (bitmap->bits == nullptr) return kFalse;
  auto index = static_cast<uint8_t>(OsNearestColorIndex(dc, dc->brush->colour));
  std::vector<Edge> edges = EdgesOf(points, count);
  if (edges.empty()) {
    DrawOutline(dc, points, count);
    return kTrue;
  }
  int64_t top = std::max<int64_t>(edges.front().firstRow, 0);
  int64_t bottom = 0;
  for (const Edge& edge : edges) bottom = std::max(bottom, edge.endRow);
  bottom = std::min<int64_t>(bottom, bitmap->height);
  std::vector<const Edge*> active;
  std::vector<int64_t> crossings;
  size_t next = 0;
  for (int64_t row = top; row < bottom; ++row) {
    while (next < edges.size() && edges[next].firstRow <= row) active.push_back(&edges[next++]);
    std::erase_if(active, [row](const Edge* edge) { return edge->endRow <= row; });
    crossings.clear();
    for (const Edge* edge : active) crossings.push_back(FirstColumnRightOf(*edge, row));
    std::sort(crossings.begin(), crossings.end());
    uint8_t* pixels = bitmap->bits + row * bitmap->pitch;
    for (size_t i = 0; i + 1 < crossings.size(); i += 2)
      FillSpan(pixels, crossings[i], crossings[i + 1], bitmap->width, index);
  }
  DrawOutline(dc, points, count);
  return kTrue;
}
