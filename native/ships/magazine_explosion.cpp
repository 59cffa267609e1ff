// A ship's magazine explodes: its shot flies as carriers against itself,
// both sides, and against every ship within 2,048 with strength falling
// by distance; the ship then burns on all six sides.
#include "entity/point_distance.h"
#include "ships/impact_carriers.h"
#include "ships/motion_tuning.h"
#include "ships/ship.h"
#include "ships/ship_firing.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kBlastReach = 2048;
constexpr uint32_t kAllSides = 0x3f;
constexpr uint8_t kStatusExploded = 43;

void Launch(OriginalShip* from, OriginalShip* target, uint32_t flags, int32_t kind, int32_t damage) {
  OriginalWorldPoint at{ShipX(from), ShipY(from), static_cast<int32_t>(from->header.z)};
  OriginalImpactCarrier* carrier = CreateOriginalImpactCarrier(target, &at, flags);
  if (carrier == nullptr) return;
  carrier->shotKind = kind;
  carrier->damage = carrier->baseDamage = damage;
}

}  // namespace

void EmitOriginalSecondaryImpacts(OriginalShip* ship) {
  if (ship == nullptr || ship->shotUnits == 0) return;
  uint32_t divisor = og_alias_g_shipGunValueScale * OriginalTuningByte(og_alias_g_shipAmmoCostByKind, 0) / 12u;
  // Mended: tuning values whose product is below 12 made a zero divisor;
  // such an explosion does no damage.
  uint32_t e = divisor == 0 ? 0 : ship->shotUnits / divisor;
  Launch(ship, ship, kFirePortSide | kFireAreas, kShotRound, static_cast<int32_t>(e));
  Launch(ship, ship, kFireAreas, kShotRound, static_cast<int32_t>(e));
  uint32_t count = ship->nearbyShipCount < 64 ? ship->nearbyShipCount : 64;
  for (uint32_t i = 0; i < count; ++i) {
    auto* near = static_cast<OriginalShip*>(ship->nearbyShips[i]);
    if (near == nullptr) continue;
    uint32_t d = ApproximatePointDistance(ShipX(ship), ShipY(ship), ShipX(near), ShipY(near));
    if (d >= kBlastReach) continue;
    Launch(ship, near, kFireAreas, kShotFragment, static_cast<int32_t>(e * (kBlastReach - d) >> 11));
  }
  ship->shotUnits = 0;
  ship->burningParts |= kAllSides;
  ship->statusMode = kStatusExploded;
}
