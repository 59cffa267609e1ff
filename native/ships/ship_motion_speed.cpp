// The sail trim and the speed models of the three simulation states.
#include <algorithm>

#include "entity/entity.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "ships/motion_tuning.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "ships/ship_motion.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kFullRate = 0x2000000;
constexpr uint8_t kCalmBelow = 16;

bool UnderWay(const OriginalShip* ship) { return (ship->header.flags & kShipUnderWay) != 0; }

uint8_t WantedSail(const OriginalShip* ship) {
  return (ship->header.flags & kShipSailOverride) != 0 ? ship->sailOverride : ship->sailSetting;
}

// The floor comes before the calm test, so a calm gives the floor, not 0.
int32_t ApplyFloor(const OriginalShip* ship, int32_t v, const int32_t* floors) {
  int32_t floor = OriginalTuningWord(floors, ship->shipType);
  if (v < floor) return floor;
  if (ship->windStrength < kCalmBelow) return 0;
  return v;
}

int32_t LessSpeedLoss(const OriginalShip* ship, int32_t v) { return v - ((ship->speedLoss * (v >> 2)) >> 8); }

// speed toward min(target, speedCap) by at most step.
void RampSpeed(OriginalShip* ship, int32_t target, int32_t step) {
  target = std::min(target, ship->speedCap);
  auto speed = static_cast<int32_t>(ship->header.speed);
  if (speed < target)
    speed = std::min(speed + step, target);
  else if (speed > target)
    speed = std::max(speed - step, target);
  ship->header.speed = static_cast<uint32_t>(speed);
}

void TrimBy(OriginalShip* ship, uint8_t rate) {
  uint8_t wanted = WantedSail(ship);
  int32_t current = ship->sailCurrent;
  if (current < wanted) {
    current += rate;
    if (current > wanted) current = wanted;  // also a wrap past 255
  } else if (current > wanted) {
    current -= rate;
    if (current < wanted) current = wanted;  // also a wrap below 0
  }
  ship->sailCurrent = static_cast<uint8_t>(current);
}

int32_t SailingShipBattleSpeed(OriginalShip* ship) {
  if (!UnderWay(ship)) return 0;
  int32_t v = OriginalPointOfSailFactor(og_alias_g_shipMotionPointOfSailFactors, ship) *
              OriginalTuningWord(og_alias_g_shipClassSpeedCoefficients, ship->shipType) / 100;
  if ((ship->header.flags & kFullRate) != 0) v = OriginalTerrainDragPercent(ship) * v / 100;
  v = ship->speedBand * v / 100;
  v = OriginalWindStrengthFactor(ship) * v / 100;
  v = (v * ship->sailCurrent) >> 8;
  v = LessSpeedLoss(ship, v);
  v = ScaleOriginalShipSpeedByField454(ship, v);
  v = ApplyFloor(ship, v, og_alias_g_shipMotionSpeedFloorByClass);
  return (ship->mastCondition * v) >> 8;
}

// Oars: the crew tires while far from the target and rests near it.
int32_t RowingBoatSpeed(OriginalShip* ship) {
  int32_t crew = static_cast<int32_t>(ship->marineCount + ship->gunnerCount + ship->sailorCount);
  int32_t minimum = og_alias_g_rowboatCrewSpeedTuning[0];
  int32_t oars = og_alias_g_rowboatCrewSpeedTuning[1];
  if (crew < minimum) oars >>= ((minimum - crew) / 2) & 31;
  if (crew > 0 && ship->targetDistance > 2 * oars) {
    int32_t sail = ship->sailCurrent;
    if (sail > 128) {
      if (crew < 40) sail -= (40 - crew) / 10;
      sail -= 1;
    }
    ship->sailCurrent = static_cast<uint8_t>(sail);
    return ((ship->sailCurrent * oars) >> 8) + 1;
  }
  if (ship->sailCurrent < 255) ++ship->sailCurrent;
  auto speed = static_cast<int32_t>(ship->header.speed);
  return speed - (speed >> 2) - 1;
}

}  // namespace

