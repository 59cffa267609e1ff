// The musket volley of a ship's marines: over either beam at point-blank
// range, at the named target or the nearest candidate, from the ship's
// centre.
#include <initializer_list>

#include "audio/image_vars.h"
#include "entity/effects.h"
#include "runtime/random.h"
#include "ships/impact_carriers.h"
#include "ships/ship.h"
#include "ships/ship_contact_hooks.h"
#include "ships/ship_firing.h"
#include "ships/ship_firing_steps.h"
#include "ships/ship_stores.h"
#include "world/image_vars.h"

namespace {

constexpr uint8_t kStarboardArc = 32, kPortArc = 96, kVolleyArcWidth = 64;
constexpr uint32_t kMusketVolley = 4;
constexpr int32_t kFirstMusketSound = 4;

// The distance to the candidate over the starboard beam, else over the
// port beam, when it lies in range and the table names it there.
uint32_t BeamDistance(const OriginalShip* ship, const OriginalShip* candidate, uint32_t best) {
  uint32_t range = static_cast<uint32_t>(og_alias_g_shipPointBlankRange);
  int32_t x = ShipX(ship), y = ShipY(ship);
  uint8_t h = ship->header.heading;
  for (uint8_t low : {static_cast<uint8_t>(h + kStarboardArc), static_cast<uint8_t>(h - kPortArc)}) {
    uint8_t bearing = 0;
    uint32_t d =
        OriginalArcDistance(x, y, low, kVolleyArcWidth, range, ShipX(candidate), ShipY(candidate), &bearing);
    if (d != kNoDistance && OriginalTargetTableNames(ship, bearing, candidate) && d < best) return d;
  }
  return kNoDistance;
}

OriginalShip* VolleyTarget(const FiringCall& call) {
  const OriginalShip* ship = call.ship;
  if (call.target != nullptr) return BeamDistance(ship, call.target, kNoDistance) != kNoDistance ? call.target : nullptr;
  OriginalShip* best = nullptr;
  uint32_t bestDistance = kNoDistance;
  uint32_t count = ship->nearbyShipCount < 64 ? ship->nearbyShipCount : 64;
  for (uint32_t i = 0; i < count; ++i) {
    auto* candidate = static_cast<OriginalShip*>(ship->nearbyShips[i]);
    if (!OriginalFiringCandidate(ship, candidate)) continue;
    uint32_t d = BeamDistance(ship, candidate, bestDistance);
    if (d != kNoDistance) best = candidate, bestDistance = d;
  }
  return best;
}

}  // namespace

void FireOriginalMusketVolley(FiringCall* call) {
  OriginalShip* ship = call->ship;
  if (ship->frameAccumulator != 0 || ship->shipType >= kShipTypeRowingBoat) return;
  uint32_t n = ship->smallArmsA < ship->marineCount ? ship->smallArmsA : ship->marineCount;
  if (n == 0 || ship->shotUnits == 0) return;
  if (ship->shotUnits <= n) {
    n = ship->shotUnits;
    QueueOriginalNoShotMovie(ship);
  }
  OriginalShip* target = VolleyTarget(*call);
  if (target == nullptr) return;
  ship->frameAccumulator = og_alias_g_reloadTimingBase / 2;
  OriginalWorldPoint at{ShipX(ship), ShipY(ship), static_cast<int32_t>(ship->header.z)};
  if (OriginalImpactCarrier* carrier = CreateOriginalImpactCarrier(target, &at, kFireAreas)) {
    carrier->shotKind = kMusketVolley;
    carrier->damage = static_cast<int32_t>(call->musketFactor * 2 * n / 100);
    carrier->baseDamage = static_cast<int32_t>(2 * n);
    carrier->shooterAllegiance = ship->header.allegiance;
  }
  ConsumeOriginalShipAmmunition(ship, n);
  ship->attackTimer = 0;
  for (uint32_t i = n / 4 + 1; i > 0; --i)
    ShipHooks().requestEntitySound(g_soundTable, kFirstMusketSound + _rand() % 3, &ship->header, 0, 255, 0);
  call->result = true;
}
