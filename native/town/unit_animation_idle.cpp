// State 0: the standing picture, the idle wander and making way for a
// friend stuck behind the unit.
#include "entity/point_geometry.h"
#include "entity/heading.h"
#include "entity/world_geometry.h"
#include "gfx/animation_player.h"
#include "runtime/random.h"
#include "town/image_vars.h"
#include "town/unit_animation.h"
#include "town/unit_animation_parts.h"
#include "town/unit_behaviour_links.h"

namespace {

constexpr uint32_t kMakeWayDistance = 896;
constexpr uint8_t kMakeWayMotionMode = 4;
constexpr uint8_t kBlockedLongEnough = 16;
constexpr uint16_t kMakeWayHold = 4;
constexpr uint32_t kSides = 8;

AnimationBundle* StillBundle(uint8_t type, uint8_t variant) {
  if (type == kUnitTypeSoldier)
    return OriginalUnitWeaponBundle(variant, g_type1Variant15WalkBundle, g_type1Variant19WalkBundle,
                                    g_type1Variant1aWalkBundle, g_type1Variant1bWalkBundle);
  return OriginalUnitWeaponBundle(variant, g_type13Variant15WalkBundle, g_type13Variant19WalkBundle,
                                  g_type13Variant1aWalkBundle, g_type13Variant1bWalkBundle);
}

// Step 3: the standing bundle; some are selected at once, stopped.
AnimationBundle* StandingBundle(OriginalUnit* unit, AnimationBundle* current) {
  uint8_t type = unit->unitType;
  AnimationBundle* now = nullptr;
  AnimationBundle* stand = nullptr;
  if (type == kUnitTypeSoldier) {
    if (unit->surrendering != 0) now = g_type1TargetBundle;
    else stand = StillBundle(type, OriginalUnitCloseVariant(unit, kUnitCloseReach));
  } else if (type == kUnitTypePirate) {
    uint8_t v = unit->variant == kVariantBarrel ? kVariantBarrel : OriginalUnitCloseVariant(unit, kUnitCloseReach);
    if (unit->cutlassOrder == 1) v = kVariantCutlass;
    if (v == kVariantBarrel) now = g_type13Variant1cWalkBundle;
    else stand = StillBundle(type, v);
  } else {
    now = current;
  }
  if (now == nullptr) return stand;
  SelectOriginalUnitBundle(unit, now, true);
  return now;
}

bool Wander(OriginalUnit* unit) { return UpdateOriginalUnitIdleWanderTarget(unit) != 0; }

// Step 4: the bundle the standing one is compared with; a successful wander
// of a soldier or pirate may keep its current picture instead (stand).
AnimationBundle* AfterWander(OriginalUnit* unit, AnimationBundle* current, AnimationBundle** stand) {
  if (*stand != current && unit->header.speed >= 1) return current;
  if (unit->idleAnchor != nullptr) return Wander(unit) ? current : nullptr;
  uint8_t type = unit->unitType;
  if ((type != kUnitTypeSoldier && type != kUnitTypePirate) || unit->variant == kVariantBarrel) {
    if (OriginalRand() % 51 == 1 && !Wander(unit)) return nullptr;
    return current;
  }
  if (OriginalRand() % 101 >= 3) return current;
  if (OriginalRand() % 3 == 0 && Wander(unit)) {
    *stand = current;
    return current;
  }
  return nullptr;
}

// Step 6: a friend blocked behind this moving unit is sent to the first free
// side of its eight, 896 out; none free, nothing changes.
void MakeWay(OriginalUnit* unit) {
  if (unit->nearestFriendDistance >= kMakeWayDistance || unit->motionMode < kMakeWayMotionMode) return;
  auto* blocker = reinterpret_cast<OriginalUnit*>(OriginalUnitLiveLink(unit->nearestFriend));
  if (blocker == nullptr || blocker->blockedFrames <= kBlockedLongEnough) return;
  int32_t bx = EntityX(&blocker->header);
  int32_t by = EntityY(&blocker->header);
  uint32_t b = OriginalUnitDirection(blocker) / 2u + 2u;
  for (uint32_t i = 0; i < kSides; ++i, ++b) {
    b &= kSides - 1;
    if (blocker->probes[b] != 0) continue;
    // The side's probe point gives the heading; a probe that was never
    // placed (the blocker's own point) falls back to the side's eighth.
    bool placed = blocker->probeX[b] != bx || blocker->probeY[b] != by;
    uint8_t heading = placed ? CalculateOriginalByteHeading(blocker->probeX[b], blocker->probeY[b], bx, by)
                             : static_cast<uint8_t>(b * (256 / kSides));
    int32_t x = 0;
    int32_t y = 0;
    OffsetOriginalPositionByHeading(bx, by, heading, static_cast<int32_t>(kMakeWayDistance), &x, &y);
    RedirectOriginalUnitDestination(blocker, x, y, 1);
    unit->holdTimer = kMakeWayHold;
    return;
  }
}

}  // namespace

int UpdateOriginalUnitIdleAnimation(OriginalUnit* unit) {
  auto* target = static_cast<OriginalEntity*>(unit->targetEntity);
  if (target != nullptr && (target->flags & kEntityReleased) != 0) {
    unit->targetEntity = nullptr;
    unit->barrelMode = 0;
  } else if (OriginalUnitNearLitBarrel(unit)) {
    unit->unitState = kUnitPickingUpBarrel;
  }
  if (unit->unitState == kUnitPickingUpBarrel) return 1;
  AnimationBundle* current = OriginalUnitCurrentBundle(unit);
  AnimationBundle* stand = StandingBundle(unit, current);
  AnimationBundle* compare = AfterWander(unit, current, &stand);
  if (unit->insideBuilding == 1) compare = nullptr;
  if (stand != compare) {
    SelectOriginalUnitBundle(unit, stand, false);
  } else if (unit->unitType != kUnitTypeLandCannon && unit->standOrder == 0) {
    TurnOriginalUnitOneStep(unit, nullptr, false);
  }
  MakeWay(unit);
  return 1;
}
