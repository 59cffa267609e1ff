// What every NPC ship assembly shares: the shot for its cannons.
#include <cmath>

#include "ships/image_vars.h"
#include "ships/npc_ships.h"
#include "ships/ship.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kShotPerCannonScale = 10;

double LoadCapacity(const OriginalShip* ship) {
  uint32_t type = ship->shipType < kShipTypeCount ? ship->shipType : 0;
  return static_cast<double>(g_shipClassCapacity[type] * kCargoUnitsPerTon);
}

}  // namespace

void UpdateOriginalUnitCargoCapacityRates(OriginalShip* ship) {
  if (ship == nullptr) return;
  double capacity = LoadCapacity(ship);
  uint32_t shot = ship->cannonCount * static_cast<uint32_t>(og_alias_g_unitCapacityScalar) * kShotPerCannonScale;
  uint32_t trial = ship->loadTotal + shot;
  // Dropping one unit at a time until the load fits, in one step: an
  // integer load fits exactly when it is at most the capacity's floor.
  if (static_cast<double>(trial) > capacity) {
    int64_t limit = capacity < 0.0 ? -1 : static_cast<int64_t>(std::floor(capacity));
    int64_t over = static_cast<int64_t>(trial) - limit;
    shot = over >= static_cast<int64_t>(shot) ? 0 : shot - static_cast<uint32_t>(over);
  }
  if (shot != 0) ship->shotUnits = shot;
  // Kept: the shot is added to the load even when it stayed as it was.
  ship->loadTotal += ship->shotUnits;
}
