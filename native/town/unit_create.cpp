#include <cstring>

#include "entity/heading.h"
#include "entity/point_geometry.h"
#include "gfx/animation_player.h"
#include "gfx/presentation_flags.h"
#include "runtime/random.h"
#include "terrain/terrain_contact.h"
#include "town/image_vars.h"
#include "town/unit_animation.h"
#include "town/unit_behaviour_links.h"
#include "town/unit_scan.h"
#include "town/unit_scene.h"
#include "town/unit_update.h"

namespace {

constexpr uint8_t kUnitCadenceMask = 15;
constexpr uint8_t kNoGroup = 255;
constexpr uint8_t kNoWaypoint = 255;
constexpr uint32_t kProfileSightRange = 4480;
constexpr uint32_t kRangeStep = 160;
// The slot of the fort gun's picture among the effect animations.
constexpr uint32_t kFortGunEffectAnimation = 7;

// variant 21-29: range, ammunition
constexpr uint32_t kVariantWeapons[][2] = {
    {3360, 2}, {3200, 1}, {0, 0}, {4000, 1}, {448, 1}, {2880, 2}, {3200, 1}, {448, 1}, {448, 1},
};

void SetWeapon(OriginalUnit* unit, uint8_t variant) {
  const uint32_t* weapon = kVariantWeapons[variant - kVariantGrenade];
  unit->range = weapon[0];
  unit->rangeStep = kRangeStep;
  unit->rangeCurrent = weapon[0];
  unit->ammunition = static_cast<uint8_t>(weapon[1]);
}

// Sight and temperament of a unit made from a type and variant.
void SetTypeTraits(OriginalUnit* unit, uint32_t type) {
  if (type == 1 || type == 4 || type == 10) unit->sightRange = 8000;
  else if ((type >= 5 && type <= 9) || type == 18) unit->sightRange = 4800;
  else if (type == 13) unit->sightRange = 4480;
  else if (type == 19) unit->sightRange = 9600;
  if (type == 1 || type == 2 || type == 18 || type == 19) unit->temperament = 4;
  else if (type == 4) unit->temperament = 1;
  else if (type >= 5 && type <= 9) unit->temperament = 0, unit->behaviourKind = 1;
  else if (type == 10 || type == 13) unit->temperament = 3;
}

// Mended: type x 10 + variant also reaches the table's entry 230 from type 21
// and variant 20, past the per-type tables; effect types (21 and up) have
// creators of their own and make nothing here.
int ValidPair(uint32_t type, uint8_t variant) {
  return type < kUnitTypeCount && type * 10 + variant < kUnitVariantTableSize &&
         g_validUnitVariants[type * 10 + variant] == 1;
}

// Mended: a name without a terminator in its first 64 bytes is cut at 63
// characters and terminated.
void CopyName(OriginalUnit* unit, const char* name) {
  std::memset(unit->unitName, 0, sizeof unit->unitName);
  if (name != nullptr) std::memcpy(unit->unitName, name, strnlen(name, kUnitNameBytes - 1));
}

// What both creators set alike, steps 1 to 4 and 8; the caller has checked
// the pair.
OriginalUnit* AllocateUnit(uint32_t type, int32_t x, int32_t y, uint8_t variant, uint8_t inScene) {
  auto* unit = reinterpret_cast<OriginalUnit*>(AllocateOriginalEntityByClass(kUnitClass));
  if (unit == nullptr) return nullptr;
  unit->baseMorale = 8;
  unit->unitType = static_cast<uint8_t>(type);
  ++g_unitTypeInstanceCounts[type];
  unit->header.x = static_cast<uint32_t>(x);
  unit->header.y = static_cast<uint32_t>(y);
  unit->walkSpeed = static_cast<uint32_t>(80 + OriginalRand() % 14);
  unit->turnDelay = 2;
  unit->poseKind = 11;
  unit->destX = unit->homeX = x;
  unit->destY = unit->homeY = y;
  unit->arriveRadius = 192;
  unit->anchorScale = 0x8000;
  unit->barrelMode = 1;
  unit->moraleState = 6;
  unit->morale = 50;
  unit->nearestFriendDistance = 0xffffffffu;
  unit->behaviourKind = 2;
  unit->slowCountdown = 300;
  unit->groupNumber = kNoGroup;
  unit->carriedIndex = kUnitCarriesNothing;
  unit->variant = variant;
  unit->closeVariant = kVariantCutlass;
  unit->maxHitPoints = unit->hitPoints = g_unitTypeCounterDefaults[type];
  unit->strength = unit->strengthCurrent = g_unitTypeDefaults[type];
  unit->accuracy = 100;
  unit->lastHitVariant = 32;
  unit->inScene = inScene;
  return unit;
}

// Steps 9 and 11: the random heading and the header.
void FinishHeader(OriginalUnit* unit, uint8_t allegiance) {
  unit->header.heading = static_cast<uint8_t>((OriginalRand() & 0xff) % 255);
  unit->header.flags = kEntityFullRate;
  unit->header.allegiance = allegiance;
  unit->header.speed = 0;
  unit->header.animation.multiplier = 1;
  unit->header.viewMask = kViewBattle;
  unit->header.updateCallback = reinterpret_cast<void*>(&UpdateOriginalUnitDispatch);
  unit->header.drawCallback = reinterpret_cast<void*>(&DrawOriginalUnit);
  unit->header.cadenceMask = kUnitCadenceMask;
}

// Steps 13 and 14: no path yet; a unit in the scene looks around.
void FinishInScene(OriginalUnit* unit) {
  std::memset(unit->waypoints, 0, sizeof unit->waypoints);
  unit->waypointCount = kNoWaypoint;
  if (unit->inScene != 1) return;
  SelectOriginalUnitCombatTarget(unit);
  RefreshOriginalUnitMovementProbes(unit, 1);
  FindOriginalGroupNearestTarget(unit);
  RefreshOriginalEntityTerrainContact(&unit->header);
}

}  // namespace

