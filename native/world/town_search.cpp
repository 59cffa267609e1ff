// The nearest-town searches over the Caribbean towns 0-79.
#include "entity/point_distance.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kUnbounded = 0x7fffffff;

// excluded above 255 excludes nothing.
uint32_t FindNearestTown(uint32_t excluded, int32_t x, int32_t y, uint32_t range) {
  uint32_t limit = range == 0 ? kUnbounded : range;
  uint32_t best = kUnbounded, found = kNoTown;
  for (uint32_t town = 0; town < kCaribbeanTownCount; ++town) {
    const OriginalTownRecord& record = g_townRecords[town];
    if (record.population == 0 || town == excluded) continue;
    uint32_t distance = ApproximatePointDistance(x, y, record.worldX, record.worldY);
    if (distance < limit && distance < best) best = distance, found = town;
  }
  return found;
}

}  // namespace

uint32_t QueryOriginalNearestActiveTownIndex(uint32_t excluded, int32_t x, int32_t y, uint32_t range) {
  return FindNearestTown(excluded & 0xff, x, y, range);
}

uint32_t FindOriginalNearestEligibleTown(int32_t x, int32_t y, uint32_t range) {
  return FindNearestTown(0x100, x, y, range);
}

uint32_t FindOriginalWorldNavigationNode(int32_t x, int32_t y) {
  return FindOriginalNearestNavigationNode(g_worldNodes, g_worldNodeCount, x, y, nullptr);
}

uint32_t FindOriginalNearestNavigationNode(const OriginalNavigationNode* nodes, uint32_t count, int32_t x, int32_t y,
                                           uint32_t* distance) {
  uint32_t best = 0, bestDistance = 0x7FFFFFFF;
  for (uint32_t i = 1; nodes != nullptr && i < count; ++i) {
    uint32_t d = ApproximatePointDistance(nodes[i].x, nodes[i].y, x, y);
    if (best == 0 || d < bestDistance) best = i, bestDistance = d;
  }
  if (distance != nullptr) *distance = bestDistance;
  return best;
}
