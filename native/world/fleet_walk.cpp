#include "world/fleet_walk.h"

#include "entity/entity.h"
#include "entity/point_distance.h"
#include "runtime/log.h"
#include "world/image_vars.h"

namespace {

bool Leads(const OriginalShip* ship) { return (ship->header.flags & kShipFleetLeader) != 0; }

}  // namespace

OriginalShip* OriginalPrimaryShip() { return EntityFromLink<OriginalShip>(g_primaryShip); }
void SetOriginalPrimaryShip(OriginalShip* ship) { g_primaryShip = EntityLink(ship); }

uint32_t OriginalFleetMemberCount(const OriginalShip* leader) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(leader->fleetLeader));
}

OriginalShip* OriginalFleetLeaderOf(OriginalShip* ship) {
  if (ship == nullptr || Leads(ship)) return ship;
  auto* leader = static_cast<OriginalShip*>(ship->fleetLeader);
  if (leader != nullptr) return leader;
  // Mended: a follower in a ring without a leader (a corrupt or stale
  // record) stands for its own fleet instead of a null dereference.
  static uint32_t lastLogged = 0;
  if (ship->fleetNext != nullptr && lastLogged != EntityLink(ship)) {
    lastLogged = EntityLink(ship);
    ReferenceLog("fleet: ship '%.63s' follows no leader; taken as its own", ship->shipName);
  }
  return ship;
}

uint32_t OriginalFleetSizeOf(OriginalShip* ship) {
  OriginalShip* leader = OriginalFleetLeaderOf(ship);
  return leader == nullptr ? 0 : OriginalFleetMemberCount(leader);
}

int QueryOriginalFlagshipDistance(int32_t x, int32_t y, uint32_t* distance) {
  const OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return 0;
  *distance = ApproximatePointDistance(x, y, flagship->header.x, flagship->header.y);
  return 1;
}
