// The update callback and the distance rating.
#include "ships/ship_update.h"

#include "entity/action_tree.h"
#include "entity/entity.h"
#include "entity/world_grid.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "ships/ship.h"
#include "ships/ship_update_links.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kShipClass = 1;
constexpr uint32_t kNearbyShipSlots = 64;

// Which ships refresh their nearby list this step, by simulation state.
bool ScansNearbyShips(const OriginalShip* ship, uint32_t state) {
  uint32_t flags = ship->header.flags;
  switch (state) {
    case kSimWorld:
      return (flags & kShipFleetLeader) != 0 && (flags & kShipDormant) == 0 && OriginalShipOnCadence(ship, 16);
    case kSimSailing:
      return (flags & kShipDormant) == 0 && OriginalShipOnCadence(ship, 64);
    case kSimBattle:
      return (flags & kShipFullRate) != 0 && OriginalShipOnCadence(ship, 64);
    default:
      return false;
  }
}

void ScanNearbyShips(OriginalShip* ship) {
  auto** out = reinterpret_cast<OriginalEntity**>(ship->nearbyShips);
  ship->nearbyShipCount = static_cast<uint8_t>(
      CollectOriginalNearbyClassEntities(&ship->header, kShipClass, out, kNearbyShipSlots, kShipNearbyScanRadius));
}

// The thresholds compare as unsigned distances.
uint32_t NearThreshold() { return static_cast<uint32_t>(og_alias_g_shipNearRangeThreshold); }
uint32_t FarThreshold() { return static_cast<uint32_t>(og_alias_g_shipFarRangeThreshold); }

void MakeDormant(OriginalShip* ship) {
  ship->header.flags |= kShipDormant;
  PruneOriginalEntityActionsAtDepth(&ship->header.actionRoot, OriginalShipBaseOrderDepth(ship));
}

}  // namespace

uint32_t OriginalShipBaseOrderDepth(const OriginalShip* ship) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(ship->header.actionRoot.callback));
}

void SetOriginalShipBaseOrderDepth(OriginalShip* ship, uint32_t depth) {
  ship->header.actionRoot.callback = reinterpret_cast<void*>(static_cast<uintptr_t>(depth));
}

bool OriginalShipOnCadence(const OriginalShip* ship, uint32_t period) {
  auto cadence = static_cast<uint8_t>(og_pack_g_currentEntityCadence);
  return ((ship->header.cadenceTag ^ cadence) & (period - 1)) == 0;
}

void UpdateOriginalEntityActionCountFlags(OriginalShip* ship) {
  if (ship == nullptr) return;
  uint32_t d = ship->playerDistance;
  ship->header.flags &= ~(kShipDormant | kShipFullRate);
  if (d > FarThreshold())
    MakeDormant(ship);
  else if (d < NearThreshold())
    ship->header.flags |= kShipFullRate;
}

void UpdateOriginalShipDistanceFlags(OriginalShip* ship) {
  if (ship == nullptr) return;
  uint32_t d = ship->playerDistance;
  uint32_t& flags = ship->header.flags;
  if ((flags & kShipDormant) != 0) {
    if (d < FarThreshold()) flags &= ~kShipDormant;
  } else if ((flags & kShipFullRate) != 0) {
    if (d > NearThreshold()) flags &= ~kShipFullRate;
  } else if (d > FarThreshold()) {
    MakeDormant(ship);
  } else if (d < NearThreshold()) {
    flags |= kShipFullRate;
  }
}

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
