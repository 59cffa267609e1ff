// The shot-kind choice, which also holds and resumes cannon fire.
#include "ships/fleet.h"
#include "ships/ship_firing.h"
#include "world/image_vars.h"

namespace {

constexpr uint8_t kHoldCannonFire = 255;
constexpr uint8_t kStatusHoldFire = 61;
// The status icon frame of each shot kind.
constexpr uint8_t kShotKindStatus[4] = {33, 41, 47, 23};
// A change of kind reloads as fire at a point does.
constexpr uint32_t kKindChangeReloadCap = 6;

}  // namespace

bool SelectOriginalShipStatusMode(OriginalShip* ship, uint8_t mode) {
  if (ship == nullptr) return false;
  if (mode == kHoldCannonFire) {
    ship->statusMode = kStatusHoldFire;
    ship->header.flags &= ~kShipCannonFireOn;
    return false;
  }
  ship->header.flags |= kShipCannonFireOn;
  if (mode == ship->shotKind) return false;
  // Kept: a change of kind costs a reload, even of loaded guns.
  for (OriginalShipSideGroup& group : ship->sideGroups) {
    if (group.condition <= og_alias_g_minShipSideCondition) continue;
    auto time = static_cast<int32_t>(OriginalSideGroupReloadTime(group.gunnersPerCannon, kKindChangeReloadCap));
    group.reloadTimer = group.reloadPeriod = time;
  }
  if (mode < 4) ship->statusMode = kShotKindStatus[mode];
  ship->shotKind = mode;
  return true;
}

void SelectOriginalFleetStatusMode(OriginalShip* ship, uint8_t mode) {
  if (ship == nullptr) return;
  ForEachOriginalShipOfFleet(ship, [mode](OriginalShip* member) { SelectOriginalShipStatusMode(member, mode); });
}