// type: 0 empty, 1-10 the town's people, 11-12 never units, 13-17 the landing party, 18-19 guns, 20 the barrel
// 1 admits the pair at type x 10 + variant (rows of ten).
uint8_t g_validUnitVariants[kUnitVariantTableSize] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 0
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 10
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 20
    0, 1, 0, 0, 0, 1, 1, 1, 0, 0,  // 30
    0, 0, 0, 0, 0, 1, 0, 0, 0, 0,  // 40
    0, 0, 0, 0, 0, 1, 0, 0, 0, 0,  // 50
    0, 0, 0, 0, 0, 1, 0, 0, 0, 0,  // 60
    0, 0, 0, 0, 0, 1, 0, 0, 0, 0,  // 70
    1, 0, 0, 0, 0, 1, 0, 0, 0, 0,  // 80
    1, 0, 0, 0, 0, 1, 0, 0, 0, 0,  // 90
    1, 0, 0, 0, 0, 1, 0, 0, 0, 0,  // 100
    1, 0, 0, 0, 0, 1, 0, 0, 0, 0,  // 110
    1, 0, 1, 0, 0, 0, 0, 0, 0, 1,  // 120
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 130
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 140
    0, 1, 0, 0, 0, 1, 1, 1, 1, 0,  // 150
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 160
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 170
    0, 0, 0, 0, 0, 1, 0, 0, 0, 0,  // 180
    0, 0, 0, 0, 0, 1, 0, 0, 0, 0,  // 190
    0, 0, 0, 0, 1, 0, 0, 0, 0, 0,  // 200
    0, 0, 0, 0, 1, 0, 0, 0, 0, 0,  // 210
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 220
    1, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 230
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 240
    0, 0, 0, 0, 0, 0,  // 250
};
int32_t g_unitTypeCounterDefaults[24] = {0, 10, 25, 20, 5, 3, 3, 1, 1, 5, 10, 0, 0, 10, 15, 20, 25, 30, 50, 50, 0, 0, 0, 0};
int32_t g_unitResourceCapacityDefault = 500;
float g_unitTypeDefaults[kUnitTypeCount] = {0,    45.0f, 47.5f, 42.0f, 38.0f, 30.0f, 30.0f, 42.0f, 42.0f, 30.0f, 45.0f,
                                            0,    0,     42.5f, 45.0f, 47.5f, 50.0f, 52.5f, 37.0f, 0,     0};

