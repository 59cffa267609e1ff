// Surrender: a unit gives up to a nearby enemy, follows its captor when it
// is the one marked for capture, and stands up again when its captor goes.
#include "entity/point_distance.h"
#include "gfx/animation_bundle.h"
#include "gfx/animation_player.h"
#include "runtime/random.h"
#include "town/image_vars.h"
#include "town/unit_animation.h"
#include "town/unit_behaviour_links.h"
#include "town/unit_services.h"

namespace {

constexpr int16_t kSurrenderCooldown = 10;
constexpr uint32_t kCaptorLeaveDistance = 2880;
constexpr uint32_t kSurrenderDistance = 2400;
constexpr uint32_t kPrisonerLagDistance = 768;
constexpr uint32_t kCaptorProbe = 3;
constexpr uint16_t kMusterPostKind = 1;

uint32_t Distance(const OriginalEntity* a, int32_t x, int32_t y) {
  return ApproximatePointDistance(EntityX(a), EntityY(a), x, y);
}

AnimationBundle* SurrenderBundle(uint8_t type) {
  switch (type) {
    case 1: return g_type1TargetBundle;
    case 3: return g_type3TargetBundle;
    case 4: return g_type4TargetBundle;
    case 5: return g_type5TargetBundle;
    case 6: return g_type6TargetBundle;
    case 7: return g_type7TargetBundle;
    case 8: return g_type8TargetBundle;
    case 9: return g_type9TargetBundle;
    case 10: return g_type10TargetBundle;
    default: return nullptr;
  }
}

// A surrendering unit and its captor: the surrender ends when the captor is
// gone or unfit, or, for any but the prisoner, walks off.
void KeepWithCaptor(OriginalUnit* unit) {
  auto* leader = reinterpret_cast<OriginalUnit*>(OriginalUnitLiveLink(unit->leader));
  if (leader == nullptr) {
    if (unit->moraleState >= 2) UpdateOriginalUnitWanderCooldown(unit);
    return;
  }
  if (leader->inScene != 1 || leader->dying != 0 || leader->insideBuilding != 0 || leader->moraleState <= 2) {
    UpdateOriginalUnitWanderCooldown(unit);
    return;
  }
  if (unit->following == 1) {
    int32_t px = leader->probeX[kCaptorProbe];
    int32_t py = leader->probeY[kCaptorProbe];
    if (Distance(&unit->header, px, py) > kPrisonerLagDistance && unit->moving == 0) {
      leader->leadsPrisoner = 1;
      RerouteOriginalUnitTowardPoint(unit, px, py, 0);
    }
  } else if (Distance(&unit->header, EntityX(&leader->header), EntityY(&leader->header)) >= kCaptorLeaveDistance) {
    UpdateOriginalUnitWanderCooldown(unit);
  }
}

const OriginalUnit* Captor(const OriginalUnit* unit) {
  const auto* target = static_cast<const OriginalEntity*>(unit->combatTarget);
  if (target == nullptr || (target->flags & kEntityReleased) != 0 || target->entityClass != kUnitClass) return nullptr;
  const auto* captor = reinterpret_cast<const OriginalUnit*>(target);
  if (captor->insideBuilding != 0 || captor->dying != 0) return nullptr;
  return Distance(&unit->header, EntityX(target), EntityY(target)) < kSurrenderDistance ? captor : nullptr;
}

}  // namespace

void SelectOriginalUnitTargetAnimation(OriginalUnit* unit) {
  if (unit->surrendering == 1) {
    KeepWithCaptor(unit);
  } else if (IsOriginalUnitMarkedForCapture(unit)) {
    unit->following = 1;
    unit->leader = EntityLink(unit->combatTarget);
  } else if (unit->moraleState != 0 && unit->unitType != 7 && unit->unitType != 8) {
    return;
  }
  if (Captor(unit) == nullptr) return;
  if (unit->surrendering == 0) {
    unit->surrendering = 1;
    unit->surrenderCooldown = kSurrenderCooldown;
    unit->actionPlaying = 0;
    unit->moving = 0;
    if (unit->unitState == kUnitAction) unit->unitState = kUnitIdle;
    ResetOriginalUnitMotion(unit);
  }
  if (unit->poseKind == kUnitPoseKept) return;
  AnimationBundle* bundle = SurrenderBundle(unit->unitType);
  if (bundle != nullptr && OriginalUnitCurrentBundle(unit) != bundle) SelectOriginalUnitBundle(unit, bundle, true);
}

void UpdateOriginalUnitWanderCooldown(OriginalUnit* unit) {
  if (unit->surrenderCooldown != 0) {
    --unit->surrenderCooldown;
    return;
  }
  unit->surrendering = 0;
  unit->following = 0;
  unit->leader = 0;
  RestoreOriginalUnitAnimation(unit);
  auto* home = EntityFromLink<OriginalBuilding>(g_activeBuilding != 0 ? g_activeBuilding : g_pendingTownBuilding);
  if (home != nullptr) {
    StartOriginalUnitApproachMovement(unit, EntityX(&home->header), EntityY(&home->header),
                                      static_cast<int32_t>(home->header.z), 0);
  } else {
    int32_t point[2] = {EntityX(&unit->header), EntityY(&unit->header)};
    OriginalClass7Entity* post = FindUnitSceneNearestClass7(point, kMusterPostKind);
    if (post != nullptr)
      RerouteOriginalUnitTowardPoint(unit, EntityX(&post->header), EntityY(&post->header),
                                     static_cast<int32_t>(post->header.z));
  }
  unit->walkSpeed = static_cast<uint32_t>(80 + OriginalRand() % 14);
}
