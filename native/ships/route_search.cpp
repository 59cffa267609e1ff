// Node searches and the two route walks.
#include "ships/route_search.h"

#include "entity/point_distance.h"
#include "entity/point_geometry.h"
#include "ships/navigation_nodes.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kNearAnyHeading = 1024;

// The destination's number as the blob bounds count it: its index in the
// world set. Mended: outside the world set (a larger town set, or none
// loaded) the number itself, which is that index in every well-formed set.
uint32_t BlobDestination(uint32_t to) {
  if (g_worldNodes != nullptr && to < g_worldNodeCount) return g_worldNodes[to].index;
  return to;
}

}  // namespace

uint8_t OriginalNavigationHeading(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  return CalculateOriginalByteHeading(toX >> 4, toY >> 4, fromX >> 4, fromY >> 4);
}

int OriginalHeadingInCone(uint8_t heading, uint8_t centre, uint8_t halfWidth) {
  uint8_t low = static_cast<uint8_t>(centre - halfWidth);
  uint8_t width = static_cast<uint8_t>(2 * halfWidth);
  return static_cast<uint8_t>(heading - low) < width;
}

uint32_t FindOriginalNavigationNodeInHeadingRange(const OriginalNavigationNode* nodes, uint32_t count, int32_t x,
                                                  int32_t y, uint8_t heading, uint8_t halfWidth, uint32_t* distance) {
  uint32_t best = 0, bestDistance = 0xFFFFFFFF;
  for (uint32_t i = 1; nodes != nullptr && i < count; ++i) {
    uint32_t d = ApproximatePointDistance(nodes[i].x, nodes[i].y, x, y);
    // A node that is neither near nor nearer than the best cannot change
    // the answer, so its heading is not needed.
    if (d >= kNearAnyHeading && best != 0 && d >= bestDistance) continue;
    if (!OriginalHeadingInCone(OriginalNavigationHeading(nodes[i].x, nodes[i].y, x, y), heading, halfWidth)) {
      if (d < kNearAnyHeading) {
        best = i, bestDistance = 0;
        break;
      }
      continue;
    }
    if (best == 0 || d < bestDistance) best = i, bestDistance = d;
  }
  if (distance != nullptr) *distance = bestDistance;
  return best;
}

int QueryOriginalGridCellNonZero(const uint16_t* matrix, uint32_t row, uint32_t width, uint32_t column) {
  return matrix != nullptr && matrix[uint64_t{row} * width + column] != 0;
}

uint32_t LocateOriginalNearestVisibleNavigationNode(const OriginalNavigationNode* nodes, uint32_t count,
                                                    const uint16_t* matrix, int32_t x, int32_t y, uint32_t from,
                                                    uint32_t* distance) {
  uint32_t best = 0, bestDistance = 0x7FFFFFFF;
  for (uint32_t i = 1; nodes != nullptr && i < count; ++i) {
    if (i != from && (from >= count || !QueryOriginalGridCellNonZero(matrix, from, count, i))) continue;
    uint32_t d = ApproximatePointDistance(nodes[i].x, nodes[i].y, x, y);
    if (best == 0 || d < bestDistance) best = i, bestDistance = d;
  }
  if (distance != nullptr) *distance = bestDistance;
  return best;
}

uint32_t BuildOriginalNavigationNodeRoute(const OriginalNavigationNode* nodes, uint32_t count, uint32_t from,
                                          uint32_t to, uint32_t* route, uint32_t maximum) {
  // Mended: without the set (none loaded) even a walk to itself has no node.
  if (nodes == nullptr || from >= count || to >= count) return kNoRoute;
  if (from == to) {
    route[0] = to;
    return 1;
  }
  uint32_t i = 0;
  for (;;) {
    // Mended: a node outside the set ends the walk with no route.
    if (nodes == nullptr || from >= count || to >= count) return kNoRoute;
    route[i++] = from;
    if (i >= maximum || nodes[from].routeBlob == nullptr) return kNoRoute;
    int direct = 0;
    int64_t next = FindOriginalRouteBlobNextHop(&nodes[from], from, BlobDestination(to), &direct);
    if (next < 0) return kNoRoute;
    if (!direct) from = static_cast<uint32_t>(next);
    if (direct || from == to) {
      route[i] = to;
      return i + 1;
    }
  }
}

uint32_t BuildOriginalNextHopTableRoute(const OriginalNavigationNode*, uint32_t width, const uint16_t* matrix,
                                        uint32_t from, uint32_t to, uint32_t* route, uint32_t maximum) {
  uint32_t i = 0;
  while (from != to) {
    // Mended: a node number not below the width has no row to read.
    if (matrix == nullptr || from >= width || to >= width) return kNoRoute;
    route[i++] = from;
    if (i >= maximum) return kNoRoute;
    from = matrix[uint64_t{from} * width + to];
  }
  route[i] = to;
  return i + 1;
}