OriginalUnit* CreateOriginalUnit(uint32_t type, int32_t x, int32_t y, uint8_t variant, uint8_t inScene,
                                 uint8_t allegiance, const char* name) {
  if (!ValidPair(type, variant)) return nullptr;
  OriginalUnit* unit = AllocateUnit(type, x, y, variant, inScene);
  if (unit == nullptr) return nullptr;
  CopyName(unit, name);
  unit->carryCapacity = static_cast<uint32_t>(g_unitResourceCapacityDefault);
  if (variant >= kVariantGrenade && variant <= kVariantSpear) SetWeapon(unit, variant);
  SetTypeTraits(unit, type);
  if (type == kUnitTypePirate) unit->standOrder = 1;
  if (type == kUnitTypeLandCannon && variant == kVariantCannon) std::memset(unit->slotManned, 1, sizeof unit->slotManned);
  FinishHeader(unit, allegiance);
  bool stopped = type == kUnitTypeLandCannon;
  AnimationBundle* bundle = OriginalUnitFirstBundle(type, variant);
  if (type == kUnitTypeFortGun && variant == kVariantCannon) {
    SelectAnimationDirection(&unit->header.animation, g_effectAnimations, kFortGunEffectAnimation);
  } else if (bundle != nullptr) {
    SelectOriginalUnitBundle(unit, bundle, stopped);
  }
  if (inScene == 1) TurnOriginalUnitToHeading(unit, bundle, stopped);
  FinishInScene(unit);
  if (type == kUnitTypeFortGun) {
    unit->header.updateCallback = reinterpret_cast<void*>(&UpdateOriginalType19Unit);
    unit->motionMode = 0;
    unit->inScene = 0;
    unit->behaviourKind = 1;
  }
  return unit;
}

void PushOriginalLandPartyUnit(OriginalUnit* unit) {
  uint32_t self = EntityLink(unit);
  unit->landPartyLink = g_landPartyUnitHead != 0 ? g_landPartyUnitHead : self;
  g_landPartyUnitHead = g_landPartyLastUnit = self;
  ++g_landPartyUnitCount;
}

OriginalUnit* CreateOriginalUnitFromProfile(uint32_t type, int32_t x, int32_t y, uint8_t variant, uint8_t inScene,
                                            uint8_t allegiance, const void* profile) {
  if (g_townSurfaceLockDesc.lpSurface == nullptr) CacheOriginalTownSurfacePixels(g_townBuildingSurface);
  if (!ValidPair(type, variant) || profile == nullptr) return nullptr;
  OriginalUnit* unit = AllocateUnit(type, x, y, variant, inScene);
  if (unit == nullptr) return nullptr;
  if (inScene == 1) PushOriginalLandPartyUnit(unit);
  const auto* source = static_cast<const OriginalRecruitProfileBytes*>(profile);
  std::memcpy(unit->profileBytes, source->attributes, sizeof unit->profileBytes);
  CopyName(unit, source->name);
  unit->carryCapacity = 100;
  if (variant == kVariantCutlass || variant == kVariantPistol) SetWeapon(unit, variant);
  unit->sightRange = kProfileSightRange;
  if (type == 2 || type == 16 || type == 17) unit->temperament = 5;
  else if (type == 3) unit->temperament = static_cast<uint8_t>(OriginalRand() & 3), unit->behaviourKind = 1;
  FinishHeader(unit, allegiance);
  AnimationBundle* bundle = nullptr;
  if ((type == 2 || type == 3) && variant == kVariantCutlass) bundle = g_governorWalkBundle;
  if (type == 16 || type == 17) {
    unit->standOrder = 1;
    if (variant == kVariantCutlass) bundle = g_officerWalkBundle;
  }
  SelectOriginalUnitBundle(unit, bundle, false);
  if (inScene == 1) TurnOriginalUnitToHeading(unit, bundle, false);
  FinishInScene(unit);
  return unit;
}

void SetOriginalUnitTerminalAnimationFrame(uint32_t type) {
  if (type >= 32) return;
  // Mended: a type without a baseline count has nothing left to show (the
  // quotient would be infinite).
  if (g_unitTypeBaselineCounts[type] == 0) {
    g_unitTypeAnimationFrames[type] = 0;
    return;
  }
  double left = 100.0 / g_unitTypeBaselineCounts[type] * g_unitTypeLiveCounts[type];
  g_unitTypeAnimationFrames[type] = static_cast<int16_t>(TruncateOriginalHeadingValue(left));
}
