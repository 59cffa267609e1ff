// The ship a battle ship steers around: the nearest one across its course.
#include "entity/entity.h"
#include "entity/painter_order.h"
#include "entity/point_geometry.h"
#include "ships/attack_paths.h"
#include "ships/ship.h"
#include "ships/ship_action_nodes.h"
#include "ships/ship_actions.h"

namespace {

OriginalPoint At(const OriginalShip* ship, int point) {
  return {ship->motionGeometry[point].x, ship->motionGeometry[point].y};
}

OriginalPoint Position(const OriginalShip* ship) { return {EntityX(&ship->header), EntityY(&ship->header)}; }

// The hull of a ship as two crossing lines: stern to bow, and across.
bool CrossesHull(OriginalPoint from, OriginalPoint to, const OriginalShip* other) {
  return SegmentsIntersect(from, to, At(other, 9), At(other, 0)) || SegmentsIntersect(from, to, At(other, 11), At(other, 12));
}

bool IsCandidate(OriginalShip* ship, OriginalShip* other, const OriginalWorldPoint* point) {
  if (EntityLink(other) == ship->avoidShip) return CrossesHull(Position(ship), {point->x, point->y}, other);
  OriginalPoint bow = At(ship, 0), ahead = At(ship, 10);
  if (CrossesHull(bow, ahead, other)) return true;
  return static_cast<int32_t>(other->header.speed) > static_cast<int32_t>(ship->header.speed) &&
         SegmentsIntersect(bow, ahead, At(other, 0), At(other, 10));
}

// A boarding pursuit or a kind-43 order does not steer round its own target.
bool IsPursuedTarget(OriginalShip* ship, OriginalShip* other) {
  OriginalEntityActionNode* node = CurrentShipNode(ship);
  if (node == nullptr || CurrentShipNodeTarget(ship) != other) return false;
  auto kind = static_cast<int32_t>(node->value);
  return kind == kShipKindBoard || kind == kShipKindPanelPursuit;
}

}  // namespace

void SelectOriginalShipAvoidanceCandidate(OriginalShip* ship, const OriginalWorldPoint* point) {
  OriginalShip* best = nullptr;
  int32_t bestDistance = 0x7FFFFFFF;
  for (uint32_t i = 0; i < ship->nearbyShipCount && i < 64; ++i) {
    auto* other = static_cast<OriginalShip*>(ship->nearbyShips[i]);
    if (other == nullptr || (other->header.flags & kEntityFullRate) == 0 || IsPursuedTarget(ship, other)) continue;
    if (!IsCandidate(ship, other, point)) continue;
    int32_t distance = CalculateOriginalPointDistance(EntityX(&other->header), EntityY(&other->header),
                                                      EntityX(&ship->header), EntityY(&ship->header));
    if (distance < bestDistance) best = other, bestDistance = distance;
  }
  ship->avoidShip = EntityLink(best);
}
