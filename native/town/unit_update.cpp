#include "town/unit_update.h"

#include "entity/action_tree.h"
#include "entity/point_distance.h"
#include "entity/point_geometry.h"
#include "entity/world_grid.h"
#include "gfx/animation_bundle.h"
#include "gfx/animation_player.h"
#include "gfx/image_vars.h"
#include "town/image_vars.h"
#include "town/unit_animation.h"
#include "town/unit_scan.h"
#include "town/unit_behaviour_links.h"

namespace {

constexpr uint32_t kMaxNearbyUnits = 6;
constexpr uint32_t kMaxNearbyBuildings = 4;
constexpr uint32_t kNearbyUnitRadius = 1024;
constexpr uint32_t kNearbyBuildingRadius = 5120;
constexpr uint32_t kStandDistance = 1792;
constexpr uint8_t kStopActionTreeEmpty = 5;
constexpr int16_t kMoraleInsideBuilding = 7;

int IsLandPartyType(uint8_t type) { return type >= 13 && type <= 18; }

// The reach of a landing-party weapon within which a unit that holds its
// ground keeps walking (world units / 16).
int32_t StandReach(uint8_t variant) {
  switch (variant) {
    case kVariantGrenade: return 210;
    case kVariantCannon: return 250;
    case kVariantCutlass: return 84;
    case kVariantPistol: return 180;
    case kVariantMusket: return 200;
    default: return 0;
  }
}

void DecideStandOrder(OriginalUnit* unit) {
  auto* target = static_cast<OriginalEntity*>(unit->targetEntity);
  if (unit->unitType < kUnitTypePirate) {
    unit->standOrder = 0;
  } else if (IsLandPartyType(unit->unitType) && target != nullptr && target->entityClass != kBuildingClass) {
    if (unit->hasCombatTarget == 1 && unit->holdFireOrder == 0) {
      int32_t reach = StandReach(unit->variant) * 16;
      auto* combat = static_cast<OriginalEntity*>(unit->combatTarget);
      int32_t d = combat == nullptr ? 0
                                    : CalculateOriginalPointDistance(EntityX(&unit->header), EntityY(&unit->header),
                                                                     EntityX(combat), EntityY(combat));
      bool walkOn = (reach > 0 && d < reach && unit->holdTimer > 0) || unit->attackAllOrder == 1;
      unit->standOrder = walkOn ? 0 : 1;
    } else if (unit->hasCombatTarget == 0) {
      uint32_t d = ApproximatePointDistance(EntityX(&unit->header), EntityY(&unit->header), unit->destX, unit->destY);
      if (d < kStandDistance && (unit->holdTimer == 0 || unit->moving == 0)) unit->standOrder = 1;
    }
  } else if (unit->attackAllOrder == 1) {
    unit->standOrder = 0;
  }
}

template <typename T>
void CountDown(T& value) {
  if (value != 0) --value;
}

void RunSlowStep(OriginalUnit* unit) {
  unit->nearbyUnitCount = static_cast<uint8_t>(CollectOriginalNearbyClassEntities(
      &unit->header, kUnitClass, reinterpret_cast<OriginalEntity**>(unit->nearbyUnits), kMaxNearbyUnits,
      kNearbyUnitRadius));
  unit->nearbyBuildingCount = static_cast<uint8_t>(CollectOriginalNearbyClassEntities(
      &unit->header, kBuildingClass, reinterpret_cast<OriginalEntity**>(unit->nearbyBuildings), kMaxNearbyBuildings,
      kNearbyBuildingRadius));
  uint32_t carried = EntityExtension(&unit->header)->attachedChainHead;
  if (unit->carriedIndex != kUnitCarriesNothing && carried != 0) {
    OriginalEntity* entity = EntityFromLink(carried);
    entity->x = unit->header.x;
    entity->y = unit->header.y;
    entity->z = unit->header.z;
  }
  UpdateOriginalUnitTargetSelection(unit);
  CountDown(unit->slowCountdown);
  SelectOriginalUnitCombatTarget(unit);
  FindOriginalGroupNearestTarget(unit);
  UpdateOriginalUnitMoraleCounter(unit);
  RollOriginalUnitWanderChance(unit);
  if (unit->unitType == kUnitTypeLandCannon) {
    SpawnOriginalDispatchSlotUnit(unit);
    CountDown(unit->ammunition);
  } else if (unit->unitType == kUnitTypePirate) {
    ReleaseOriginalDispatchedUnitToSlot(unit);
  }
  if (unit->insideBuilding == 0 && unit->waypointCount == 255 && unit->engaging == 0) {
    unit->pulling = 0;
    unit->targetBuilding = nullptr;
  }
  UpdateOriginalUnitEngagementRanges(unit);
  CountDown(unit->cadenceCountdownA);
  CountDown(unit->cadenceCountdownB);
  if (unit->insideBuilding == 0) DecideStandOrder(unit);
}

bool SlowStepDue(const OriginalUnit* unit) {
  return ((unit->header.cadenceTag ^ static_cast<uint8_t>(og_pack_g_currentEntityCadence)) & 15) == 0;
}

void Walk(OriginalUnit* unit) {
  if (unit->moraleState >= 0 && unit->moraleState <= 2) {
    SelectOriginalUnitDispatchMoveTarget(unit);
  } else if ((unit->holdFireOrder == 0 || unit->targetEntity != nullptr) && unit->unitType != kUnitTypeLandCannon) {
    ResolveOriginalUnitNextWaypointAction(unit);
  }
  if (unit->standOrder == 0 || unit->targetEntity != nullptr) UpdateOriginalUnitMovingAnimation(unit);
}

void Act(OriginalUnit* unit) {
  if (unit->surrendering != 0) return;
  uint8_t variant = unit->variant;
  if (unit->actionPlaying == 1 || unit->actionTimer > 5 || unit->unitType == kUnitTypeLandCannon ||
      AlignOriginalUnitHeadingToTarget(unit) == 1)
    UpdateOriginalUnitActionAnimation(unit);
  ApplyOriginalUnitFrameEffects(unit, unit->variant == variant ? 255 : variant);
}

void RunState(OriginalUnit* unit) {
  switch (unit->unitState) {
    case kUnitIdle:
      if (unit->moraleState >= 0 && unit->moraleState <= 2) SelectOriginalUnitDispatchMoveTarget(unit);
      else if (unit->holdFireOrder == 0 && unit->unitType != kUnitTypeLandCannon) ResolveOriginalUnitNextWaypointAction(unit);
      UpdateOriginalUnitIdleAnimation(unit);
      break;
    case kUnitMoving: Walk(unit); break;
    case kUnitDispatched:
      if (unit->moraleState == 1 || unit->moraleState == 2) {
        SelectOriginalUnitDispatchMoveTarget(unit);
        if (unit->standOrder == 0) UpdateOriginalUnitMovingAnimation(unit);
      } else {
        Walk(unit);
      }
      break;
    case kUnitAction: Act(unit); break;
    case kUnitPickingUpBarrel: UpdateOriginalUnitVariant19To1c(unit); break;
    case kUnitPuttingDownBarrel: UpdateOriginalUnitVariant1cTo19(unit); break;
    default: break;
  }
}

// Steps 2 to 8 of a live unit's update.
void UpdateLiveUnit(OriginalUnit* unit) {
  if (SlowStepDue(unit)) RunSlowStep(unit);
  StepOriginalUnitBuildingInteraction(unit);
  CountDown(unit->turnCountdown);
  if (unit->insideBuilding == 1) {
    unit->standOrder = 0;
    unit->holdFireOrder = 0;
    unit->surrendering = 0;
    if (unit->moraleState <= 2) unit->moraleState = kMoraleInsideBuilding;
  }
  SelectOriginalUnitTargetAnimation(unit);
  ProcessOriginalUnitActionLinkState(unit);
  AdvanceOriginalUnitDispatchingMeter(unit);
  TickOriginalUnitDispatchingTimer(unit, 0);
  AdvanceOriginalUnitDispatchingMode(unit);
  CountDown(unit->moveCountdown);
  RunState(unit);
}

OriginalAnimationNode* FirstStep(const AnimationInstance& animation) {
  auto* node = static_cast<OriginalAnimationNode*>(animation.node);
  return node != nullptr && node->childCount > 0 ? AnimationLink(node->child) : nullptr;
}
bool AtFirstStep(const AnimationInstance& animation) { return animation.stepNode == FirstStep(animation); }

bool Wrapped(const AnimationInstance& animation) { return (animation.flags & kAnimationWrapped) != 0; }

}  // namespace

