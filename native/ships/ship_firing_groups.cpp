// One side group's shot: its cost, its target (a point, its own choice or
// the named ship), the damage its carrier takes along, its reload, the
// muzzle smoke and the cannon sound.
#include "audio/image_vars.h"
#include "entity/effects.h"
#include "entity/entity.h"
#include "entity/heading.h"
#include "entity/point_geometry.h"
#include "runtime/random.h"
#include "ships/encounter_approach.h"
#include "ships/impact_carriers.h"
#include "ships/motion_tuning.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "ships/ship_contact_hooks.h"
#include "ships/ship_firing.h"
#include "ships/ship_firing_steps.h"
#include "ships/ship_scene_services.h"
#include "ships/ship_stores.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kPointReloadCap = 6;
constexpr uint32_t kWindRows = 11;
constexpr int32_t kSingleCannonSound = 7, kFewCannonsSound = 9, kManyCannonsSound = 10;
constexpr uint32_t kFewCannons = 5;
constexpr uint32_t kRangeNear = 0, kRangeMiddle = 1, kRangeFar = 2;

struct Aim {
  OriginalShip* ship;  // the target ship
  uint32_t distance;
  uint8_t bearing;
};

uint32_t ShotNeeded(const OriginalShip* ship, const BroadsideFiringPoint& point) {
  return OriginalTuningByte(og_alias_g_shipAmmoCostByKind, ship->shotKind) * point.manned;
}

// The nearest candidate the group sees in its arc and range, or none.
Aim ChooseOwnTarget(const OriginalShip* ship, const BroadsideFiringPoint& p) {
  Aim best{nullptr, kNoDistance, 0};
  uint32_t count = ship->nearbyShipCount < 64 ? ship->nearbyShipCount : 64;
  for (uint32_t i = 0; i < count; ++i) {
    auto* candidate = static_cast<OriginalShip*>(ship->nearbyShips[i]);
    if (!OriginalFiringCandidate(ship, candidate)) continue;
    uint8_t bearing = 0;
    uint32_t d = OriginalArcDistance(p.x, p.y, p.low, og_alias_g_shipBroadsideArcWidth,
                                     static_cast<uint32_t>(og_alias_g_shipTargetSearchRange), ShipX(candidate),
                                     ShipY(candidate), &bearing);
    if (d == kNoDistance || !OriginalTargetTableNames(ship, bearing, candidate)) continue;
    if (d < best.distance) best = Aim{candidate, d, bearing};
  }
  return best;
}

Aim AimAtNamedTarget(const FiringCall& call, const BroadsideFiringPoint& p) {
  if (!call.aimed) return Aim{nullptr, kNoDistance, 0};
  uint8_t bearing = 0;
  uint32_t d =
      OriginalArcDistance(p.x, p.y, p.low, og_alias_g_shipBroadsideArcWidth,
                          static_cast<uint32_t>(og_alias_g_shipTargetSearchRange), call.aimX, call.aimY, &bearing);
  if (d == kNoDistance || !OriginalTargetTableNames(call.ship, bearing, call.target)) return Aim{nullptr, kNoDistance, 0};
  return Aim{call.target, d, bearing};
}

uint32_t RangeFactor(const OriginalShip* ship, uint32_t distance, uint32_t* flags) {
  uint32_t band = kRangeNear;
  if (distance > static_cast<uint32_t>(og_alias_g_shipFarBroadsideRange))
    band = kRangeFar;
  else if (distance > static_cast<uint32_t>(og_alias_g_shipPointBlankRange))
    band = kRangeMiddle;
  else
    *flags |= kFirePointBlank;
  return OriginalTuningByte(og_alias_g_shipAmmoNearRangeFactors, 3u * ship->shotKind + band);
}

uint32_t WindFactor(const OriginalShip* ship, uint8_t bearing) {
  uint32_t row = ship->windStrength >> 4;
  // Mended: a strength of 176 and more named a row past the table's 11.
  if (row >= kWindRows) row = kWindRows - 1;
  uint32_t q = QuantizeOriginalHeading(static_cast<uint8_t>(bearing - ship->windDirection), 4);
  return og_alias_g_shipWindShotFactors[row * 4 + q];
}

