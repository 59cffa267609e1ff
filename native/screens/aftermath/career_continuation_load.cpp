// The load of a resumed career's ship, recomputed from its stores and then
// filled with its cargo slot by slot.
#include "runtime/math_entries.h"
#include "screens/aftermath/career_continuation.h"
#include "ships/image_vars.h"
#include "ships/ship.h"
#include "world/image_vars.h"

namespace {

constexpr double kLoadPerTon = 2048.0;

uint32_t StoresLoad(const OriginalShip* ship) {
  uint32_t persons = ship->sailorCount + ship->marineCount + ship->gunnerCount + ship->officerCount +
                     ship->prisonerCount + ship->passengerCount;
  return ship->shotUnits + ship->cannonCount * static_cast<uint32_t>(og_alias_g_shipGunUnitCost) +
         ship->smallArmsA * static_cast<uint32_t>(og_alias_g_marineGearUnitCost) +
         ship->smallArmsB * static_cast<uint32_t>(og_alias_g_cargoField48cUnitCost) +
         ship->smallArmsC * static_cast<uint32_t>(og_alias_g_cargoField490UnitCost) +
         persons * static_cast<uint32_t>(og_alias_g_crewUnitCostScalar) +
         ship->boatCount * static_cast<uint32_t>(og_alias_g_rowboatUnitCost);
}

// Mended: the capacity table holds types 0-5; a rowing boat has no hold.
double Capacity(const OriginalShip* ship) {
  if (ship->shipType >= kShipTypeRowingBoat) return 0.0;
  return static_cast<double>(g_shipClassCapacity[ship->shipType]) * kLoadPerTon;
}

}  // namespace

void FitOriginalResumedShipLoad(OriginalShip* ship) {
  ship->loadTotal = StoresLoad(ship);
  double capacity = Capacity(ship);
  for (uint32_t slot = 0; slot < kCommodityCount; ++slot) {
    if (slot == kCommodityJewels) continue;
    float& amount = ship->cargoAmounts[slot];
    double load = static_cast<double>(amount) * kLoadPerTon;
    double room = capacity - static_cast<double>(ship->loadTotal);
    // Kept: a ship with room for one unit takes the whole slot, even past
    // its capacity.
    if (room >= load || room >= kLoadPerTon) {
      ship->loadTotal += static_cast<uint32_t>(OriginalFtolFromX87(load));
      continue;
    }
    // Mended: the game took whole units off while room was missing, which
    // never makes room (the load does not change) and never ends for an
    // amount too large to lose a unit as a float: the slot is emptied.
    amount = 0.0f;
  }
}
