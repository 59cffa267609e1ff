// The distance rating against the flagship: dormant, ordinary, full rate.
#include "entity/action_tree.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "ships/ship_update.h"
#include "world/image_vars.h"

namespace {

// The thresholds compare as unsigned distances.
uint32_t NearThreshold() { return static_cast<uint32_t>(og_alias_g_shipNearRangeThreshold); }
uint32_t FarThreshold() { return static_cast<uint32_t>(og_alias_g_shipFarRangeThreshold); }

void MakeDormant(OriginalShip* ship) {
  ship->header.flags |= kShipDormant;
  PruneOriginalEntityActionsAtDepth(&ship->header.actionRoot, OriginalShipBaseOrderDepth(ship));
}

}  // namespace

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
