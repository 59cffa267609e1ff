// The four assemblies of an NPC ship for a town: cargo ship, merchant and
// warship (one recipe, loads fitted to the hold) and the guard ship at the
// town's navigation node (nothing fitted).
#include "entity/entity.h"
#include "runtime/random.h"
#include "ships/image_vars.h"
#include "ships/npc_ships.h"
#include "ships/ship.h"
#include "ships/ship_rearm.h"
#include "ships/ship_setup.h"
#include "terrain/terrain_contact.h"
#include "world/game_clock.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr uint8_t kNationPirate = 6;
constexpr uint8_t kNationLocal = 7;
constexpr uint32_t kViewSailingAndBattle = 6;
constexpr uint32_t kMissionShip = 0x100;
constexpr uint32_t kStopActionFlags = 8;
constexpr uint32_t kAppendBelowCurrent = 0xffffffff;
constexpr int32_t kStopActionKind = 22;
constexpr uint8_t kRoleStationed = 1;
constexpr uint8_t kFood = 0;

// The ship of the rolled type for the town's nation (pirates sail as
// locals), or null.
OriginalShip* CreateForTown(const OriginalTownRecord* town, uint8_t kind) {
  uint8_t nation = town->nation == kNationPirate ? kNationLocal : town->nation;
  return CreateOriginalShip(RollOriginalWeightedShipClass(kind), nation);
}

void PlaceAt(OriginalShip* ship, int32_t x, int32_t y) {
  ship->header.x = static_cast<uint32_t>(x);
  ship->header.y = static_cast<uint32_t>(y);
}

// Mended: without navigation nodes, or past their count, the ship takes the
// town's position.
void PlaceAtNode(OriginalShip* ship, const OriginalTownRecord* town, uint32_t node) {
  const OriginalNavigationNode* at = OriginalWorldNode(node);
  if (at != nullptr) ship->header.x = at->x, ship->header.y = at->y;
  else PlaceAt(ship, town->worldX, town->worldY);
}

void SetTierAndResetVisuals(OriginalShip* ship) {
  uint8_t tier = QueryOriginalTownStatusTier(ship->homeTown);
  ship->townStandingAlt = ship->townStanding = tier;
  ship->relationBytes[0] = 0;
  ResetOriginalShipSideVisualConditions(ship);
  ResetOriginalShipMarkerVisualConditions(ship);
  UpdateOriginalEntityActionCountFlags(ship);
  RefreshOriginalEntityTerrainContact(&ship->header);
}

void AddStop(OriginalShip* ship) {
  AddOriginalShipCallbackAction(ship, kStopActionFlags, kAppendBelowCurrent, RunOriginalShipAction004c4c70,
                                kStopActionKind);
}

uint32_t Cost(int32_t tuningCost) { return static_cast<uint32_t>(tuningCost); }

// Crews, guns and small arms fitted to the hold, then the officers.
void ArmFitted(OriginalShip* ship, uint8_t kind) {
  uint32_t crew = Cost(og_alias_g_crewUnitCostScalar);
  uint32_t cannons = RollOriginalExtendedUnitStatOutcome(kind, ship->shipType);
  AddOriginalShipQuantity4dc(ship, FitOriginalShipLoadCount(ship, cannons, Cost(og_alias_g_shipGunUnitCost)));
  AddOriginalShipQuantity498(ship, FitOriginalShipLoadCount(ship, RollOriginalUnitAttributeTierPrimary(ship), crew));
  uint32_t gunners = RollOriginalUnitStatCategoryOutcome(kind, ship->shipType) * ship->cannonCount;
  AddOriginalShipQuantity49c(ship, FitOriginalShipLoadCount(ship, gunners, crew));
  AddOriginalShipQuantity4a0(ship, FitOriginalShipLoadCount(ship, RollOriginalUnitAttributeTierSecondary(ship), crew));
  ship->smallArmsA = 0;
  uint32_t muskets = FitOriginalShipLoadCount(ship, ship->marineCount, Cost(og_alias_g_marineGearUnitCost));
  if (muskets != 0) {
    ship->smallArmsA = muskets;
    ship->loadTotal += muskets * Cost(og_alias_g_marineGearUnitCost);
  }
  ship->smallArmsB = 0;
  ship->smallArmsC = 0;
  SetTierAndResetVisuals(ship);
  uint32_t officers = FitOriginalShipLoadCount(ship, RollOriginalShipOutcomeTier(ship), crew);
  for (uint32_t i = 0; i < officers; ++i) AddOriginalNpcShipOfficer(ship, ship->header.allegiance);
}