void CannonSound(OriginalShip* ship, uint32_t manned) {
  int32_t entry = manned == 1 ? kSingleCannonSound + (_rand() & 1)
                  : manned <= kFewCannons ? kFewCannonsSound
                                          : kManyCannonsSound;
  ShipHooks().requestEntitySound(g_soundTable, entry, &ship->header, 0, 255, 0);
}

// The muzzle smoke, the shot paid, the sound: the end of every group shot.
void FinishShot(FiringCall* call, const BroadsideFiringPoint& p, uint8_t bearing, uint32_t needed) {
  OriginalWorldPoint muzzle{p.x, p.y, p.height};
  CreateOriginalDirectionalCompositeEffect(&muzzle, bearing);
  ConsumeOriginalShipAmmunition(call->ship, needed);
  call->ship->attackTimer = 0;
  CannonSound(call->ship, p.manned);
  call->result = true;
}

void Reload(OriginalShipSideGroup* group, uint32_t cap) {
  auto time = static_cast<int32_t>(OriginalSideGroupReloadTime(group->gunnersPerCannon, cap));
  group->reloadTimer = group->reloadPeriod = time;
}

void FireAtPoint(FiringCall* call, const BroadsideFiringPoint& p, uint32_t needed) {
  uint32_t d = QueryOriginalPointInHeadingSector(p.x, p.y, 2 * og_alias_g_shipTargetSearchRange, p.low,
                                                 og_alias_g_shipBroadsideArcWidth, call->aimX, call->aimY);
  if (d >= kNoDistance) return;
  uint8_t bearing = CalculateOriginalByteHeading(call->aimX, call->aimY, p.x, p.y);
  for (uint32_t i = 0; i < p.group->cannons; ++i)
    FireShipShotAtLand(call->ship, p.x, p.y, call->aimX, call->aimY, p.height);
  Reload(p.group, kPointReloadCap);
  FinishShot(call, p, bearing, needed);
}

void FireAtShip(FiringCall* call, const BroadsideFiringPoint& p, const Aim& aim, uint32_t needed) {
  OriginalShip* ship = call->ship;
  uint32_t range = RangeFactor(ship, aim.distance, &call->flags);
  uint32_t wind = WindFactor(ship, aim.bearing);
  Reload(p.group, og_alias_g_gunnersPerCannon + 1u);
  OriginalWorldPoint muzzle{p.x, p.y, p.height};
  uint32_t flags = aim.ship->shipType == kShipTypeRowingBoat ? kFireAreas : call->flags;
  // Mended: without a carrier (the pool is exhausted) the shot is lost, but
  // the group still pays, reloads and sounds, so the draws stay the same.
  if (OriginalImpactCarrier* carrier = CreateOriginalImpactCarrier(aim.ship, &muzzle, flags)) {
    auto firepower = static_cast<uint32_t>(p.group->firepower);
    carrier->shotKind = ship->shotKind;
    carrier->damage = static_cast<int32_t>(((range * firepower / 100) * wind / 100 * call->cannonFactor) / 100);
    carrier->baseDamage = p.group->firepower;
    carrier->shooterAllegiance = ship->header.allegiance;
  }
  call->flags &= kFireAreas;
  FinishShot(call, p, aim.bearing, needed);
}

}  // namespace

void FireOriginalSideGroup(FiringCall* call, const BroadsideFiringPoint& p) {
  uint32_t needed = ShotNeeded(call->ship, p);
  if (needed > call->ship->shotUnits) return QueueOriginalNoShotMovie(call->ship);
  if (call->target == nullptr && call->flags == kFireAtPoint) return FireAtPoint(call, p, needed);
  Aim aim = call->target == nullptr ? ChooseOwnTarget(call->ship, p) : AimAtNamedTarget(*call, p);
  if (aim.ship == nullptr) return;
  FireAtShip(call, p, aim, needed);
}