void UpdateOriginalShipField5d1(OriginalShip* ship) {
  uint32_t rateIndex = ship->shipType * 4u + ship->crewTier;
  switch (g_activeSimState) {
    case kSimWorld: ship->sailCurrent = WantedSail(ship); return;
    case kSimSailing: TrimBy(ship, OriginalTuningByte(og_alias_g_shipPropulsionRateMode2, rateIndex)); return;
    case kSimBattle:
      if (ship->headingAccumulator != 0 || ship->sailorCount == 0) return;
      TrimBy(ship, OriginalTuningByte(og_alias_g_shipPropulsionRateMode3, rateIndex));
      return;
    default: return;
  }
}

void UpdateOriginalShipMode1Speed(OriginalShip* ship) {
  int32_t v = 0;
  if (UnderWay(ship)) {
    v = OriginalPointOfSailFactor(og_alias_g_shipMode1PointOfSailFactors, ship) *
        OriginalTuningWord(og_alias_g_shipMode1SpeedScaleByClass, ship->shipType) / 100;
    v = v * OriginalWindStrengthFactor(ship) / 100;
    v = LessSpeedLoss(ship, v);
    v = (v * ship->mastCondition) >> 8;
    v = ApplyFloor(ship, v, og_alias_g_shipMode1SpeedFloorByClass);
  }
  UpdateOriginalShipField5d1(ship);
  ship->header.speed = static_cast<uint32_t>(v);
}

void UpdateOriginalShipAlternateMotionSpeed(OriginalShip* ship) {
  int32_t v = 0;
  if (UnderWay(ship)) {
    v = OriginalPointOfSailFactor(og_alias_g_shipAltPointOfSailFactors, ship) *
        OriginalTuningWord(og_alias_g_shipAltSpeedScaleByClass, ship->shipType) / 100;
    v = ship->speedBand * v / 100;
    v = OriginalWindStrengthFactor(ship) * v / 100;
    v = (v * ship->sailCurrent) >> 8;
    v = LessSpeedLoss(ship, v);
    v = ScaleOriginalShipSpeedByField454(ship, v);
    v = (ship->mastCondition * v) >> 8;
    v = ApplyFloor(ship, v, og_alias_g_shipAltSpeedFloorByClass);
  }
  UpdateOriginalShipField5d1(ship);
  RampSpeed(ship, v, og_alias_g_altMotionSpeedRampStep);
}

void UpdateOriginalShipMotionSpeed(OriginalShip* ship) {
  if (ship->shipType == kShipTypeRowingBoat) {
    int32_t v = RowingBoatSpeed(ship);
    RampSpeed(ship, v, og_alias_g_motionSpeedRampStepClass6);
    return;
  }
  int32_t v = SailingShipBattleSpeed(ship);
  UpdateOriginalShipField5d1(ship);
  RampSpeed(ship, v, og_alias_g_motionSpeedRampStep);
}

int32_t ScaleOriginalShipSpeedByField454(OriginalShip* ship, int32_t value) {
  for (uint32_t i = 0; i < 6; ++i)
    if (ship->speedPenalty < og_alias_g_field454SpeedBandThresholds[i])
      return value * og_alias_g_field454SpeedScalePct[2 * i] / 100;
  return value * og_alias_g_field454SpeedFallbackPct[0] / 100;
}

void SelectOriginalShipSpeedBand(OriginalShip* ship, uint32_t penalty) {
  if (ship == nullptr) return;
  for (uint32_t i = 0; i < 6; ++i)
    if (penalty < og_alias_g_field454SpeedBandThresholds[i]) {
      ship->speedBand = og_alias_g_field454SpeedScalePct[2 * i + 1];
      return;
    }
  ship->speedBand = og_alias_g_field454SpeedFallbackPct[1];
}
