// Weapon reach and hit chance: the reach of each weapon, lengthened by a
// keen unit and shortened by a steady one, and its hit chance by morale.
#include "entity/entity.h"
#include "town/unit.h"
#include "town/unit_scan.h"

namespace {

constexpr uint32_t kCutlassReach = 448;
constexpr uint32_t kGrenadeReach = 3360;
constexpr uint32_t kPistolReach = 2880;
constexpr uint32_t kMusketReach = 3200;
constexpr uint32_t kBowReach = 3200;
constexpr uint32_t kCannonReach = 4000;
constexpr uint32_t kUnarmedReach = 16;
constexpr int32_t kUnitCloseSwap = 897;
constexpr int32_t kNativeCloseSwap = 1345;

// moraleState: range change in steps (shooters), shooters' accuracy, others'
// accuracy; -1 leaves the accuracy as it is.
constexpr int32_t kByMorale[11][3] = {
    {0, -1, -1}, {0, -1, -1}, {0, -1, -1}, {2, 45, 65}, {2, 50, 70}, {2, 55, 75},
    {2, 60, 80}, {0, 70, 85}, {-2, 80, 90}, {-4, 90, 95}, {-4, 100, 100},
};

bool Shooter(uint8_t v) { return v == kVariantBow || v == kVariantPistol || v == kVariantMusket; }

void Reach(OriginalUnit* unit, uint32_t reach, bool adjust, uint8_t v) {
  unit->range = unit->rangeCurrent = reach;
  if (adjust) AdjustOriginalUnitEngagementRangeByState(unit, v);
}

uint8_t CloseVariant(const OriginalUnit* unit, uint8_t v, int32_t below) {
  bool close = unit->targetDistance > 0 && unit->targetDistance < below && unit->closeVariant != v;
  return close ? unit->closeVariant : v;
}

void SoldierOrPirate(OriginalUnit* unit) {
  uint8_t v = unit->variant;
  const auto* target = static_cast<const OriginalEntity*>(unit->targetEntity);
  if (target == nullptr) v = CloseVariant(unit, v, kUnitCloseSwap);
  // Kept apart from the target test: "Cutlass only" holds whatever the unit
  // is after, so its reach is the cutlass's.
  if (unit->cutlassOrder == 1 || unit->holdFireOrder == 1) v = kVariantCutlass;
  if (target != nullptr && target->entityClass == kTownObjectClass && unit->targetDistance > 0) v = kVariantCutlass;
  switch (v) {
    case kVariantGrenade: Reach(unit, kGrenadeReach, false, v); break;
    case kVariantCutlass: Reach(unit, kCutlassReach, true, v); break;
    case kVariantPistol: Reach(unit, kPistolReach, true, v); break;
    case kVariantMusket: Reach(unit, kMusketReach, true, v); break;
    default: break;
  }
}

}  // namespace

void UpdateOriginalUnitEngagementRanges(OriginalUnit* unit) {
  uint8_t v = unit->variant;
  switch (unit->unitType) {
    case kUnitTypeSoldier: case kUnitTypePirate: SoldierOrPirate(unit); break;
    case 2: case 3: case 4: case 6: case 9: case 16: case 17:
      if (v == kVariantCutlass) Reach(unit, kCutlassReach, true, v);
      break;
    case 5: case 7: case 8:
      unit->accuracy = 100;
      Reach(unit, kUnarmedReach, false, v);
      break;
    case 10:
      v = CloseVariant(unit, v, kNativeCloseSwap);
      if (v == kVariantBow) Reach(unit, kBowReach, true, v);
      else if (v == kVariantCutlass || v == kVariantSpear) Reach(unit, kCutlassReach, true, v);
      break;
    case kUnitTypeLandCannon:
      if (v == kVariantCannon) Reach(unit, kCannonReach, true, v);
      break;
    default: break;
  }
}

void AdjustOriginalUnitEngagementRangeByState(OriginalUnit* unit, uint8_t variant) {
  uint8_t v = unit->cutlassOrder == 1 || unit->holdFireOrder == 1 ? kVariantCutlass : variant;
  uint32_t step = unit->range / 6;
  if (unit->standOrder == 1) step += step / 2;
  // Mended: a moraleState outside the table (a saved game's) takes its last
  // row rather than a read past it.
  int16_t state = unit->moraleState;
  const int32_t* row = kByMorale[state >= 0 && state <= 10 ? state : 10];
  int32_t accuracy = Shooter(v) ? row[1] : row[2];
  if (Shooter(v)) unit->range = static_cast<uint32_t>(static_cast<int64_t>(unit->range) + row[0] * int64_t{step});
  if (accuracy >= 0) unit->accuracy = static_cast<uint32_t>(accuracy);
}
