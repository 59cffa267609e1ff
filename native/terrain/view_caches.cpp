// The view cache update of the active view, and the sailing cell cache:
// its source window, the cache scrolled onto itself by whole cells and the
// exposed cells composed.
#include "terrain/view_caches.h"

#include <cstdlib>
#include <cstring>

#include "entity/image_vars.h"
#include "gfx/display_context.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "terrain/image_vars.h"
#include "terrain/sailing_cells.h"
#include "terrain/terrain_source.h"

namespace {

constexpr int32_t kCellUnits = 40;  // 1,024-unit steps a cell: 40,960 units
constexpr int32_t kNearMargin = 81920;
constexpr int32_t kFarMargin = 1597440;
constexpr int32_t kCell = kSailingCellPixels;
constexpr int32_t kCells = kSailingCacheCells;
constexpr int32_t kCachePixels = kSailingCachePixels;

bool SailingWindowLeft() {
  int32_t x = g_cameraOriginX, y = g_cameraOriginY;
  return x - kNearMargin <= g_terrainSourceLeft || g_terrainSourceRight <= x + kFarMargin ||
         y - kNearMargin <= g_terrainSourceTop || g_terrainSourceBottom <= y + kFarMargin;
}

void RebuildSailingSource() {
  RecenterAndClearOriginalTerrainSource();
  RebuildSailingTerrainSourceSurface(g_worldRectLeft, g_worldRectTop, g_worldRectRight, g_worldRectBottom,
                                     g_terrainSourceLeft, g_terrainSourceTop);
}

int32_t CellOf(int32_t value) { return (value >> 10) / kCellUnits; }

// The cells to compose after a scroll: those a move right or down exposed
// and, kept, one more than a move left or up exposed.
struct CellBands {
  bool all;
  int32_t columnsFrom, columnsUpTo, rowsFrom, rowsUpTo;
};

bool Selected(const CellBands& b, int32_t x, int32_t y) {
  return b.all || x >= b.columnsFrom || x <= b.columnsUpTo || y >= b.rowsFrom || y <= b.rowsUpTo;
}

void ComposeCells(ShimSurface* cache, int32_t sx, int32_t sy, const CellBands& bands) {
  for (int32_t y = 0; y < kCachePixels; y += kCell)
    for (int32_t x = 0; x < kCachePixels; x += kCell) {
      g_terrainCacheY = y;
      g_terrainCacheX = x;
      if (Selected(bands, x, y)) ComposeSailingTerrainCell(cache, sx + x, sy + y, x, y);
    }
}

// One span of the scroll along an axis: the source start and end and the
// destination start.
struct Span {
  int32_t from, to, at;
};

Span ScrollSpan(bool forward, bool back, int32_t cells) {
  if (forward) return {kCell * cells, kCachePixels, 0};
  if (back) return {0, kCell * (kCells - cells), kCell * cells};
  return {0, kCachePixels, 0};
}

// The cache onto itself: the blit moves overlapping areas.
void ScrollCache(ShimSurface* cache, int32_t dx, int32_t dy, bool right, bool left, bool down, bool up) {
  Span h = ScrollSpan(right, left, dx), v = ScrollSpan(down, up, dy);
  RECT from = {h.from, v.from, h.to, v.to};
  EnterOriginalSurfaceLock();
  cache->table->BltFast(cache, static_cast<DWORD>(h.at), static_cast<DWORD>(v.at), cache, &from, DDBLTFAST_WAIT);
  LeaveOriginalSurfaceLock();
}

}  // namespace

void UpdateWorldViewCaches(int force) {
  if (g_activeViewId == kViewBattle) UpdateBattleTerrainCaches(force);
  if (g_activeViewId == kViewSailing) UpdateSailingTerrainCache(force);
}

void UpdateSailingTerrainCache(int force) {
  ShimSurface* cache = g_sailingCacheSurface;
  // Mended: without the cache surface (its creation failed) nothing is
  // brought up.
  if (cache == nullptr) return;
  if (force || SailingWindowLeft()) RebuildSailingSource();
  int32_t dx = std::abs(CellOf(g_cameraOriginX) - CellOf(g_previousCacheCameraX));
  int32_t dy = std::abs(CellOf(g_cameraOriginY) - CellOf(g_previousCacheCameraY));
  if (!force && dx == 0 && dy == 0) return;
  int32_t sx = 0, sy = 0;
  WorldToTerrainCache(g_cameraOriginX, g_cameraOriginY, &sx, &sy, 1);
  sx -= kCell;
  sy -= kCell;
  if (force || dx >= kCells || dy >= kCells) {
    ComposeCells(cache, sx, sy, {true, 0, 0, 0, 0});
  } else {
    bool right = g_cameraOriginX > g_previousCacheCameraX, left = g_cameraOriginX < g_previousCacheCameraX;
    bool down = g_cameraOriginY > g_previousCacheCameraY, up = g_cameraOriginY < g_previousCacheCameraY;
    ScrollCache(cache, dx, dy, right, left, down, up);
    CellBands bands = {false, right ? kCell * (kCells - dx) : kCachePixels, left ? kCell * dx : -1,
                       down ? kCell * (kCells - dy) : kCachePixels, up ? kCell * dy : -1};
    ComposeCells(cache, sx, sy, bands);
  }
  g_previousCacheCameraX = g_cameraOriginX;
  g_previousCacheCameraY = g_cameraOriginY;
}
