#include "entity/entity.h"
#include "entity/point_distance.h"
#include "ships/ship.h"
#include "ships/ship_fleet_marks.h"
#include "ships/ship_setup.h"
#include "world/town_records.h"

namespace {

int32_t X(const OriginalEntity* e) { return static_cast<int32_t>(e->x); }
int32_t Y(const OriginalEntity* e) { return static_cast<int32_t>(e->y); }

bool MetThePlayer(const OriginalShip* ship, const OriginalShip* other) {
  if (other->header.allegiance == kAllegiancePlayer) return (other->header.flags & kShipInPort) == 0;
  return ship->header.allegiance == kAllegiancePlayer && (ship->header.flags & kShipInPort) == 0;
}

// Mended: the nearest node is looked up before a marker is taken, so a
// world without nodes (or a ship nearest node 0) costs no marker record.
void LeaveMarker(OriginalShip* other) {
  uint32_t index = FindOriginalWorldNavigationNode(X(&other->header), Y(&other->header));
  OriginalNavigationNode* node = index != 0 ? OriginalWorldNode(index) : nullptr;
  if (node == nullptr) return;
  auto* marker = reinterpret_cast<OriginalClass11Entity*>(AllocateOriginalEntityByClass(kNodeMarkerClass));
  if (marker == nullptr) return;
  marker->header.x = node->x;
  marker->header.y = node->y;
  marker->worldNode = static_cast<int32_t>(index);
  marker->daysLeft = kNodeMarkerDays;
  node->markerCount += 1;
  other->nodeMarker = EntityLink(marker);
}

}  // namespace

uint32_t CreateOriginalNearbyShipNodeMarkers(OriginalShip* ship) {
  if (ship == nullptr) return 0;
  uint32_t count = ship->nearbyShipCount;
  for (uint32_t i = 0; i < count; ++i) {
    auto* other = static_cast<OriginalShip*>(ship->nearbyShips[i]);
    if (other == nullptr || !MetThePlayer(ship, other) || other->nodeMarker != 0) continue;
    if (ApproximatePointDistance(X(&ship->header), Y(&ship->header), X(&other->header), Y(&other->header)) >
        kNodeMarkerRange)
      continue;
    LeaveMarker(other);
  }
  return count;
}