int OriginalUnitAnimationAtLastStep(const AnimationInstance& animation) {
  OriginalAnimationNode* first = FirstStep(animation);
  return first == nullptr || animation.stepNode == first->previous;
}

void UpdateOriginalUnitVariant19To1c(OriginalUnit* unit) {
  if (unit->unitType != kUnitTypePirate || unit->variant != kVariantCutlass) return;
  AnimationInstance& animation = unit->header.animation;
  if (unit->actionPlaying == 0) {
    SelectAnimationDirection(&animation, g_fodderPickupBarrelBundle, unit->direction);
    unit->actionPlaying = 1;
  } else if (Wrapped(animation) || OriginalUnitAnimationAtLastStep(animation)) {
    unit->actionPlaying = 0;
    animation.flags &= ~kAnimationRunning;
    unit->variant = kVariantBarrel;
    unit->barrelMode = 0;
    unit->unitState = kUnitIdle;
    if (unit->targetEntity != nullptr) {
      static_cast<OriginalUnit*>(unit->targetEntity)->dying = 1;
      unit->targetEntity = nullptr;
    }
  }
  animation.multiplier = 1;
}

void UpdateOriginalUnitVariant1cTo19(OriginalUnit* unit) {
  if (unit->unitType != kUnitTypePirate || unit->variant != kVariantBarrel) return;
  AnimationInstance& animation = unit->header.animation;
  if (unit->actionPlaying == 0) {
    SelectAnimationDirection(&animation, g_fodderPutdownBarrelBundle, unit->direction);
    unit->actionPlaying = 1;
  } else if (Wrapped(animation) || AtFirstStep(animation)) {
    unit->actionPlaying = 0;
    animation.flags &= ~kAnimationRunning;
    unit->variant = kVariantCutlass;
    unit->unitState = kUnitIdle;
    CreateOriginalType20Effect(EntityX(&unit->header), EntityY(&unit->header));
  }
  animation.multiplier = 1;
}

int MarkOriginalUnitZeroValueTransition(OriginalUnit* unit) {
  if (unit->hitPoints != 0) return 1;
  unit->dying = 1;
  return 0;
}

int UpdateOriginalUnitDispatch(OriginalEntity* entity) {
  auto* unit = reinterpret_cast<OriginalUnit*>(entity);
  if (g_moralePopupPending != 0 || unit->inScene != 1) return 0;
  int result = 1;
  if (unit->dying == 0) UpdateLiveUnit(unit);
  MarkOriginalUnitZeroValueTransition(unit);
  if (unit->dying == 1) {
    uint8_t type = unit->unitType;
    result = UpdateOriginalUnitTerminalAnimation(unit);
    if (type == kUnitTypeBarrel) return 0;
  }
  if (result == 1 && RunOriginalEntityActionSequence(entity) == 0) {
    unit->stopReason = kStopActionTreeEmpty;
    unit->pulling = 0;
  }
  return result;
}
