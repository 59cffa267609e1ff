// The update callback: the nearby scan, the actions and the state branch.
#include "ships/ship_update.h"

#include "entity/action_tree.h"
#include "entity/entity.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "ships/battle_update.h"
#include "ships/motion_tuning.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "ships/ship_contact_chance.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kNearbyShipSlots = 64;

// Which ships refresh their nearby list this step, by simulation state.
bool ScansNearbyShips(const OriginalShip* ship, uint32_t state) {
  uint32_t flags = ship->header.flags;
  switch (state) {
    case kSimWorld:
      return (flags & kShipFleetLeader) != 0 && (flags & kShipDormant) == 0 && OriginalShipOnCadence(ship, 15);
    case kSimSailing:
      return (flags & kShipDormant) == 0 && OriginalShipOnCadence(ship, 63);
    case kSimBattle:
      return (flags & kShipFullRate) != 0 && OriginalShipOnCadence(ship, 63);
    default:
      return false;
  }
}

void ScanNearbyShips(OriginalShip* ship) {
  auto** out = reinterpret_cast<OriginalEntity**>(ship->nearbyShips);
  ship->nearbyShipCount = static_cast<uint8_t>(
      CollectOriginalNearbyClassEntities(&ship->header, kShipClass, out, kNearbyShipSlots, kShipNearbyScanRadius));
}

}  // namespace

int UpdateOriginalShipVisualState(OriginalEntity* entity) {
  auto* ship = reinterpret_cast<OriginalShip*>(entity);
  if (ScansNearbyShips(ship, g_activeSimState)) ScanNearbyShips(ship);
  if (RunOriginalEntityActionSequence(entity)) return 0;
  switch (g_activeSimState) {
    case kSimWorld:
      UpdateOriginalShipOnMap(ship);
      break;
    case kSimSailing:
      UpdateOriginalShipInSailingView(ship);
      break;
    case kSimBattle:
      UpdateOriginalBattleShipVisualState(ship);
      break;
    default:
      break;
  }
  return 1;
}
