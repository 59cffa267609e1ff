// The battle caches around the camera: the node window and its source,
// the ring grid turned by whole nodes with only the exposed nodes rebuilt,
// the corner shades smoothed, the retained work pixels moved and the
// exposed blocks rasterised; then the minimap.
#include <cstdlib>
#include <cstring>

#include "entity/image_vars.h"
#include "shell/image_vars.h"
#include "terrain/battle_mesh.h"
#include "terrain/image_vars.h"
#include "terrain/overview_map.h"
#include "terrain/terrain_queries.h"
#include "terrain/terrain_source.h"
#include "terrain/view_caches.h"

namespace {

constexpr int32_t kColumns = kTerrainGridColumns;                  // 21
constexpr int32_t kRows = kTerrainGridRows;                        // 40
constexpr int32_t kBlockColumns = kTerrainWorkHeight / kTerrainTileRows;  // 11 node columns of work rows
constexpr int32_t kBlockRows = kTerrainWorkWidth / kTerrainTileWidth;     // 28 node rows of work bytes
constexpr int32_t kWindowLeftNodes = 5, kWindowTopNodes = 4;
constexpr int32_t kMargin = 2 * kTerrainNodeUnits;
constexpr int32_t kSourceStep = 4;  // source pixels a node

// Which way the camera went since the caches were last brought up, and by
// how many whole nodes.
struct Movement {
  int32_t dx, dy;
  bool left, right, up, down;
};

Movement Measure() {
  Movement m{};
  m.dx = std::abs((g_cameraOriginX >> 10) - (g_previousCacheCameraX >> 10));
  m.dy = std::abs((g_cameraOriginY >> 10) - (g_previousCacheCameraY >> 10));
  m.left = g_cameraOriginX < g_previousCacheCameraX;
  m.right = g_cameraOriginX > g_previousCacheCameraX;
  m.up = g_cameraOriginY < g_previousCacheCameraY;
  m.down = g_cameraOriginY > g_previousCacheCameraY;
  return m;
}

// The node window and its two nodes of margin must lie strictly inside.
bool SourceWindowLeft(int32_t ox, int32_t oy) {
  return ox - kMargin <= g_terrainSourceLeft || g_terrainSourceRight <= ox + kColumns * kTerrainNodeUnits + kMargin ||
         oy - kMargin <= g_terrainSourceTop || g_terrainSourceBottom <= oy + kRows * kTerrainNodeUnits + kMargin;
}

void RebuildSource() {
  RecenterAndClearOriginalTerrainSource();
  RebuildBattleTerrainSourceSurface(g_worldRectLeft, g_worldRectTop, g_worldRectRight, g_worldRectBottom,
                                    g_terrainSourceLeft, g_terrainSourceTop);
}

bool Marked(const Movement& m, int32_t column, int32_t row) {
  return (m.left && column < m.dx) || (m.right && column >= kColumns - m.dx) || (m.up && row < m.dy) ||
         (m.down && row >= kRows - m.dy);
}

// Row by row from the origin, left to right: the ring order the random
// draws of the builds follow. Null movement builds every node.
void BuildNodes(const Movement* m, int32_t px, int32_t py) {
  OriginalTerrainNode* rowStart = g_terrainOriginNode;
  for (int32_t row = 0; row < kRows; ++row, rowStart = rowStart->down) {
    OriginalTerrainNode* node = rowStart;
    for (int32_t column = 0; column < kColumns; ++column, node = node->right)
      if (m == nullptr || Marked(*m, column, row))
        BuildOriginalTerrainNode(&g_terrainSourceDesc, node, px + kSourceStep * column, py + kSourceStep * row);
  }
}

int32_t Mean(int32_t a, int32_t b, int32_t c, int32_t d) { return (a + b + c + d) / 4; }

// The full rebuild's smoothing: the top-left lattice point is shared by all
// four nodes meeting there; the other three only feed the gradients.
void SmoothShared(OriginalTerrainNode* n) {
  OriginalTerrainNode *l = n->left, *u = n->up, *r = n->right, *d = n->down;
  auto nw = static_cast<uint8_t>(Mean(u->shadeSW, u->left->shadeSE, n->shadeNW, l->shadeNE));
  n->shadeNW = l->shadeNE = u->shadeSW = u->left->shadeSE = nw;
  int32_t tr = Mean(u->right->shadeSW, u->shadeSE, r->shadeNW, n->shadeNE);
  int32_t br = Mean(d->right->shadeNW, r->shadeSW, d->shadeNE, n->shadeSE);
  int32_t bl = Mean(d->shadeNW, d->left->shadeNE, l->shadeSE, n->shadeSW);
  n->edgeGradient = (tr - n->shadeNW) * 8;
  n->diagonalGradient = (n->flags & kTerrainSplitNESW) != 0 ? (tr - bl) * 8 : (br - n->shadeNW) * 8;
}

// The partial update's smoothing: the node's own four shades, in place.
void SmoothOwn(OriginalTerrainNode* n) {
  OriginalTerrainNode *l = n->left, *u = n->up, *r = n->right, *d = n->down;
  n->shadeNW = static_cast<uint8_t>(Mean(l->shadeNE, u->shadeSW, u->left->shadeSE, n->shadeNW));
  n->shadeNE = static_cast<uint8_t>(Mean(u->right->shadeSW, r->shadeNW, u->shadeSE, n->shadeNE));
  n->shadeSW = static_cast<uint8_t>(Mean(d->shadeNW, l->shadeSE, d->left->shadeNE, n->shadeSW));
  n->shadeSE = static_cast<uint8_t>(Mean(d->right->shadeNW, d->shadeNE, r->shadeSW, n->shadeSE));
  n->edgeGradient = (n->shadeNE - n->shadeNW) * 8;
  n->diagonalGradient =
      (n->flags & kTerrainSplitNESW) != 0 ? (n->shadeNE - n->shadeSW) * 8 : (n->shadeSE - n->shadeNW) * 8;
}

// The inner 38 rows by 19 columns, row by row, left to right.
void SmoothInner(void (*smooth)(OriginalTerrainNode*)) {
  OriginalTerrainNode* rowStart = g_terrainOriginNode->right->down;
  for (int32_t row = 1; row < kRows - 1; ++row, rowStart = rowStart->down) {
    OriginalTerrainNode* node = rowStart;
    for (int32_t column = 1; column < kColumns - 1; ++column, node = node->right) smooth(node);
  }
}

// Block (x, y): x the byte offset in a work row (the node's y), y the work
// row (the node's x).
struct Exposed {
  bool all;
  int32_t rowsBelow, rowsFrom;    // work rows [0, rowsBelow) and [rowsFrom, 704)
  int32_t bytesBelow, bytesFrom;  // bytes [0, bytesBelow) and [bytesFrom, 896)
};

bool Selected(const Exposed& e, int32_t x, int32_t y) {
  return e.all || y < e.rowsBelow || y >= e.rowsFrom || x < e.bytesBelow || x >= e.bytesFrom;
}

void RasterizeBlocks(const Exposed& exposed) {
  OriginalTerrainNode* column = OriginalTerrainRecordAt_00479590(g_cameraOriginX, g_cameraOriginY);
  if (column == nullptr) return;
  column = column->up;
  for (g_terrainCacheY = 0; g_terrainCacheY < kTerrainWorkHeight; g_terrainCacheY += kTerrainTileRows) {
    OriginalTerrainNode* node = column;
    for (g_terrainCacheX = 0; g_terrainCacheX < kTerrainWorkWidth; g_terrainCacheX += kTerrainTileWidth) {
      if (Selected(exposed, g_terrainCacheX, g_terrainCacheY)) {
        g_terrainStripNode = node;
        RasterizeOriginalTerrainCacheBlock();
      }
      node = node->down;
    }
    column = column->right;
  }
}

constexpr Exposed kEverything = {true, 0, kTerrainWorkHeight, 0, kTerrainWorkWidth};

// Keeps the work pixels that stay in view where they now belong; answers
// the bands left to rasterise.
Exposed MoveRetainedWork(const Movement& m) {
  int32_t k = (kBlockColumns - m.dx) * kTerrainTileRows;
  auto w = static_cast<size_t>(kTerrainWorkWidth - kTerrainTileWidth * m.dy);
  int32_t shift = kTerrainTileWidth * m.dy;
  int32_t fromOffset = m.down ? shift : 0, toOffset = m.down ? 0 : shift;
  int32_t rows = kTerrainTileRows * m.dx;
  uint8_t* work = g_terrainWorkPixels;
  if (m.right) {
    for (int32_t i = 0; i < k; ++i)
      memmove(work + i * kTerrainWorkWidth + toOffset, work + (i + rows) * kTerrainWorkWidth + fromOffset, w);
  } else {
    for (int32_t i = k - 1; i >= 0; --i)
      memmove(work + (i + rows) * kTerrainWorkWidth + toOffset, work + i * kTerrainWorkWidth + fromOffset, w);
  }
  Exposed e = {false, 0, kTerrainWorkHeight, 0, kTerrainWorkWidth};
  if (m.left) e.rowsBelow = rows;
  if (m.right) e.rowsFrom = kTerrainTileRows * (kBlockColumns - m.dx);
  if (m.up) e.bytesBelow = shift;
  if (m.down) e.bytesFrom = kTerrainTileWidth * (kBlockRows - m.dy);
  return e;
}

// Relinks the window's origin instead of moving nodes.
void TurnRing(const Movement& m) {
  for (int32_t i = 0; i < m.dx; ++i) g_terrainOriginNode = m.left ? g_terrainOriginNode->left : g_terrainOriginNode->right;
  for (int32_t i = 0; i < m.dy; ++i) g_terrainOriginNode = m.up ? g_terrainOriginNode->up : g_terrainOriginNode->down;
}

void RebuildAll(int32_t px, int32_t py) {
  BuildNodes(nullptr, px, py);
  SmoothInner(SmoothShared);
  RasterizeBlocks(kEverything);
  StampOriginalTerrainEntities(nullptr);
}

void UpdateExposed(const Movement& m, int32_t px, int32_t py) {
  TurnRing(m);
  BuildNodes(&m, px, py);
  SmoothInner(SmoothOwn);
  if (m.dx > kBlockColumns - 1 || m.dy > kBlockRows - 1)
    RasterizeBlocks(kEverything);
  else
    RasterizeBlocks(MoveRetainedWork(m));
}

}  // namespace

void UpdateBattleTerrainCaches(int force) {
  // Mended: without the grid or the work pixels (their allocation failed)
  // there is nothing to bring up; the update does nothing.
  if (g_terrainOriginNode == nullptr || g_terrainWorkPixels == nullptr) return;
  g_terrainNodeOriginX = ((g_cameraOriginX >> 10) - kWindowLeftNodes) * kTerrainNodeUnits;
  g_terrainNodeOriginY = ((g_cameraOriginY >> 10) - kWindowTopNodes) * kTerrainNodeUnits;
  if (force || SourceWindowLeft(g_terrainNodeOriginX, g_terrainNodeOriginY)) RebuildSource();
  Movement m = Measure();
  if (force || m.dx != 0 || m.dy != 0) {
    int32_t px = 0, py = 0;
    WorldToTerrainCache(g_terrainNodeOriginX, g_terrainNodeOriginY, &px, &py, 1);
    if (force || m.dx >= kColumns || m.dy >= kRows)
      RebuildAll(px, py);
    else
      UpdateExposed(m, px, py);
    g_previousCacheCameraX = g_cameraOriginX;
    g_previousCacheCameraY = g_cameraOriginY;
  }
  UpdateOriginalTerrainOverview();
}
