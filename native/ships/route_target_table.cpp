// The nearest-target heading table: for each byte heading from the ship,
// the nearest nearby ship whose hull spans that heading.
#include <algorithm>
#include <cstring>

#include "entity/entity.h"
#include "entity/point_distance.h"
#include "runtime/arena.h"
#include "ships/route_planning.h"
#include "ships/route_search.h"

namespace {

// The hull's motion points measured against the centre heading.
constexpr int kHullPoints[] = {0, 2, 3};
constexpr int kMargin = 2;

int8_t Diff(uint8_t a, uint8_t b) { return static_cast<int8_t>(static_cast<uint8_t>(a - b)); }

void Cover(OriginalTargetHeadingEntry* table, OriginalShip* ship, OriginalShip* target) {
  int32_t sx = EntityX(&ship->header), sy = EntityY(&ship->header);
  uint8_t c = OriginalNavigationHeading(EntityX(&target->header), EntityY(&target->header), sx, sy);
  int lo = 127, hi = -128;
  for (int point : kHullPoints) {
    const OriginalFootprintPoint& p = target->motionGeometry[point];
    int d = Diff(c, OriginalNavigationHeading(p.x, p.y, sx, sy));
    lo = std::min(lo, d), hi = std::max(hi, d);
  }
  uint32_t distance = ApproximatePointDistance(EntityX(&target->header), EntityY(&target->header), sx, sy);
  for (int j = c + lo - kMargin; j < c + hi + kMargin; ++j) {
    OriginalTargetHeadingEntry& entry = table[static_cast<uint8_t>(j)];
    if (entry.distance == 0 || distance < entry.distance) {
      entry.distance = distance;
      entry.ship = EntityLink(target);
      entry.heading = c;
    }
  }
}

}  // namespace

int BuildOriginalNearestTargetHeadingTable(OriginalShip* ship) {
  if (ship->targetTable == nullptr) ship->targetTable = OriginalAllocate(kTargetHeadingTableBytes);
  if (ship->targetTable == nullptr) return 0;
  auto* table = static_cast<OriginalTargetHeadingEntry*>(ship->targetTable);
  memset(table, 0, kTargetHeadingTableBytes);
  for (uint32_t i = 0; i < ship->nearbyShipCount && i < 64; ++i)
    if (ship->nearbyShips[i] != nullptr) Cover(table, ship, static_cast<OriginalShip*>(ship->nearbyShips[i]));
  return 1;
}