// The cargo ship, merchant and warship recipe.
OriginalShip* AssembleTraderOrWarship(uint32_t town, uint8_t kind) {
  const OriginalTownRecord* record = FindOriginalTownRecord(town);
  if (record == nullptr) return nullptr;
  OriginalShip* ship = CreateForTown(record, kind);
  if (ship == nullptr) return nullptr;
  if (kind == kRollCargo && town >= kCaribbeanTownCount) PlaceAtNode(ship, record, 0);
  else PlaceAt(ship, record->worldX, record->worldY);
  MarkOriginalNpcShip(ship, kind, 0, town, kMissionShip);
  ship->shipGold = static_cast<uint32_t>(OriginalRand()) % 1000 + 50;
  ship->routeTradeWord = static_cast<float>(QueryOriginalShipClassTierCapacity(kind, ship->shipType));
  ship->portDays = 0;
  SelectOriginalShipVisualState(ship);
  ArmFitted(ship, kind);
  if (kind == kRollCargo) {
    UpdateOriginalUnitCargoCapacityRates(ship);
    AddStop(ship);
  } else {
    AddStop(ship);
    UpdateOriginalUnitCargoCapacityRates(ship);
  }
  SelectOriginalShipRosterFlag1ByAttributes(ship);
  RefreshOriginalShipPresentationState(ship);
  return ship;
}

}  // namespace

void MarkOriginalNpcShip(OriginalShip* ship, uint8_t kind, uint8_t role, uint32_t town, uint32_t flags) {
  ship->header.viewMask = kViewSailingAndBattle;
  ship->header.flags |= flags;
  SetOriginalFleetFlag400(ship);
  ship->header.updateCallback = reinterpret_cast<void*>(&UpdateOriginalShipVisualState);
  ship->shipTier = kind;
  ship->speedPenalty = 0;
  ship->speedLoss = 0;
  ship->mastCondition = 0xff;
  ship->fleetRole = role;
  ship->homeTown = ship->spawnTown = ship->destinationTown = static_cast<uint8_t>(town);
}

OriginalShip* AssembleOriginalBudgetedShip(uint32_t town) { return AssembleTraderOrWarship(town, kRollCargo); }
OriginalShip* SpawnOriginalCappedTownShip(uint32_t town) { return AssembleTraderOrWarship(town, kRollMerchant); }
OriginalShip* SpawnOriginalBudgetedTownShip(uint32_t town) { return AssembleTraderOrWarship(town, kRollWarship); }

OriginalShip* SpawnOriginalShipAtTownNode(uint32_t town) {
  const OriginalTownRecord* record = FindOriginalTownRecord(town);
  if (record == nullptr) return nullptr;
  OriginalShip* ship = CreateForTown(record, kRollGuard);
  if (ship == nullptr) return nullptr;
  PlaceAtNode(ship, record, record->worldNode);
  MarkOriginalNpcShip(ship, kRollGuard, kRoleStationed, town, kMissionShip | kEntityNew);
  ship->shipGold = static_cast<uint32_t>(OriginalRand()) % 1000 + 50;
  SelectOriginalShipVisualState(ship);
  AddOriginalShipQuantity4dc(ship, RollOriginalExtendedUnitStatOutcome(kRollGuard, ship->shipType));
  AddOriginalShipQuantity498(ship, RollOriginalUnitAttributeTierPrimary(ship));
  AddOriginalShipQuantity49c(ship, RollOriginalUnitStatCategoryOutcome(kRollGuard, ship->shipType) * ship->cannonCount);
  AddOriginalShipQuantity4a0(ship, RollOriginalUnitAttributeTierSecondary(ship));
  uint32_t marines = ship->marineCount;
  ship->smallArmsA = ship->smallArmsB = ship->smallArmsC = marines;
  ship->loadTotal += marines * Cost(og_alias_g_marineGearUnitCost) + marines * Cost(og_alias_g_cargoField48cUnitCost) +
                     marines * Cost(og_alias_g_cargoField490UnitCost);
  ship->routeDwell = 0;
  SetTierAndResetVisuals(ship);
  if (AddOriginalNpcShipOfficer(ship, ship->header.allegiance)) SelectOriginalShipRosterFlag1ByAttributes(ship);
  UpdateOriginalUnitCargoCapacityRates(ship);
  ship->cargoAmounts[kFood] = 1.0f;
  RefreshOriginalShipPresentationState(ship);
  return ship;
}
