// Bundles and turning: the first picture of a type and variant, the current
// bundle and step of a unit, and the turn one direction at a time.
#include "town/unit_animation.h"
#include "town/unit_animation_parts.h"

#include "entity/heading.h"
#include "entity/point_geometry.h"
#include "gfx/animation_bundle.h"
#include "gfx/animation_player.h"
#include "town/image_vars.h"
#include "town/unit.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kBattleTownCount = 85;
constexpr int8_t kHostileStanding = -5;

}  // namespace

AnimationBundle* OriginalUnitWeaponBundle(uint8_t variant, AnimationBundle* grenade, AnimationBundle* cutlass,
                                          AnimationBundle* pistol, AnimationBundle* musket) {
  switch (variant) {
    case kVariantGrenade: return grenade;
    case kVariantCutlass: return cutlass;
    case kVariantPistol: return pistol;
    case kVariantMusket: return musket;
    default: return nullptr;
  }
}

uint8_t OriginalUnitCloseVariant(const OriginalUnit* unit, int32_t reach) {
  return unit->targetDistance > 0 && unit->targetDistance <= reach ? unit->closeVariant : unit->variant;
}

bool OriginalUnitNearLitBarrel(const OriginalUnit* unit) {
  const auto* target = static_cast<const OriginalEntity*>(unit->targetEntity);
  if (target == nullptr || (target->flags & kEntityReleased) != 0 || target->entityClass != kUnitClass) return false;
  if (reinterpret_cast<const OriginalUnit*>(target)->unitType != kUnitTypeBarrel) return false;
  if (unit->variant != kVariantCutlass || unit->barrelMode != 1) return false;
  return CalculateOriginalPointDistance(EntityX(&unit->header), EntityY(&unit->header), EntityX(target),
                                        EntityY(target)) <= kUnitBarrelReach;
}

AnimationBundle* OriginalUnitFirstBundle(uint32_t type, uint8_t variant) {
  static AnimationBundle** const kCivilians[] = {&g_type4WalkBundle, &g_type5WalkBundle, &g_type6WalkBundle,
                                                 &g_type7WalkBundle, &g_type8WalkBundle, &g_type9WalkBundle};
  switch (type) {
    case kUnitTypeSoldier:
      return OriginalUnitWeaponBundle(variant, g_type1Variant15WalkBundle, g_type1Variant19WalkBundle, g_type1Variant1aWalkBundle,
                      g_type1Variant1bWalkBundle);
    case 2:
      return OriginalUnitWeaponBundle(variant, g_soldierWalkGrenadeBundle, g_soldierWalkBundle, g_soldierWalkPistolBundle,
                      g_soldierWalkMusketBundle);
    case 3: return g_governorWalkBundle;
    case 4: case 5: case 6: case 7: case 8: case 9:
      return variant == kVariantCutlass ? *kCivilians[type - 4] : nullptr;
    case 10:
      if (variant == kVariantBow) return g_type10Variant16WalkBundle;
      return variant == kVariantSpear ? g_type10Variant1dWalkBundle : nullptr;
    case kUnitTypePirate:
      if (variant == kVariantBarrel) return g_type13Variant1cWalkBundle;
      return OriginalUnitWeaponBundle(variant, g_type13Variant15WalkBundle, g_type13Variant19WalkBundle, g_type13Variant1aWalkBundle,
                      g_type13Variant1bWalkBundle);
    case 16: case 17: return g_officerWalkBundle;
    case kUnitTypeLandCannon: return variant == kVariantCannon ? g_type18AimBundle : nullptr;
    default: return nullptr;
  }
}

uint8_t OriginalUnitDirection(const OriginalUnit* unit) {
  uint8_t d = unit->direction;
  // Kept: a direction saved as a byte heading is brought back by a shift.
  return d > 15 ? static_cast<uint8_t>((d >> 4) & 15) : d;
}

AnimationBundle* OriginalUnitCurrentBundle(const OriginalUnit* unit) {
  return FindOriginalAnimationBundleForDirection(static_cast<const OriginalAnimationNode*>(unit->header.animation.node));
}

int32_t OriginalUnitStepIndex(const OriginalUnit* unit) {
  const auto* animation = static_cast<const OriginalAnimationNode*>(unit->header.animation.node);
  const auto* step = static_cast<const OriginalAnimationNode*>(unit->header.animation.stepNode);
  if (animation == nullptr || step == nullptr || AnimationChildCount(animation) <= 0) return 0;
  int64_t index = step - AnimationLink(animation->child);
  return index >= 0 && index < AnimationChildCount(animation) ? static_cast<int32_t>(index) : 0;
}

void SelectOriginalUnitBundle(OriginalUnit* unit, AnimationBundle* bundle, bool stopped) {
  if (bundle == nullptr) return;
  unit->direction = OriginalUnitDirection(unit);
  SelectAnimationDirection(&unit->header.animation, bundle, unit->direction);
  if (stopped) unit->header.animation.flags &= ~kAnimationRunning;
}

int32_t ReselectOriginalUnitDirectionAtStep(OriginalUnit* unit, uint32_t, int32_t step) {
  if (unit->turnCountdown != 0) return step;
  AnimationBundle* bundle = OriginalUnitCurrentBundle(unit);
  if (bundle != nullptr)
    SelectAnimationDirectionAtStep(&unit->header.animation, bundle, OriginalUnitDirection(unit), step);
  return step;
}

void TurnOriginalUnitOneStep(OriginalUnit* unit, AnimationBundle* bundle, bool stopped) {
  uint8_t target = QuantizeOriginalHeading(unit->header.heading, kUnitDirections);
  unit->direction = OriginalUnitDirection(unit);
  if (unit->turnCountdown != 0 || target == unit->direction) return;
  int32_t step = OriginalUnitStepIndex(unit);
  SelectOriginalUnitBundle(unit, bundle != nullptr ? bundle : OriginalUnitCurrentBundle(unit), stopped);
  unit->direction = static_cast<uint8_t>(StepOriginalCyclicDirection(target, unit->direction, kUnitDirections));
  ReselectOriginalUnitDirectionAtStep(unit, unit->unitType, step);
}

void TurnOriginalUnitToHeading(OriginalUnit* unit, AnimationBundle* bundle, bool stopped) {
  uint8_t target = QuantizeOriginalHeading(unit->header.heading, kUnitDirections);
  unit->direction = OriginalUnitDirection(unit);
  while (unit->direction != target) {
    SelectOriginalUnitBundle(unit, bundle, stopped);
    unit->direction = static_cast<uint8_t>(StepOriginalCyclicDirection(target, unit->direction, kUnitDirections));
    unit->turnCountdown = 0;
    ReselectOriginalUnitDirectionAtStep(unit, unit->unitType, 0);
    unit->header.heading = static_cast<uint8_t>(unit->direction * kUnitDirections);
  }
}

OriginalEntity* OriginalUnitLiveLink(uint32_t& link) {
  if (link == 0) return nullptr;
  OriginalEntity* entity = EntityFromLink(link);
  if ((entity->flags & kEntityReleased) == 0) return entity;
  link = 0;
  return nullptr;
}

bool IsOriginalUnitMarkedForCapture(const OriginalUnit* unit) {
  return unit != nullptr && og_alias_g_missionEntity.linkedUnit == EntityLink(unit);
}

void MarkOriginalBattleTownHostile() {
  g_townUnderAttackFlag = 1;
  if (og_alias_g_battleTownIndex >= kBattleTownCount) return;
  OriginalTownRecord* town = FindOriginalTownRecord(og_alias_g_battleTownIndex);
  if (town != nullptr) town->standingAdjustment = kHostileStanding;
}
