#include <cstring>

#include "entity/entity.h"
#include "runtime/random.h"
#include "town/image_vars.h"

namespace {

constexpr uint32_t kUnitClass = 4;
constexpr uint32_t kUnitTypePirateOfficer = 16;
constexpr uint32_t kUnitTypePirateCaptain = 17;
constexpr uint32_t kViewBattle = 4;
constexpr uint8_t kUnitCadenceMask = 15;
constexpr uint8_t kVariantCutlass = 25;
constexpr uint8_t kVariantPistol = 26;
constexpr uint8_t kNoGroup = 255;

// Range, range step and current range of the two weapons a profile unit
// may carry.
void SetWeapon(OriginalUnit* unit, uint8_t variant) {
  uint32_t range = variant == kVariantCutlass ? 448 : 2880;
  unit->ranges[0] = range;
  unit->ranges[1] = 160;
  unit->ranges[2] = range;
  unit->ammunition = variant == kVariantCutlass ? 1 : 2;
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
float g_unitTypeDefaults[kUnitTypeCount] = {0,    45.0f, 47.5f, 42.0f, 38.0f, 30.0f, 30.0f, 42.0f, 42.0f, 30.0f, 45.0f,
                                            0,    0,     42.5f, 45.0f, 47.5f, 50.0f, 52.5f, 37.0f, 0,     0};

// The first version makes the officers the new game, the ships and the
// start-position files put aboard or ashore; the town scene's own types, the
// walk animations and joining the landing party come with the town scene.
OriginalUnit* CreateOriginalUnitFromProfile(uint32_t type, int32_t x, int32_t y, uint8_t variant, uint8_t inScene,
                                            uint8_t allegiance, const void* profile) {
  if (type != kUnitTypePirateOfficer && type != kUnitTypePirateCaptain) return nullptr;
  if (type * 10 + variant >= kUnitVariantTableSize || g_validUnitVariants[type * 10 + variant] != 1) return nullptr;
  auto* unit = reinterpret_cast<OriginalUnit*>(AllocateOriginalEntityByClass(kUnitClass));
  if (unit == nullptr) return nullptr;
  const auto* source = static_cast<const OriginalRecruitProfileBytes*>(profile);
  std::memcpy(unit->profileBytes, source->attributes, sizeof unit->profileBytes);
  // Names are cut to fit with their terminator.
  size_t length = strnlen(source->name, sizeof unit->unitName - 1);
  std::memcpy(unit->unitName, source->name, length);
  unit->unitType = static_cast<uint8_t>(type);
  ++g_unitTypeInstanceCounts[type];
  unit->header.x = static_cast<uint32_t>(x);
  unit->header.y = static_cast<uint32_t>(y);
  unit->poseKind = 11;
  unit->walkSpeed = static_cast<uint32_t>(80 + OriginalRand() % 14);
  unit->nearestFriendDistance = 0xffffffffu;
  unit->groupNumber = kNoGroup;
  unit->carriedIndex = 0xffff;
  unit->carryCapacity = 100;
  if (variant == kVariantCutlass || variant == kVariantPistol) SetWeapon(unit, variant);
  unit->accuracy = 100;
  unit->sightRange = 4480;
  unit->temperament = 5;
  unit->behaviourKind = 2;
  unit->variant = variant;
  unit->closeVariant = kVariantCutlass;
  unit->maxHitPoints = unit->hitPoints = static_cast<uint32_t>(g_unitTypeCounterDefaults[type]);
  unit->strength = unit->strengthCurrent = g_unitTypeDefaults[type];
  unit->inScene = inScene;
  unit->standOrder = 1;
  unit->header.heading = static_cast<uint8_t>((OriginalRand() & 0xff) % 255);
  unit->header.flags = kEntityFullRate;
  unit->header.allegiance = allegiance;
  unit->header.viewMask = kViewBattle;
  unit->header.cadenceMask = kUnitCadenceMask;
  return unit;
}
