#include "entity/entity.h"
#include "ships/ship.h"

namespace {

constexpr uint32_t kShipClass = 1;

}  // namespace

// The first version makes the record and its fleet: callbacks, sides, masts
// and the name come with the full ship.
OriginalShip* CreateOriginalShip(uint32_t shipType, uint8_t allegiance) {
  if (shipType > kShipTypeRowingBoat) return nullptr;
  auto* ship = reinterpret_cast<OriginalShip*>(AllocateOriginalEntityByClass(kShipClass));
  if (ship == nullptr) return nullptr;
  ship->shipType = static_cast<uint8_t>(shipType);
  ship->header.allegiance = allegiance;
  PromoteOriginalShipFleetLeader(ship);
  return ship;
}
