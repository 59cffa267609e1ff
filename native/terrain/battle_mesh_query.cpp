// The node under a world point and the ground height inside a node.
#include "terrain/image_vars.h"
#include "terrain/terrain_queries.h"

namespace {

constexpr uint32_t kWindowUnitsX = kTerrainGridColumns * kTerrainNodeUnits;
constexpr uint32_t kWindowUnitsY = kTerrainGridRows * kTerrainNodeUnits;

// The walk from the origin node: at most 20 steps right and 39 down.
// Mended: without a grid the origin is null and the answer is null.
OriginalTerrainNode* WalkToNode(int32_t x, int32_t y) {
  uint32_t dx = (static_cast<uint32_t>(x) & ~1023u) - static_cast<uint32_t>(g_terrainNodeOriginX);
  uint32_t dy = (static_cast<uint32_t>(y) & ~1023u) - static_cast<uint32_t>(g_terrainNodeOriginY);
  if (dx >= kWindowUnitsX || dy >= kWindowUnitsY) return nullptr;
  OriginalTerrainNode* node = g_terrainOriginNode;
  for (uint32_t i = dx / kTerrainNodeUnits; i > 0 && node != nullptr; --i) node = node->right;
  for (uint32_t i = dy / kTerrainNodeUnits; i > 0 && node != nullptr; --i) node = node->down;
  return node;
}

// The height at column c of a line from a to b across the node.
int32_t Along(int32_t a, int32_t b, int32_t c) { return a + ((b - a) * c >> 6); }

// Between an upper height h and a lower g: the point e of 64 rows down.
int32_t Between(int32_t h, int32_t g, int32_t e) { return (h - ((h - g) * e >> 6)) >> 8; }

}  // namespace

OriginalTerrainNode* OriginalTerrainRecordAt_00479590(int32_t x, int32_t y) {
  if (g_terrainRecordLookup != nullptr) return g_terrainRecordLookup(x, y);
  return WalkToNode(x, y);
}

int32_t OriginalTerrainOffsetAt_00476b70(const OriginalTerrainNode* n, int32_t x, int32_t y) {
  if (n == nullptr) return 0;
  int32_t c = (x >> 4) & 63, e = (y >> 4) & 63;
  int32_t nw = n->heightNW, ne = n->heightNE, sw = n->heightSW, se = n->heightSE;
  if ((n->flags & kTerrainSplitNESW) != 0) {
    int32_t g = Along(sw, ne, c);
    if (c < 64 - e) return Between(Along(nw, ne, c), g, e);
    if (c > 64 - e) return Between(g, ((se - sw) * c >> 6) + sw, e);
    return g >> 8;
  }
  if ((n->flags & kTerrainSplitNWSE) != 0) {
    int32_t g = Along(nw, se, c);
    if (c > e) return Between(Along(nw, ne, c), g, e);
    if (c < e) return Between(g, ((se - sw) * c >> 6) + sw, e);
    return g >> 8;
  }
  int32_t top = Along(nw, ne, c), bottom = Along(sw, se, c);
  return (top + ((bottom - top) * e >> 6)) >> 8;
}

int32_t OriginalTerrainOffsetAtWorld(int32_t x, int32_t y) {
  OriginalTerrainNode* node = OriginalTerrainRecordAt_00479590(x, y);
  return node != nullptr ? OriginalTerrainOffsetAt_00476b70(node, x, y) : 0;
}
