// State 3: fighting, shooting and throwing; the moment a projectile leaves
// its thrower, and the land cannon's aim, shot and smoke.
#include "entity/point_geometry.h"
#include "gfx/animation_bundle.h"
#include "gfx/animation_player.h"
#include "gfx/attached_animation.h"
#include "runtime/random.h"
#include "town/image_vars.h"
#include "town/unit_animation.h"
#include "town/unit_animation_parts.h"
#include "town/unit_behaviour_links.h"
#include "town/unit_scan.h"

namespace {

constexpr int32_t kGrenadeReleaseStep = 6;
constexpr int32_t kArrowReleaseStep = 2;
constexpr int32_t kGrenadeTimer = 30;
constexpr int32_t kArrowTimer = 40;
constexpr int32_t kPistolTimer = 15;
constexpr int32_t kMusketTimer = 30;
constexpr int32_t kGrenadeLift = 512;
constexpr int32_t kArrowLift = 576;
constexpr int32_t kCannonLift = 416;
constexpr int32_t kCannonReach = 1120;
constexpr int32_t kCannonAimStep = 10;
constexpr int32_t kCannonShotRelease = 40;
constexpr uint32_t kActionTicks = 3;

// What the action step chose: the bundle, whether an action starts with it
// and whether a same bundle starts over.
struct Choice {
  AnimationBundle* bundle = nullptr;
  bool start = false;
  bool restart = false;
};

Choice Show(AnimationBundle* bundle) { return {bundle, false, false}; }
Choice Start(AnimationBundle* bundle, bool restart = false) { return {bundle, true, restart}; }

template <typename T>
void FallBy1(T& value) {
  if (value > 0) --value;
}

void StopHere(OriginalUnit* unit) {
  unit->destX = EntityX(&unit->header);
  unit->destY = EntityY(&unit->header);
}

// The point a thrown or fired projectile goes to: the target's, else the
// destination.
void AimPoint(const OriginalUnit* unit, int32_t* x, int32_t* y) {
  const auto* target = static_cast<const OriginalEntity*>(unit->targetEntity);
  if (target != nullptr && (target->flags & kEntityReleased) == 0) {
    *x = EntityX(target);
    *y = EntityY(target);
  } else {
    *x = unit->destX;
    *y = unit->destY;
  }
}

// Step 2: the action plays on; the held projectile leaves at its step.
void PlayOn(OriginalUnit* unit) {
  AnimationInstance& animation = unit->header.animation;
  int32_t step = OriginalUnitStepIndex(unit);
  const auto* node = static_cast<const OriginalAnimationNode*>(animation.node);
  int32_t count = node != nullptr ? AnimationChildCount(node) : 0;
  if ((animation.flags & kAnimationWrapped) != 0 || step + 1 == count) {
    unit->actionPlaying = 0;
    animation.flags &= ~kAnimationRunning;
  }
  auto* shot = reinterpret_cast<OriginalUnit*>(OriginalUnitLiveLink(unit->projectile));
  if (shot == nullptr || shot->projectile != EntityLink(unit)) return;
  if ((unit->variant == kVariantGrenade && step == kGrenadeReleaseStep) ||
      (unit->variant == kVariantBow && step == kArrowReleaseStep)) {
    shot->inScene = 1;
    shot->moving = 1;
    unit->projectile = 0;
  }
}

AnimationBundle* FightBundle(uint8_t type, int32_t pick) {
  static AnimationBundle** const kFights[][3] = {
      {&g_soldierFightBundle1, &g_soldierFightBundle2, &g_soldierFightBundle3},
      {&g_type13Variant19ActionBundleA, &g_type13Variant19ActionBundleB, &g_fodderFightBundle3},
      {&g_governorAttackBundle1, &g_governorAttackBundle2, &g_governorAttackBundle3},
      {&g_civilianFightBundle1, &g_civilianFightBundle2, &g_civilianFightBundle3},
      {&g_officerAttackBundle1, &g_officerAttackBundle2, &g_officerAttackBundle3},
  };
  int row = type == kUnitTypeSoldier ? 0 : type == kUnitTypePirate ? 1 : type == 3 ? 2 : type == 4 ? 3 : 4;
  return *kFights[row][pick];
}

AnimationBundle* PlainWalk(uint8_t type) {
  return type == kUnitTypeSoldier ? g_soldierWalkBundle : g_type13Variant19MoveBundle;
}

// A thrown grenade or a shot arrow: held by the thrower until its step.
Choice Throw(OriginalUnit* unit, AnimationBundle* throwing, AnimationBundle* walking, bool arrow) {
  if (!arrow && unit->ammunition == 0) {
    unit->variant = kVariantCutlass;
    StopHere(unit);
    return Show(PlainWalk(unit->unitType));
  }
  unit->moving = 0;
  if (OriginalUnitLiveLink(unit->projectile) != nullptr) return Show(throwing);
  if (ResolveOriginalUnitNextWaypointAction(unit) != 1 || unit->actionTimer != 0) {
    FallBy1(unit->actionTimer);
    return Show(walking);
  }
  int32_t x = EntityX(&unit->header);
  int32_t y = EntityY(&unit->header);
  if (QueryOriginalFlaggedUnitNearPoint(x, y)) return Show(nullptr);
  int32_t tx = 0;
  int32_t ty = 0;
  AimPoint(unit, &tx, &ty);
  auto z = static_cast<int32_t>(unit->header.z);
  OriginalUnit* shot = nullptr;
  if (arrow) {
    unit->actionTimer = kArrowTimer;
    shot = CreateOriginalType22Effect(unit, x, y - kArrowLift, tx, ty, z);
    if (shot != nullptr) {
      shot->accuracy = unit->accuracy;
      shot->moraleState = unit->moraleState;
      shot->morale = unit->morale;
    }
  } else {
    unit->actionTimer = kGrenadeTimer;
    --unit->ammunition;
    shot = CreateOriginalType21Effect(x, y - kGrenadeLift, tx, ty, 0);
    if (shot != nullptr) shot->projectile = EntityLink(unit);
  }
  unit->projectile = EntityLink(shot);
  StopHere(unit);
  return Start(throwing);
}

Choice Pistol(OriginalUnit* unit, AnimationBundle* shooting) {
  if (unit->ammunition == 0) {
    unit->variant = kVariantCutlass;
    return Show(PlainWalk(unit->unitType));
  }
  if (unit->actionTimer > 0) {
    --unit->actionTimer;
    return Show(shooting);
  }
  --unit->ammunition;
  unit->actionTimer = kPistolTimer;
  return Start(shooting, true);
}

// Kept: a musket's shots are not counted; it fires for as long as it aims.
Choice Musket(OriginalUnit* unit, AnimationBundle* shooting) {
  FallBy1(unit->actionTimer);
  if (unit->actionTimer != 0) return Show(shooting);
  unit->actionTimer = kMusketTimer;
  return Start(shooting, true);
}

uint8_t ActionVariant(const OriginalUnit* unit) {
  uint8_t type = unit->unitType;
  if (type == kUnitTypeSoldier || type == 10) return OriginalUnitCloseVariant(unit, kUnitAttackCloseReach);
  if (type != kUnitTypePirate) return unit->variant;
  const auto* target = static_cast<const OriginalEntity*>(unit->targetEntity);
  bool barrel = target != nullptr && target->entityClass == kUnitClass &&
                reinterpret_cast<const OriginalUnit*>(target)->unitType == kUnitTypeBarrel;
  uint8_t v = barrel ? unit->variant : OriginalUnitCloseVariant(unit, kUnitAttackCloseReach);
  return unit->cutlassOrder == 1 || unit->holdFireOrder == 1 ? kVariantCutlass : v;
}

Choice Soldier(OriginalUnit* unit, uint8_t v) {
  bool soldier = unit->unitType == kUnitTypeSoldier;
  switch (v) {
    case kVariantGrenade:
      return Throw(unit, soldier ? g_soldierGrenadeThrowBundle : g_fodderGrenadeThrowBundle,
                   soldier ? g_soldierWalkGrenadeBundle : g_type13Variant15MoveBundle, false);
    case kVariantCutlass: return Start(FightBundle(unit->unitType, OriginalRand() % 3));
    case kVariantPistol: return Pistol(unit, soldier ? g_soldierPistolShootBundle : g_fodderPistolShootBundle);
    case kVariantMusket: return Musket(unit, soldier ? g_soldierMusketShootBundle : g_fodderMusketShootBundle);
    default: return {};
  }
}

void LetShotGo(OriginalUnit* unit, OriginalUnit* shot) {
  shot->inScene = 1;
  unit->projectile = 0;
  CreateOriginalAttachedAnimation(reinterpret_cast<OriginalAttachedAnimation**>(&unit->smokeAnimation),
                                  g_landCannonSmokeBundle, 0, OriginalUnitDirection(unit), 0);
  if (unit->fuseAnimation != nullptr)
    ReleaseOriginalAttachedAnimation(static_cast<OriginalAttachedAnimation*>(unit->fuseAnimation));
  unit->fuseAnimation = nullptr;
  if (unit->firePointOrder == 1) {
    unit->unitState = kUnitIdle;
    unit->firePointOrder = 0;
    unit->actionTimer = 0;
  }
}

void ShowAim(OriginalUnit* unit) {
  AnimationInstance& animation = unit->header.animation;
  animation.flags &= ~kAnimationRunning;
  SelectAnimationDirectionAtStep(&animation, g_type18AimBundle, OriginalUnitDirection(unit), kCannonAimStep);
  animation.flags &= ~kAnimationRunning;
}

void EndFireOrderAtZero(OriginalUnit* unit) {
  FallBy1(unit->actionTimer);
  if (unit->actionTimer == 0 && unit->firePointOrder == 1) {
    unit->unitState = kUnitIdle;
    unit->firePointOrder = 0;
  }
}

void LandCannon(OriginalUnit* unit) {
  bool aligned = AlignOriginalUnitHeadingToTarget(unit) == 1;
  auto* shot = reinterpret_cast<OriginalUnit*>(OriginalUnitLiveLink(unit->projectile));
  if (!aligned || shot != nullptr) {
    FallBy1(unit->actionTimer);
    if (shot != nullptr &&
        (unit->actionTimer == kCannonShotRelease || (unit->actionTimer < kCannonShotRelease && shot->inScene == 0)))
      LetShotGo(unit, shot);
    ShowAim(unit);
    return;
  }
  int32_t x = EntityX(&unit->header);
  int32_t y = EntityY(&unit->header);
  int32_t tx = unit->firePointX;
  int32_t ty = unit->firePointY;
  if (unit->firePointOrder != 1) AimPoint(unit, &tx, &ty);
  if (CalculateOriginalPointDistance(x, y, tx, ty) < kCannonReach) {
    EndFireOrderAtZero(unit);
    return;
  }
  unit->moving = 0;
  if (unit->actionTimer != 0) {
    --unit->actionTimer;
    return;
  }
  CreateOriginalAttachedAnimation(reinterpret_cast<OriginalAttachedAnimation**>(&unit->fuseAnimation),
                                  g_unitSwingAnimationBundle, 0, 0, 0);
  ShowAim(unit);
  unit->actionTimer = 70 + (OriginalRand() & 15);
  unit->projectile =
      EntityLink(CreateOriginalType24Effect(unit, x, y - kCannonLift, tx, ty, static_cast<int32_t>(unit->header.z)));
}

// Step 3: what the type does in its action.
Choice Decide(OriginalUnit* unit) {
  uint8_t type = unit->unitType;
  uint8_t v = ActionVariant(unit);
  if (type == kUnitTypePirate || type == 16 || type == 17 || type == kUnitTypeLandCannon)
    MarkOriginalBattleTownHostile();
  switch (type) {
    case kUnitTypeSoldier: case kUnitTypePirate: return Soldier(unit, v);
    case 3: case 4: case 16: case 17:
      return v == kVariantCutlass ? Start(FightBundle(type, OriginalRand() % 3)) : Choice{};
    case 5: case 7: case 8: return Start(OriginalUnitFirstBundle(type, unit->variant), true);
    case 6: return Start(g_peasantWomanAttackBundle);
    case 9: return Start(g_priestAttackBundle);
    case 10:
      if (v == kVariantBow) return Throw(unit, g_nativeBowAttackBundle, g_type10Variant16WalkBundle, true);
      return v == kVariantCutlass || v == kVariantSpear ? Start(g_nativeSpearAttackBundle) : Choice{};
    case kUnitTypeLandCannon:
      if (unit->variant == kVariantCannon) LandCannon(unit);
      return {};
    default: return {};
  }
}

}  // namespace

int UpdateOriginalUnitActionAnimation(OriginalUnit* unit) {
  if (unit->pulling == 1) return 1;
  AnimationInstance& animation = unit->header.animation;
  if (unit->actionPlaying == 1) {
    PlayOn(unit);
  } else {
    OriginalRand();  // Kept: a draw the action never uses.
    Choice choice = Decide(unit);
    AnimationBundle* current = OriginalUnitCurrentBundle(unit);
    if (choice.bundle != nullptr && (choice.bundle != current || choice.restart)) {
      if (choice.restart) animation.flags &= ~kAnimationRunning;
      SelectOriginalUnitBundle(unit, choice.bundle, false);
      if (choice.start) unit->actionPlaying = 1;
    }
  }
  unit->header.speed = 0;
  animation.multiplier = kActionTicks;
  return 1;
}
