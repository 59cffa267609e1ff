// The load recomputed from every store, the refresh after an assembly and
// the respreads of crews and cannons.
#include "entity/entity.h"
#include "runtime/math_entries.h"
#include "shell/image_vars.h"
#include "ships/ship.h"
#include "ships/ship_motion.h"
#include "ships/ship_setup.h"
#include "ships/ship_stores.h"
#include "terrain/terrain_contact.h"
#include "world/image_vars.h"

namespace {

// The cargo slots that weigh, each (tons x 2048) cut toward zero on top
// of the load so far.
uint32_t AddCargoLoad(const OriginalShip* ship, uint32_t load, bool onlyPositive) {
  for (uint32_t commodity = 0; commodity < kCommodityCount; ++commodity) {
    float amount = ship->cargoAmounts[commodity];
    if (commodity == kCommodityJewels || (onlyPositive && !(amount > 0.0f))) continue;
    double sum = static_cast<double>(amount) * kCargoUnitsPerTon + static_cast<int32_t>(load);
    load = static_cast<uint32_t>(OriginalFtolFromX87(sum));
  }
  return load;
}

uint32_t RosterUnits(const OriginalShip* ship) {
  uint32_t units = 0;
  FindOriginalRosterUnit(ship, [&](const OriginalUnit*) {
    ++units;
    return false;
  });
  return units;
}

}  // namespace

void CalculateOriginalUnitValuationTotal(OriginalShip* ship) {
  uint32_t crew = static_cast<uint32_t>(og_alias_g_crewUnitCostScalar);
  uint32_t load = AddCargoLoad(ship, 0, false);
  load += (ship->sailorCount + ship->marineCount + ship->gunnerCount) * crew;
  load += RosterUnits(ship) * crew;
  load += ship->cannonCount * static_cast<uint32_t>(og_alias_g_shipGunUnitCost);
  load += ship->smallArmsA * static_cast<uint32_t>(og_alias_g_marineGearUnitCost);
  load += ship->smallArmsB * static_cast<uint32_t>(og_alias_g_cargoField48cUnitCost);
  load += ship->smallArmsC * static_cast<uint32_t>(og_alias_g_cargoField490UnitCost);
  load += ship->boatCount * static_cast<uint32_t>(og_alias_g_rowboatUnitCost) + ship->shotUnits;
  ship->loadTotal = load;
}

void RefreshOriginalShipPresentationState(OriginalShip* ship) {
  CalculateOriginalShipConditionTier(ship);
  SelectOriginalShipVisualState(ship);
  // The motion points are laid out with the game assets' sine table; a
  // world without it (no assets loaded) keeps the geometry it has.
  if (g_sinCosineTable != nullptr) RefreshOriginalShipMotionGeometry(ship);
  UpdateOriginalEntityActionCountFlags(ship);
  RefreshOriginalEntityTerrainContact(&ship->header);
  ship->targetTable = nullptr;
  // The load is not reset: the assembler's cargo is not counted yet.
  ship->loadTotal = AddCargoLoad(ship, ship->loadTotal, true);
}

uint32_t RefreshOriginalShipQuantity498(OriginalShip* ship) {
  uint32_t sailors = ship->sailorCount;
  ApplyOriginalShipField498Loss(ship, sailors);
  return AddOriginalShipQuantity498(ship, sailors);
}

uint32_t RefreshOriginalShipQuantity49c(OriginalShip* ship) {
  if (ship->shipType >= kShipTypeRowingBoat) return ship->gunnerCount;
  uint32_t gunners = ship->gunnerCount, onSides = 0;
  for (const OriginalShipSideGroup& side : ship->sideGroups) onSides += side.gunners;
  ApplyOriginalShipField49cLoss(ship, gunners);
  AddOriginalShipQuantity49c(ship, gunners);
  // Mended: the loss first sets the count to the gunners on the sides, so
  // gunners set directly (a snapshot) left persons and the load untouched
  // there and were then counted a second time by the addition.
  ship->personCount -= gunners - onSides;
  ship->loadTotal -= (gunners - onSides) * static_cast<uint32_t>(og_alias_g_crewUnitCostScalar);
  return ship->gunnerCount;
}

uint32_t RefreshOriginalShipQuantity4dc(OriginalShip* ship) {
  if (ship->shipType >= kShipTypeRowingBoat) return ship->cannonCount;
  uint32_t cannons = ship->cannonCount;
  RemoveOriginalShipQuantity4dc(ship, cannons);
  return AddOriginalShipQuantity4dc(ship, cannons);
}
