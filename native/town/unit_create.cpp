#include <cstring>

#include "entity/entity.h"
#include "runtime/random.h"
#include "town/image_vars.h"

namespace {

constexpr uint32_t kViewBattle = 4;
constexpr uint8_t kUnitCadenceMask = 15;
constexpr uint8_t kVariantGrenade = 21;
constexpr uint8_t kVariantCutlass = 25;
constexpr uint8_t kVariantPistol = 26;
constexpr uint8_t kVariantSpear = 29;
constexpr uint8_t kNoGroup = 255;
constexpr uint32_t kNameBytes = 64;
constexpr uint32_t kProfileSightRange = 4480;
constexpr uint32_t kRangeStep = 160;

// variant 21-29: range, ammunition
constexpr uint32_t kVariantWeapons[][2] = {
    {3360, 2}, {3200, 1}, {0, 0}, {4000, 1}, {448, 1}, {2880, 2}, {3200, 1}, {448, 1}, {448, 1},
};

void SetWeapon(OriginalUnit* unit, uint8_t variant) {
  const uint32_t* weapon = kVariantWeapons[variant - kVariantGrenade];
  unit->ranges[0] = weapon[0];
  unit->ranges[1] = kRangeStep;
  unit->ranges[2] = weapon[0];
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

// What both creators set alike; the caller has checked the pair.
OriginalUnit* AllocateUnit(uint32_t type, int32_t x, int32_t y, uint8_t variant, uint8_t inScene) {
  auto* unit = reinterpret_cast<OriginalUnit*>(AllocateOriginalEntityByClass(kUnitClass));
  if (unit == nullptr) return nullptr;
  unit->unitType = static_cast<uint8_t>(type);
  ++g_unitTypeInstanceCounts[type];
  unit->header.x = static_cast<uint32_t>(x);
  unit->header.y = static_cast<uint32_t>(y);
  unit->walkSpeed = static_cast<uint32_t>(80 + OriginalRand() % 14);
  unit->poseKind = 11;
  unit->nearestFriendDistance = 0xffffffffu;
  unit->behaviourKind = 2;
  unit->groupNumber = kNoGroup;
  unit->carriedIndex = 0xffff;
  unit->variant = variant;
  unit->closeVariant = kVariantCutlass;
  unit->maxHitPoints = unit->hitPoints = static_cast<uint32_t>(g_unitTypeCounterDefaults[type]);
  unit->strength = unit->strengthCurrent = g_unitTypeDefaults[type];
  unit->accuracy = 100;
  unit->inScene = inScene;
  return unit;
}

void FinishHeader(OriginalUnit* unit, uint8_t allegiance) {
  unit->header.heading = static_cast<uint8_t>((OriginalRand() & 0xff) % 255);
  unit->header.flags = kEntityFullRate;
  unit->header.allegiance = allegiance;
  unit->header.viewMask = kViewBattle;
  unit->header.cadenceMask = kUnitCadenceMask;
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

// First versions of both creators: the record and its per-type values.
// The walk animations, the turn toward the heading, the target scans and the
// landing-party list of units made in the scene come with the town scene.
OriginalUnit* CreateOriginalUnit(uint32_t type, int32_t x, int32_t y, uint8_t variant, uint8_t inScene,
                                 uint8_t allegiance, const char* name) {
  if (!ValidPair(type, variant)) return nullptr;
  OriginalUnit* unit = AllocateUnit(type, x, y, variant, inScene);
  if (unit == nullptr) return nullptr;
  // Names are cut to fit with their terminator.
  if (name != nullptr) std::memcpy(unit->unitName, name, strnlen(name, kNameBytes - 1));
  unit->carryCapacity = static_cast<uint32_t>(g_unitResourceCapacityDefault);
  if (variant >= kVariantGrenade && variant <= kVariantSpear) SetWeapon(unit, variant);
  SetTypeTraits(unit, type);
  if (type == 13) unit->standOrder = 1;
  FinishHeader(unit, allegiance);
  if (type == 19) unit->inScene = 0, unit->behaviourKind = 1;
  return unit;
}

OriginalUnit* CreateOriginalUnitFromProfile(uint32_t type, int32_t x, int32_t y, uint8_t variant, uint8_t inScene,
                                            uint8_t allegiance, const void* profile) {
  if (!ValidPair(type, variant) || profile == nullptr) return nullptr;
  OriginalUnit* unit = AllocateUnit(type, x, y, variant, inScene);
  if (unit == nullptr) return nullptr;
  const auto* source = static_cast<const OriginalRecruitProfileBytes*>(profile);
  std::memcpy(unit->profileBytes, source->attributes, sizeof unit->profileBytes);
  std::memcpy(unit->unitName, source->name, strnlen(source->name, kNameBytes - 1));
  unit->carryCapacity = 100;
  if (variant == kVariantCutlass || variant == kVariantPistol) SetWeapon(unit, variant);
  unit->sightRange = kProfileSightRange;
  if (type == 2 || type == 16 || type == 17) unit->temperament = 5;
  else if (type == 3) unit->temperament = static_cast<uint8_t>(OriginalRand() & 3), unit->behaviourKind = 1;
  if (type == 16 || type == 17) unit->standOrder = 1;
  FinishHeader(unit, allegiance);
  return unit;
}
