// States 1 and 2: picking up a carried object on the way, the walking
// picture by type and weapon, and the turn toward the heading.
#include "entity/carried_objects.h"
#include "entity/heading.h"
#include "entity/point_geometry.h"
#include "gfx/animation_player.h"
#include "town/image_vars.h"
#include "town/unit_animation.h"
#include "town/unit_animation_parts.h"
#include "town/unit_behaviour_links.h"

namespace {

constexpr uint32_t kCarriedTaken = 0x800000;
constexpr uint32_t kCarriedByUnit = 0x8000000;

// Step 1: 1 when the unit stops to pick up a lit barrel.
bool CheckTarget(OriginalUnit* unit) {
  auto* target = static_cast<OriginalEntity*>(unit->targetEntity);
  if (target == nullptr) return false;
  if ((target->flags & kEntityReleased) != 0) {
    unit->targetEntity = nullptr;
    unit->barrelMode = 0;
    return false;
  }
  int32_t x = EntityX(&unit->header);
  int32_t y = EntityY(&unit->header);
  if (target->entityClass == kCarriedMarkerClass && (target->flags & kCarriedTaken) == 0 &&
      CalculateOriginalPointDistance(x, y, EntityX(target), EntityY(target)) <= kUnitAttackCloseReach) {
    AttachOriginalEntityToActionLink(target, &unit->header);
    if (EntityExtension(&unit->header)->attachedChainHead != 0) {
      unit->carriedIndex = 0;
      target->x = unit->header.x;
      target->y = unit->header.y;
      target->z = unit->header.z;
      target->flags |= kCarriedByUnit;
      RedirectOriginalUnitDestination(unit, x, y, 1);
    }
    return false;
  }
  if (!OriginalUnitNearLitBarrel(unit)) return false;
  unit->unitState = kUnitPickingUpBarrel;
  return true;
}

AnimationBundle* WalkBundle(const OriginalUnit* unit) {
  static AnimationBundle** const kSurrender[] = {&g_type4TargetBundle, &g_type5TargetBundle, &g_type6TargetBundle,
                                                 &g_type7TargetBundle, &g_type8TargetBundle, &g_type9TargetBundle};
  static AnimationBundle** const kWalk[] = {&g_type4WalkBundle, &g_type5WalkBundle, &g_type6WalkBundle,
                                            &g_type7WalkBundle, &g_type8WalkBundle, &g_type9WalkBundle};
  bool surrendering = unit->surrendering == 1 && unit->poseKind != kUnitPoseKept;
  bool cutlass = unit->variant == kVariantCutlass;
  switch (unit->unitType) {
    case kUnitTypeSoldier:
      if (surrendering) return g_type1TargetBundle;
      return OriginalUnitWeaponBundle(OriginalUnitCloseVariant(unit, kUnitCloseReach), g_soldierWalkGrenadeBundle,
                                      g_soldierWalkBundle, g_soldierWalkPistolBundle, g_soldierWalkMusketBundle);
    case 3:
      if (surrendering) return g_type3TargetBundle;
      return cutlass ? g_governorWalkBundle : nullptr;
    case 4: case 5: case 6: case 7: case 8: case 9:
      if (surrendering) return *kSurrender[unit->unitType - 4];
      return cutlass ? *kWalk[unit->unitType - 4] : nullptr;
    case 10: {
      if (surrendering) return g_type10TargetBundle;
      uint8_t v = OriginalUnitCloseVariant(unit, kNativeCloseReach);
      if (v == kVariantBow) return g_type10Variant16WalkBundle;
      return v == kVariantCutlass || v == kVariantSpear ? g_type10Variant1dWalkBundle : nullptr;
    }
    case kUnitTypePirate: {
      uint8_t v = unit->variant == kVariantBarrel ? kVariantBarrel : OriginalUnitCloseVariant(unit, kUnitCloseReach);
      if (unit->cutlassOrder == 1) v = kVariantCutlass;
      if (v == kVariantBarrel) return g_type13Variant1cWalkBundle;
      return OriginalUnitWeaponBundle(v, g_type13Variant15MoveBundle, g_type13Variant19MoveBundle,
                                      g_type13Variant1aMoveBundle, g_type13Variant1bMoveBundle);
    }
    case 16: case 17: return cutlass ? g_officerWalkBundle : nullptr;
    case kUnitTypeLandCannon: return unit->variant == kVariantCannon ? g_type18AimBundle : nullptr;
    default: return nullptr;
  }
}

bool GunManned(const OriginalUnit* unit) {
  for (uint8_t manned : unit->slotManned)
    if (manned == 1) return true;
  return false;
}

}  // namespace

int UpdateOriginalUnitMovingAnimation(OriginalUnit* unit) {
  if (CheckTarget(unit)) return 1;
  AnimationBundle* bundle = WalkBundle(unit);
  if (unit->actionPlaying == 1) return 1;
  AnimationInstance& animation = unit->header.animation;
  uint8_t target = QuantizeOriginalHeading(unit->header.heading, kUnitDirections);
  unit->direction = OriginalUnitDirection(unit);
  // A land cannon cannot turn without crew at the gun.
  bool fixed = unit->unitType == kUnitTypeLandCannon && !GunManned(unit);
  if (fixed || target == unit->direction) {
    unit->turnCountdown = 0;
    if (bundle != nullptr)
      SelectAnimationDirectionAtStep(&animation, bundle, unit->direction, OriginalUnitStepIndex(unit));
  } else if (unit->turnCountdown == 0) {
    TurnOriginalUnitOneStep(unit, bundle, false);
    unit->turnCountdown = unit->turnDelay;
  }
  animation.multiplier = 1;
  return 1;
}
