// The drift of a ship after a hard grounding or a boarding, and the point
// a ship steers for to pass another one ahead.
#include "entity/entity.h"
#include "entity/point_geometry.h"
#include "entity/world_geometry.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "ships/encounter_assessment.h"
#include "ships/motion_tuning.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "ships/ship_condition.h"
#include "ships/ship_fire.h"
#include "ships/ship_motion.h"
#include "ships/ship_scene_services.h"
#include "ships/ship_setup.h"

namespace {

constexpr const char* kSinkingMovie = "gfx/ad/sm/smdown.smk";
constexpr int32_t kSinkingMovieAt = 91;
constexpr uint32_t kProvokedBySinking = 512;
constexpr uint32_t kProvokedCode = 5;

void DriftAlong(OriginalShip* ship, int shift) {
  uint8_t drift = OriginalShipDriftHeading(ship);
  auto speed = static_cast<uint32_t>(ship->header.speed);
  ship->header.x +=
      static_cast<uint32_t>(static_cast<int32_t>(speed * static_cast<uint32_t>(OriginalSine(drift))) >> shift);
  ship->header.y -=
      static_cast<uint32_t>(static_cast<int32_t>(speed * static_cast<uint32_t>(OriginalCosine(drift))) >> shift);
}

// Halves the speed every fourth step; true when the drift just ended.
bool HalveOnCadence(OriginalShip* ship) {
  if (!OriginalShipOnCadence(ship, 3)) return false;
  ship->header.speed = static_cast<uint32_t>(static_cast<int32_t>(ship->header.speed) >> 1);
  if (ship->header.speed != 0) return false;
  ship->header.updateCallback = reinterpret_cast<void*>(UpdateOriginalShipVisualState);
  return true;
}

// Turns by 1 (slow) or 2 toward the drift heading, not within that step.
void TurnTowardDrift(OriginalShip* ship) {
  int32_t step = static_cast<int32_t>(ship->header.speed) <= 32 ? 1 : 2;
  auto d = static_cast<int8_t>(static_cast<uint8_t>(OriginalShipDriftHeading(ship) - ship->header.heading));
  if (d > step)
    ship->header.heading = static_cast<uint8_t>(ship->header.heading + step);
  else if (d < -step)
    ship->header.heading = static_cast<uint8_t>(ship->header.heading - step);
}

// The player's ship stops and then holds.
void HoldAfterDrift(OriginalShip* ship) {
  AddOriginalShipCallbackAction(ship, kActionReleaseOnComplete, OriginalShipBaseOrderDepth(ship),
                                RunOriginalShipAction004c5840, kShipKindTravel);
  AddOriginalShipCallbackAction(ship, kActionReleaseOnComplete, 0xffffffffu, RunOriginalShipAction004c4c70,
                                kShipKindTravel);
}

void CountDownBattleClocks(OriginalShip* ship) {
  for (OriginalShipSideGroup& side : ship->sideGroups)
    if (side.reloadTimer != 0) --side.reloadTimer;
  if (ship->frameAccumulator != 0) --ship->frameAccumulator;
}

void CountDownSinking(OriginalShip* ship) {
  if ((ship->header.flags & kShipBurningDown) == 0) return;
  if (ship->battleSlot == 0) {
    if (ship->header.allegiance != kAllegiancePlayer)
      MarkOriginalFleetStateFlags(ship, kProvokedBySinking, kProvokedCode);
    ship->header.updateCallback = reinterpret_cast<void*>(UpdateShipSinkingState);
    ReleaseOriginalObjectUi(&ship->objectUi);
    ship->panelPartner = nullptr;
    return;
  }
  if (--ship->battleSlot == kSinkingMovieAt) RequestOriginalQueuedMovie(kSinkingMovie, 0, 1, nullptr, 0);
}

void DriftInBattle(OriginalShip* ship) {
  DriftAlong(ship, 15);
  if (HalveOnCadence(ship)) {
    if (ship->header.allegiance == kAllegiancePlayer) HoldAfterDrift(ship);
    ship->targetDistance = 0;
  }
  if (ship->header.allegiance == kAllegiancePlayer) UpdateOriginalShipField5d1(ship);
  TurnTowardDrift(ship);
  SelectOriginalShipVisualState(ship);
  RefreshOriginalShipMotionGeometry(ship);
  if (OriginalShipOnCadence(ship, 3)) UpdateOriginalShipAttachmentProduction(ship);
  CountDownBattleClocks(ship);
  CountDownSinking(ship);
  if (ship->partnerCooldown != 0) --ship->partnerCooldown;
}

void DriftInSailingView(OriginalShip* ship) {
  DriftAlong(ship, 9);
  HalveOnCadence(ship);
  TurnTowardDrift(ship);
  for (OriginalShipSideGroup& side : ship->sideGroups) side.reloadTimer = 0;
  ship->frameAccumulator = 0;
  ship->partnerCooldown = 0;
}

}  // namespace

int UpdateOriginalShipDeceleratingMotion(OriginalEntity* entity) {
  auto* ship = reinterpret_cast<OriginalShip*>(entity);
  if (g_activeViewId == kViewBattle) {
    DriftInBattle(ship);
  } else if (g_activeViewId == kViewSailing) {
    DriftInSailingView(ship);
  } else if (g_activeViewId == kViewCaribbeanMap) {
    ship->header.updateCallback = reinterpret_cast<void*>(UpdateOriginalShipVisualState);
    UpdateOriginalShipMode1Speed(ship);
  }
  return 1;
}

int ScheduleOriginalShipAvoidanceAction(OriginalShip* ship, OriginalShip* other, const OriginalWorldPoint* target,
                                        int32_t offset, int32_t range) {
  if (ship == nullptr || other == nullptr || target == nullptr) return 0;
  uint8_t heading = ship->header.heading;
  auto rel = static_cast<uint8_t>(CalculateOriginalByteHeading(ShipX(other), ShipY(other), ShipX(ship), ShipY(ship)) -
                                  heading);
  if (rel >= 64 && rel < 192) return 0;
  if (CalculateOriginalPointDistance(ShipX(other), ShipY(other), ShipX(ship), ShipY(ship)) >= range) return 0;
  uint8_t toTarget = CalculateOriginalByteHeading(target->x, target->y, ShipX(ship), ShipY(ship));
  bool starboard = static_cast<uint8_t>(heading - other->header.heading) < 128;
  auto side = static_cast<uint8_t>(starboard ? toTarget + 64 : toTarget - 64);
  int32_t px = 0, py = 0;
  OffsetOriginalPositionByHeading(ShipX(other), ShipY(other), side, offset, &px, &py);
  auto seen = static_cast<uint8_t>(CalculateOriginalByteHeading(px, py, ShipX(ship), ShipY(ship)) - heading);
  if (starboard ? seen >= 128 : seen < 128) return 0;  // the point fell behind
  auto* current = static_cast<OriginalEntityActionNode*>(ship->header.actionRoot.current);
  if (current != nullptr && static_cast<int32_t>(current->value) == kShipKindAvoidance) {
    *OriginalActionParameter(current, 0) = static_cast<uint32_t>(px);
    *OriginalActionParameter(current, 1) = static_cast<uint32_t>(py);
    return 0;
  }
  ScheduleOriginalShipPointAction(ship, px, py, kAddSiblingBefore | kActionReleaseOnComplete, 0, kShipKindAvoidance, 0);
  return 0;
}
