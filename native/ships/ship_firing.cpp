// The firing call: the gate, the officers' factors, the firing points and
// the aim at a named target, then every group in order and the musket
// volley.
#include "ships/ship_firing.h"

#include "entity/entity.h"
#include "entity/point_geometry.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "ships/motion_tuning.h"
#include "ships/ship.h"
#include "ships/ship_contact_chance.h"
#include "ships/ship_firing_steps.h"
#include "ships/ship_roster.h"
#include "world/image_vars.h"

namespace {

constexpr char kNoShotMovie[] = "gfx/ad/sm/smnoammo.smk";
constexpr uint32_t kAbilityRows = 20;
constexpr int kCaptainCannonSkill = 2, kCaptainMusketSkill = 3;

// The crew ability factor of an officers' bonus; a negative difference
// reads as a large unsigned one and takes the cap.
uint32_t AbilityFactor(uint32_t bonus) {
  return bonus < kAbilityRows ? og_alias_g_crewAbilityFactors[bonus] : og_alias_g_crewAbilityFactorCap;
}

void OfficerFactors(OriginalShip* ship, FiringCall* call) {
  auto* captain = reinterpret_cast<OriginalUnit*>(FindOriginalShipFlag1Unit(&ship->header));
  uint32_t cannon = SumOriginalShipUnitAttribute31e(ship), musket = SumOriginalShipUnitAttribute31f(ship);
  if (captain != nullptr) {
    cannon -= OriginalUnitSkill(captain, kCaptainCannonSkill);
    musket -= OriginalUnitSkill(captain, kCaptainMusketSkill);
  }
  call->cannonFactor = AbilityFactor(cannon);
  call->musketFactor = AbilityFactor(musket);
}

// Half of the target's centre-to-stern vector.
void HalfStern(const OriginalShip* target, int32_t* dx, int32_t* dy) {
  *dx = (target->motionGeometry[9].x - ShipX(target)) / 2;
  *dy = (target->motionGeometry[9].y - ShipY(target)) / 2;
}

// Area sets no caller passes with a target aim past the ship's own centre
// along the target's length, as the game does.
void AimOddAreas(FiringCall* call, uint32_t r, uint32_t t) {
  int32_t dx = 0, dy = 0;
  HalfStern(call->target, &dx, &dy);
  int32_t cx = ShipX(call->ship), cy = ShipY(call->ship);
  if ((call->flags & (kFireForeMast | kFireForeHull)) != 0) {
    if (r + t > 128 && r < 128 + t) return;
    call->aimed = true, call->aimX = cx - dx, call->aimY = cy - dy;
    if (r < 129) call->flags |= kFirePortSide;
    call->flags |= kFireRaking;
    return;
  }
  if (r < t || r + t > 256) return;
  call->aimed = true, call->aimX = cx + dx, call->aimY = cy + dy;
  if (r < 128) call->flags |= kFirePortSide;
  if (r == 128 - t) call->flags |= kFireRaking;
}

// The aim point at a named target by the bearing relative to its heading:
// off its port side, off its starboard side, or end-on and no aim.
void AimAtTarget(FiringCall* call) {
  const OriginalShip* target = call->target;
  uint8_t bearing = CalculateOriginalByteHeading(ShipX(target), ShipY(target), ShipX(call->ship), ShipY(call->ship));
  uint32_t r = static_cast<uint8_t>(bearing - target->header.heading);
  uint32_t t = og_alias_g_shipAimSectorTolerance;
  if ((call->flags & (kFireMainMast | kFireDeck | kFireMiddleHull)) == 0) return AimOddAreas(call, r, t);
  if (r >= t && r + t <= 128) {
    call->flags |= kFirePortSide;
  } else if (!(r >= 128 + t && r + t <= 256)) {
    return;
  }
  call->aimed = true, call->aimX = ShipX(target), call->aimY = ShipY(target);
}

}  // namespace

void QueueOriginalNoShotMovie(OriginalShip* ship) {
  if (ship->header.allegiance != kAllegiancePlayer || (ship->header.flags & kShipNoShotMovieShown) != 0) return;
  ship->header.flags |= kShipNoShotMovieShown;
  RequestOriginalQueuedMovie(kNoShotMovie, 0, 1, nullptr, 0);
}

bool RequestOriginalShipFiring(OriginalShip* ship, OriginalEntity* target, uint32_t fireFlags, int32_t x, int32_t y) {
  if (g_activeViewId != kViewBattle || ship == nullptr) return false;
  if (ship->targetTable == nullptr) return false;
  if (target != nullptr && target == ship->panelPartner) return false;
  FiringCall call{ship, reinterpret_cast<OriginalShip*>(target), fireFlags, false, 0, 0, 0, 0, false};
  OfficerFactors(ship, &call);
  if ((ship->header.flags & kShipCannonFireOn) != 0) {
    BroadsideFiringPoint points[6];
    BuildOriginalBroadsidePoints(ship, points);
    if (call.target != nullptr)
      AimAtTarget(&call);
    else if (fireFlags == kFireAtPoint)
      call.aimed = true, call.aimX = x, call.aimY = y;
    for (const BroadsideFiringPoint& point : points)
      if (point.group != nullptr) FireOriginalSideGroup(&call, point);
  }
  FireOriginalMusketVolley(&call);
  return call.result;
}
