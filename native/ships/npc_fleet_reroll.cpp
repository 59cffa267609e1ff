// The re-roll of an NPC fleet when it chooses a new route: gold, crews,
// cannons, small arms and shot, the town standing, whole masts and sides,
// and officers for a ship that has none.
#include "entity/entity.h"
#include "runtime/random.h"
#include "ships/npc_ships.h"
#include "ships/npc_trade.h"
#include "ships/ship.h"
#include "ships/ship_arms.h"
#include "ships/ship_fire.h"
#include "ships/ship_rearm.h"
#include "ships/ship_setup.h"
#include "terrain/terrain_contact.h"
#include "world/game_clock.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kGoldBase = 50;

// The gold bound by the fleet's size.
int32_t GoldBound(uint32_t fleetSize) {
  if (fleetSize <= 1) return 1000;
  if (fleetSize == 2) return 1200;
  if (fleetSize == 3) return 1500;
  return 1750;
}

uint32_t Cost(int32_t tuned) { return static_cast<uint32_t>(tuned); }

// The rolled count cut to what the hold takes, added when any is left.
void FitAndAdd(OriginalShip* ship, uint32_t rolled, uint32_t unitCost, uint32_t (*add)(OriginalShip*, uint32_t)) {
  uint32_t n = FitOriginalShipLoadCount(ship, rolled, unitCost);
  if (n > 0) add(ship, n);
}

void EmptyStores(OriginalShip* ship) {
  RemoveOriginalShipQuantity4dc(ship, ship->cannonCount);
  ApplyOriginalShipField498Loss(ship, ship->sailorCount);
  ApplyOriginalShipField49cLoss(ship, ship->gunnerCount);
  ApplyOriginalShipField4a0Loss(ship, ship->marineCount);
  ship->loadTotal -= ship->smallArmsA * Cost(og_alias_g_marineGearUnitCost) + ship->shotUnits;
  ship->smallArmsA = 0;
}

void RollStores(OriginalShip* ship) {
  uint32_t crew = Cost(og_alias_g_crewUnitCostScalar);
  FitAndAdd(ship, RollOriginalExtendedUnitStatOutcome(ship->shipTier, ship->shipType),
            Cost(og_alias_g_shipGunUnitCost), AddOriginalShipQuantity4dc);
  ship->shotUnits = 0;
  UpdateOriginalUnitCargoCapacityRates(ship);
  FitAndAdd(ship, RollOriginalUnitAttributeTierPrimary(ship), crew, AddOriginalShipQuantity498);
  FitAndAdd(ship, ship->cannonCount * RollOriginalUnitStatCategoryOutcome(ship->shipTier, ship->shipType), crew,
            AddOriginalShipQuantity49c);
  FitAndAdd(ship, RollOriginalUnitAttributeTierSecondary(ship), crew, AddOriginalShipQuantity4a0);
  uint32_t arms = FitOriginalShipLoadCount(ship, ship->marineCount, Cost(og_alias_g_marineGearUnitCost));
  ship->smallArmsA = arms;
  ship->loadTotal += arms * Cost(og_alias_g_marineGearUnitCost);
  // Kept: kinds B and C are cleared with their load left as it was.
  ship->smallArmsB = 0;
  ship->smallArmsC = 0;
}

// Officers while the number tried is below a fresh roll. Mended: the
// count was of officers made, so an exhausted unit pool spun for as long
// as the roll stayed above it; a failed creation now ends the loop.
void RollOfficers(OriginalShip* ship) {
  for (uint32_t tried = 0; tried < RollOriginalShipOutcomeTier(ship); ++tried)
    if (AddOriginalNpcShipOfficer(ship, ship->header.allegiance) == 0) return;
}

void RerollShip(OriginalShip* ship, uint32_t fleetSize) {
  AdvanceOriginalFleetCommodityOrderFulfillment(ship);
  ship->shipGold = static_cast<uint32_t>(kGoldBase + OriginalRand() % GoldBound(fleetSize));
  EmptyStores(ship);
  RollStores(ship);
  ship->townStanding = ship->townStandingAlt = QueryOriginalTownStatusTier(ship->homeTown);
  ResetOriginalShipSideVisualConditions(ship);
  ResetOriginalShipMarkerVisualConditions(ship);
  UpdateOriginalEntityActionCountFlags(ship);
  RefreshOriginalEntityTerrainContact(&ship->header);
  if (ship->officerCount == 0) RollOfficers(ship);
}

}  // namespace

void UpdateOriginalFleetShipCrewMarkers(OriginalShip* ship) {
  if (ship == nullptr) return;
  uint32_t fleetSize = OriginalFleetSizeOf(ship);
  OriginalShip* at = ship;
  for (uint32_t i = 0; i < fleetSize && at != nullptr; ++i, at = static_cast<OriginalShip*>(at->fleetNext))
    RerollShip(at, fleetSize);
}
