#include "entity/entity.h"
#include "runtime/random.h"
#include "ships/npc_fleets.h"
#include "ships/ship.h"

namespace {

uint32_t GoldRange(uint32_t members) {
  if (members == 2) return 1200;
  if (members == 3) return 1500;
  return members < 4 ? 1000 : 1750;
}

}  // namespace

void ShareOriginalFleetGoldBySize(OriginalShip* leader) {
  if (leader == nullptr || (leader->header.flags & kShipFleetLeader) == 0) return;
  uint32_t members = OriginalFleetMemberCount(leader);
  uint32_t range = GoldRange(members);
  OriginalShip* ship = leader;
  for (uint32_t i = 0; i < members && ship != nullptr; ++i, ship = static_cast<OriginalShip*>(ship->fleetNext))
    ship->shipGold = static_cast<uint32_t>(OriginalRand()) % range + 50;
}
