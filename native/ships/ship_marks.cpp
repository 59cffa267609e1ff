// The marks of a route and the small orders, most of them only run when a
// saved game's nodes name them.
#include "entity/entity.h"
#include "entity/point_distance.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "ships/encounter_assessment.h"
#include "ships/motion_tuning.h"
#include "ships/ship.h"
#include "ships/ship_action_nodes.h"
#include "ships/ship_actions.h"
#include "ships/ship_firing.h"
#include "ships/ship_motion.h"
#include "ships/ship_scene_services.h"

namespace {

constexpr uint8_t kUnderWaySail = 32;
constexpr uint8_t kNoSail = 255;
constexpr uint32_t kNearShipRange = 5120;
constexpr uint8_t kStatusHoveTo = 3;
constexpr uint8_t kStatusSailing = 1;
constexpr uint32_t kFireAtWill = 127;
constexpr uint32_t kProvoked = 0x200;
constexpr uint32_t kProvokedCode = 5;

bool AnyLiveShipNear(OriginalShip* ship) {
  uint32_t count = ship->nearbyShipCount;
  if (count > 64) count = 64;
  for (uint32_t i = 0; i < count; ++i) {
    auto* other = static_cast<OriginalShip*>(ship->nearbyShips[i]);
    if (other == nullptr || (other->header.flags & kEntityReleased) != 0) continue;
    if (ApproximatePointDistance(EntityX(&other->header), EntityY(&other->header), EntityX(&ship->header),
                                 EntityY(&ship->header)) < kNearShipRange)
      return true;
  }
  return false;
}

}  // namespace

int RunOriginalShipAction004c4330(OriginalEntity* entity) {
  OriginalShip* ship = ShipOfEntity(entity);
  ship->sailOverride = kUnderWaySail;
  ship->header.flags |= kShipSailOverride;
  return kActionComplete;
}

int RunOriginalShipAction004c4350(OriginalEntity* entity) {
  OriginalShip* ship = ShipOfEntity(entity);
  ship->header.flags &= ~kShipSailOverride;
  ship->sailOverride = kNoSail;
  if (ship->header.allegiance != kAllegiancePlayer) ship->sailSetting = kNoSail;
  return kActionComplete;
}

int RunOriginalShipAction004c1b50(OriginalEntity*) { return kActionContinue; }

int RunOriginalShipAction004c4820(OriginalEntity* entity) {
  RefreshOriginalShipMotionGeometry(ShipOfEntity(entity));
  return kActionContinue;
}

int RunOriginalShipAction004c5e80(OriginalEntity*) {
  return g_activeSimState == kSimWorld ? kActionComplete : kActionContinue;
}

int RunOriginalShipAction004c5c90(OriginalEntity* entity) {
  OriginalShip* ship = ShipOfEntity(entity);
  if (g_activeSimState == kSimWorld || g_activeSimState == kSimSailing) return kActionComplete;
  if (g_activeSimState != kSimBattle) return kActionContinue;
  return ship->actionCountdown-- == 1 ? kActionComplete : kActionContinue;
}

int RunOriginalShipAction004c4830(OriginalEntity* entity) {
  OriginalShip* ship = ShipOfEntity(entity);
  if (g_activeSimState != kSimBattle) return kActionComplete;
  ship->header.flags |= kShipHoveTo;
  if (OriginalShipOnCadence(ship, 31) && AnyLiveShipNear(ship)) ship->header.flags &= ~kShipHoveTo;
  ship->statusMode = (ship->header.flags & kShipHoveTo) != 0 ? kStatusHoveTo : kStatusSailing;
  UpdateOriginalShipField5d1(ship);
  return kActionContinue;
}

int RunOriginalShipAction004c48f0(OriginalEntity* entity) {
  OriginalShip* ship = ShipOfEntity(entity);
  UpdateOriginalEffectMotion(entity);
  if (ship->actionCountdown-- >= 2) return kActionContinue;
  if (ship->header.allegiance != kAllegiancePlayer) MarkOriginalFleetStateFlags(ship, kProvoked, kProvokedCode);
  DetachOriginalShipFromFleet(ship);
  ReleaseOriginalEntity(entity);
  g_presentationFlags |= kPresentationBattleRosterChanged;
  return kActionEntityGone;
}

int RunOriginalShipAction004c4960(OriginalEntity* entity) {
  OriginalShip* ship = ShipOfEntity(entity);
  if (g_activeViewId != kViewSailing && g_activeViewId != kViewBattle) return kActionComplete;
  ship->header.speed = static_cast<uint32_t>(static_cast<int32_t>(ship->header.speed) >> 2);
  UpdateOriginalEffectMotion(entity);
  if (g_activeViewId == kViewBattle) RefreshOriginalShipMotionGeometry(ship);
  OriginalEntityActionNode* node = CurrentShipNode(ship);
  if (ship->header.speed == 0 && node != nullptr)
    node->callback = reinterpret_cast<void*>(RunOriginalShipAction004c49d0);
  return kActionContinue;
}

int RunOriginalShipAction004c49d0(OriginalEntity* entity) {
  RequestOriginalShipFiring(ShipOfEntity(entity), nullptr, kFireAtWill, 0, 0);
  return g_activeViewId == kViewCaribbeanMap ? kActionComplete : kActionContinue;
}
