// The heading step and one motion step per simulation state.
#include "entity/effects.h"
#include "entity/entity.h"
#include "entity/point_distance.h"
#include "entity/point_geometry.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "ships/motion_tuning.h"
#include "ships/ship.h"
#include "ships/ship_contact.h"
#include "ships/ship_motion.h"
#include "world/image_vars.h"
#include "world/wind.h"

namespace {

uint8_t BearingTo(const OriginalWorldPoint* point, const OriginalShip* ship) {
  return CalculateOriginalByteHeading(point->x, point->y, ShipX(ship), ShipY(ship));
}

void SampleWind(OriginalShip* ship) {
  SampleOriginalWindAtWorld(ShipX(ship), ShipY(ship), &ship->windDirection, &ship->windStrength);
}

bool TagEqualsCadence(const OriginalShip* ship) { return OriginalShipOnCadence(ship, 0xff); }

uint8_t TurnRate(const OriginalShip* ship) {
  if (ship->shipType == kShipTypeRowingBoat) return og_alias_g_shipTurnRateOther;
  const uint8_t* rates =
      g_activeSimState == kSimSailing ? og_alias_g_shipEncounterHeadingRates : og_alias_g_shipHeadingRates;
  uint8_t rate = OriginalTuningByte(rates, ship->shipType);
  switch (ship->crewTier) {
    case 0: return 1;
    case 1: return static_cast<uint8_t>(rate - rate / 2);
    case 3: return static_cast<uint8_t>(rate + rate / 2);
    default: return rate;
  }
}

// Moves along the heading, then lands on the point when the move passed it.
void MoveAndMeasure(OriginalShip* ship, const OriginalWorldPoint* point) {
  uint8_t before = BearingTo(point, ship);
  UpdateOriginalEffectMotion(&ship->header);
  if (BearingTo(point, ship) == static_cast<uint8_t>(before - 128)) {
    ship->header.x = static_cast<uint32_t>(point->x);
    ship->header.y = static_cast<uint32_t>(point->y);
    ship->targetDistance = 0;
    return;
  }
  ship->targetDistance = static_cast<int32_t>(ApproximatePointDistance(ShipX(ship), ShipY(ship), point->x, point->y));
}

// The next position along heading and pitch, on 32-bit products.
OriginalWorldPoint NextPosition(const OriginalShip* ship) {
  auto speed = static_cast<uint32_t>(ship->header.speed);
  auto step = [speed](int32_t q15) { return static_cast<int32_t>(static_cast<uint32_t>(q15) * speed) >> 15; };
  return {ShipX(ship) + step(OriginalSine(ship->header.heading)),
          ShipY(ship) - step(OriginalCosine(ship->header.heading)),
          static_cast<int32_t>(ship->header.z) + step(OriginalSine(ship->header.climb))};
}

}  // namespace

void StepOriginalShipHeading(OriginalShip* ship, uint8_t wantedHeading) {
  if (ship->headingAccumulator != 0) return;
  if (ship->shipType == kShipTypeRowingBoat && ship->marineCount + ship->gunnerCount + ship->sailorCount == 0) return;
  uint32_t rate = TurnRate(ship);
  auto d = static_cast<uint8_t>(wantedHeading - ship->header.heading);
  if (d < 128)
    ship->header.heading = d <= rate ? wantedHeading : static_cast<uint8_t>(ship->header.heading + rate);
  else
    ship->header.heading = 256u - d <= rate ? wantedHeading : static_cast<uint8_t>(ship->header.heading - rate);
}

void UpdateOriginalShipWindAndMotion(OriginalShip* ship, const OriginalWorldPoint* point) {
  bool flagship = ship == OriginalPrimaryShip();
  if ((flagship && OriginalShipOnCadence(ship, 3)) || (!flagship && TagEqualsCadence(ship))) SampleWind(ship);
  UpdateOriginalShipMode1Speed(ship);
  MoveAndMeasure(ship, point);
}

void UpdateOriginalShipTargetMotion(OriginalShip* ship, const OriginalWorldPoint* point, int recompute) {
  if (OriginalShipOnCadence(ship, 15)) SampleWind(ship);
  if ((ship->header.flags & kEntityDormant) != 0) {
    ship->header.heading = BearingTo(point, ship);
    UpdateOriginalShipAlternateMotionSpeed(ship);
  } else {
    if (recompute != 0) ship->wantedHeading = BearingTo(point, ship);
    StepOriginalShipHeading(ship, ship->wantedHeading);
    UpdateOriginalShipAlternateMotionSpeed(ship);
    CheckOriginalShipTerrainContact(ship, 1);
  }
  MoveAndMeasure(ship, point);
}

void UpdateOriginalShipPointMotion(OriginalShip* ship, const OriginalWorldPoint* point, int recompute) {
  bool sailing = ship->shipType != kShipTypeRowingBoat;
  if (sailing && (ship->header.flags & kEntityFullRate) == 0) {
    if (TagEqualsCadence(ship)) SampleWind(ship);
    ship->header.heading = BearingTo(point, ship);
    UpdateOriginalShipMotionSpeed(ship);
    UpdateOriginalEffectMotion(&ship->header);
  } else {
    if (sailing && OriginalShipOnCadence(ship, 15)) SampleWind(ship);
    if (recompute != 0) ship->wantedHeading = BearingTo(point, ship);
    UpdateOriginalShipMotionSpeed(ship);
    if (OriginalShipOnCadence(ship, 3) && ship->header.speed != 0) StepOriginalShipHeading(ship, ship->wantedHeading);
    OriginalWorldPoint next = NextPosition(ship);
    CheckOriginalShipTerrainContact(ship, 1);
    if (ResolveOriginalShipPointContact(ship, &next, ship->header.heading) != 0)
      UpdateOriginalEffectMotion(&ship->header);
    RefreshOriginalShipMotionGeometry(ship);
  }
  ship->targetDistance = static_cast<int32_t>(ApproximatePointDistance(ShipX(ship), ShipY(ship), point->x, point->y));
}
