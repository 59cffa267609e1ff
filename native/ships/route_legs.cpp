// Whether a straight leg is open water, on the world map grid or on the
// sailing view's terrain surface, and the trims built on those tests.
#include <cstdlib>
#include <cstring>

#include "entity/camera.h"
#include "entity/world_grid.h"
#include "gfx/line.h"
#include "ships/image_vars.h"
#include "ships/route_search.h"
#include "terrain/image_vars.h"
#include "terrain/terrain_source.h"
#include "world/image_vars.h"

namespace {

int32_t Sign(int32_t v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

uint32_t GridWater(int32_t column, int32_t row) {
  return TestOriginalWorldMapGridBit(static_cast<uint32_t>(column), static_cast<uint32_t>(row));
}

int32_t ColumnOf(int32_t x) { return OriginalMulDiv(x, kWorldGridColumns, kWorldMaxX); }
int32_t RowOf(int32_t y) { return OriginalMulDiv(y, kWorldGridRows, kWorldMaxY); }

int WaterAt(int32_t x, int32_t y) { return GridWater(ColumnOf(x), RowOf(y)) != 0; }

// The water-run rule over the cells met: 0 once water follows land that
// followed water.
struct WaterRun {
  int seen = 0;
  int left = 0;
  int Pass(uint32_t water) {
    if (!water) {
      if (seen) left = 1;
      return 1;
    }
    if (left) return 0;
    seen = 1;
    return 1;
  }
  int End(uint32_t water) const { return water ? !left : seen; }
};

// One probe sample: 0 ends the probe (open again after a block).
struct SurfaceRun {
  const DDSURFACEDESC2* surface;
  uint32_t mask;
  OriginalPoint* a;
  OriginalPoint* b;
  int blocked = 0;
  int Sample(int32_t x, int32_t y) {
    int open = QueryOriginalNavigationSurfaceCellPassable(surface, x, y, mask);
    if (!open && !blocked) {
      blocked = 1;
      *a = {x, y};
    } else if (open && blocked) {
      *b = {x, y};
      return 0;
    }
    return 1;
  }
};

// The trims' end and start steps over a leg test.
template <typename Leg>
uint32_t TrimEnds(const OriginalNavigationNode* nodes, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t* route,
                  uint32_t n, int endWater, int startWater, Leg leg) {
  if (endWater)
    for (uint32_t k = n - 1; k >= 1; --k)
      if (leg(nodes[route[k - 1]].x, nodes[route[k - 1]].y, x2, y2)) n = k;
  if (startWater) {
    uint32_t i = 1;
    while (i < n) {
      if (leg(x1, y1, nodes[route[i]].x, nodes[route[i]].y)) {
        n -= i;
        memmove(route, route + i, n * sizeof route[0]);
      } else {
        ++i;
      }
    }
  }
  return n;
}

// A failed walk's length reads as -1.
int Empty(uint32_t n) { return static_cast<int32_t>(n) <= 0; }

}  // namespace

int QueryOriginalWorldNavigationSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  int32_t x = ColumnOf(x1), y = RowOf(y1), c = ColumnOf(x2), d = RowOf(y2);
  int32_t sx = Sign(c - x), sy = Sign(d - y), dx = std::abs(c - x), dy = std::abs(d - y);
  WaterRun run;
  if (dy < dx) {
    for (int32_t error = -dx; x != c; x += sx) {
      if (!run.Pass(GridWater(x, y))) return 0;
      error += 2 * dy;
      if (error >= 0) y += sy, error -= 2 * dx;
    }
  } else {
    for (int32_t error = -dy; y != d; y += sy) {
      if (!run.Pass(GridWater(x, y))) return 0;
      error += 2 * dx;
      if (error >= 0) x += sx, error -= 2 * dy;
    }
  }
  return run.End(GridWater(x, y));
}

int QueryOriginalNavigationSurfaceCellPassable(const DDSURFACEDESC2* surface, int32_t px, int32_t py,
                                               uint32_t classMask) {
  int32_t scale = g_mapTileScale;
  int32_t column = 0, row = 0;
  if (!WorldToTerrainCache(px * scale + scale / 2, py * scale + scale / 2, &column, &row, 0)) return 1;
  if (surface == nullptr || surface->lpSurface == nullptr || column < 0 || row < 0 ||
      static_cast<uint32_t>(column) >= surface->dwWidth || static_cast<uint32_t>(row) >= surface->dwHeight)
    return 1;
  const uint8_t* pixels = static_cast<const uint8_t*>(surface->lpSurface);
  uint8_t terrainClass = ClassifyOriginalTerrainPixel(pixels[int64_t{row} * surface->lPitch + column]);
  return terrainClass >= 32 || (classMask >> terrainClass & 1) == 0;
}

int ProbeOriginalNavigationSurfaceSegment(const DDSURFACEDESC2* surface, OriginalPoint* a, OriginalPoint* b,
                                          uint32_t classMask, int32_t step) {
  if (step <= 0) return 1;
  int32_t x = a->x, y = a->y;
  const int32_t bx = b->x, by = b->y;
  int32_t sx = Sign(bx - x) * step, sy = Sign(by - y) * step;
  int32_t nx = std::abs(bx - x) / step, ny = std::abs(by - y) / step;
  SurfaceRun run{surface, classMask, a, b};
  if (ny < nx) {
    for (int32_t error = -nx; std::abs(x - bx) > step; x += sx) {
      error += 2 * ny;
      if (!run.Sample(x, y)) return 0;
      if (error >= 0) y += sy, error -= 2 * nx;
    }
  } else {
    for (int32_t error = -ny; std::abs(y - by) > step; y += sy) {
      error += 2 * nx;
      if (!run.Sample(x, y)) return 0;
      if (error >= 0) x += sx, error -= 2 * ny;
    }
  }
  return !run.blocked;
}

uint32_t TrimOriginalWorldNavigationRoute(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t* route, uint32_t n) {
  if (Empty(n)) return n;
  if (QueryOriginalWorldNavigationSegment(x1, y1, x2, y2)) return 0;
  return TrimEnds(g_worldNodes, x1, y1, x2, y2, route, n, WaterAt(x2, y2), WaterAt(x1, y1),
                  QueryOriginalWorldNavigationSegment);
}

uint32_t TrimOriginalNavigationRoute(const OriginalNavigationNode* nodes, int32_t x1, int32_t y1, int32_t x2,
                                     int32_t y2, uint32_t* route, uint32_t n) {
  if (Empty(n)) return n;
  return TrimEnds(nodes, x1, y1, x2, y2, route, n, WaterAt(x2, y2), WaterAt(x1, y1),
                  QueryOriginalWorldNavigationSegment);
}

uint32_t TrimOriginalSurfaceNavigationRoute(const DDSURFACEDESC2* surface, int32_t x1, int32_t y1, int32_t x2,
                                            int32_t y2, uint32_t* route, uint32_t n, uint32_t classMask, int32_t step) {
  if (Empty(n)) return n;
  auto leg = [&](int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    OriginalPoint a = {ax, ay}, b = {bx, by};
    return ProbeOriginalNavigationSurfaceSegment(surface, &a, &b, classMask, step);
  };
  if (leg(x1, y1, x2, y2)) return 0;
  return TrimEnds(g_worldNodes, x1, y1, x2, y2, route, n, 1, 1, leg);
}
