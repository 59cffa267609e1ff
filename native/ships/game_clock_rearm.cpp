// The monthly re-arming of the ships towns station at their own nodes:
// stripped, then cannons, crews and small arms rolled again and fitted into
// the hold.
#include "ships/image_vars.h"
#include "ships/npc_ships.h"
#include "ships/ship.h"
#include "ships/ship_fire.h"
#include "ships/ship_rearm.h"
#include "ships/ship_stores.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kShipTypesWithCapacity = 6;

double LoadCapacity(const OriginalShip* ship) {
  if (ship->shipType >= kShipTypesWithCapacity) return 0.0;
  return static_cast<double>(g_shipClassCapacity[ship->shipType]) * 2048.0;
}

uint32_t UnitCost(int32_t tuningValue) { return static_cast<uint32_t>(tuningValue); }

constexpr RearmSteps kGameRearmSteps = {RollOriginalExtendedUnitStatOutcome,  RollOriginalUnitAttributeTierPrimary,
                                        RollOriginalUnitStatCategoryOutcome,  RollOriginalUnitAttributeTierSecondary,
                                        UpdateOriginalUnitCargoCapacityRates, ResetOriginalShipMarkerVisualConditions,
                                        ResetOriginalShipSideVisualConditions};
const RearmSteps* g_rearmSteps = &kGameRearmSteps;

}  // namespace

uint32_t FitOriginalShipLoadCount(const OriginalShip* ship, uint32_t count, uint32_t unitCost) {
  double capacity = LoadCapacity(ship);
  uint32_t trial = ship->loadTotal + count * unitCost;
  while (static_cast<double>(trial) > capacity && count != 0) --count, trial -= unitCost;
  return count;
}

void SetOriginalRearmStepsForTest(const RearmSteps* steps) {
  g_rearmSteps = steps != nullptr ? steps : &kGameRearmSteps;
}

void RearmOriginalTownStationedShip(OriginalShip* ship) {
  const RearmSteps& steps = *g_rearmSteps;
  steps.resetMasts(ship);
  steps.resetSides(ship);
  RemoveOriginalShipQuantity4dc(ship, ship->cannonCount);
  ApplyOriginalShipField498Loss(ship, ship->sailorCount);
  ApplyOriginalShipField49cLoss(ship, ship->gunnerCount);
  ApplyOriginalShipField4a0Loss(ship, ship->marineCount);
  // Kept: small arms and shot are cleared without lowering the load.
  ship->smallArmsA = 0;
  uint32_t crewCost = UnitCost(og_alias_g_crewUnitCostScalar);
  uint32_t cannons = steps.rollCannons(ship->shipTier, ship->shipType);
  AddOriginalShipQuantity4dc(ship, FitOriginalShipLoadCount(ship, cannons, UnitCost(og_alias_g_shipGunUnitCost)));
  AddOriginalShipQuantity498(ship, FitOriginalShipLoadCount(ship, steps.rollSailors(ship), crewCost));
  uint32_t gunners = steps.rollGunnersPerCannon(ship->shipTier, ship->shipType) * ship->cannonCount;
  AddOriginalShipQuantity49c(ship, FitOriginalShipLoadCount(ship, gunners, crewCost));
  AddOriginalShipQuantity4a0(ship, FitOriginalShipLoadCount(ship, steps.rollMarines(ship), crewCost));
  ship->smallArmsA = FitOriginalShipLoadCount(ship, ship->marineCount, UnitCost(og_alias_g_marineGearUnitCost));
  ship->shotUnits = 0;
  steps.loadShot(ship);
}
