#include "screens/aftermath/career_continuation.h"

#include "entity/entity.h"
#include "frontend/starting_ship.h"
#include "runtime/random.h"
#include "screens/aftermath/image_vars.h"
#include "shell/image_vars.h"
#include "ships/fleet.h"
#include "ships/image_vars.h"
#include "ships/ship.h"
#include "world/fleet_gold.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"
#include "world/officer_names.h"
#include "world/post_battle_record.h"
#include "world/world_economy.h"

namespace {

constexpr uint32_t kLoyaltyShares = 20;
constexpr uint32_t kSharePortraitDraw = 50;
constexpr uint8_t kBoatWhole = 255;
constexpr uint32_t kShotUnitsPerTon = 2048;
constexpr int32_t kResumeProvisioningByLoyalty = 0;
constexpr int32_t kResumeProvisioningByShare = 10;
constexpr uint8_t kFood = 0, kRum = 1, kFruit = 5, kLivestock = 6;

// How a variant differs: the crew kept, the gold, the portrait draw, the
// plunder totals reset and the provisioning score.
struct ContinuationVariant {
  uint32_t (*keep)(uint32_t total);
  uint32_t (*gold)();
  uint8_t (*portrait)();
  bool resetsPlunder;
  int32_t provisioning;
};

uint32_t KeepByLoyalty(uint32_t total) {
  return OriginalCrewKeptByLoyalty(total, static_cast<uint32_t>(og_alias_g_loyaltyScore));
}
uint32_t KeepByShare(uint32_t total) { return OriginalCrewKeptByShare(total, g_plunderShareValue); }
uint32_t FixedGold() { return kResumeShipGold; }
uint32_t ShareGold() { return g_plunderShareValue; }

// Mended: the draw of 0 to 49 is kept (the later draws depend on it) but
// bounded by the portraits there are; none gives portrait 0.
uint8_t DrawSharePortrait() {
  uint32_t drawn = static_cast<uint32_t>(OriginalRand()) % kSharePortraitDraw;
  return static_cast<uint8_t>(g_officerPortraitCount == 0 ? 0 : drawn % g_officerPortraitCount);
}

const ContinuationVariant kByLoyalty = {KeepByLoyalty, FixedGold, PickOriginalOfficerPortrait, true,
                                        kResumeProvisioningByLoyalty};
const ContinuationVariant kByShare = {KeepByShare, ShareGold, DrawSharePortrait, false, kResumeProvisioningByShare};

struct KeptCrew {
  uint32_t sailors, gunners, marines;
};

KeptCrew KeepCrew(const ContinuationVariant& variant, uint32_t shipType) {
  OriginalShip* old = OriginalPrimaryShip();
  KeptCrew crew = {variant.keep(QueryOriginalFleetQuantity498Total(old)),
                   variant.keep(QueryOriginalFleetQuantity49cTotal(old)),
                   variant.keep(QueryOriginalFleetQuantity4a0Total(old))};
  uint32_t minimum = og_alias_g_shipConditionTierTable[shipType].crewTier1;
  if (crew.sailors < minimum) crew.sailors = minimum;
  if (variant.resetsPlunder) {
    if (crew.gunners < 1) crew.gunners = 1;
    if (crew.marines < 1) crew.marines = 1;
  }
  return crew;
}

void StockFlagship(OriginalShip* ship, const OriginalRetireShipClass& row, const KeptCrew& crew, uint32_t gold) {
  ship->shipGold = gold;
  ship->cargoAmounts[kFood] = static_cast<float>(row.food);
  ship->cargoAmounts[kRum] = 1.5f;
  ship->cargoAmounts[kFruit] = 1.0f;
  ship->cargoAmounts[kLivestock] = 1.0f;
  ship->shotUnits = 2 * row.shot;
  ship->smallArmsD = ship->shotUnits / kShotUnitsPerTon;
  AddOriginalShipQuantity4dc(ship, row.cannons);
  AddOriginalShipQuantity498(ship, crew.sailors);
  AddOriginalShipQuantity49c(ship, crew.gunners);
  AddOriginalShipQuantity4a0(ship, crew.marines);
}

bool HasPeople(int32_t town) {
  return town >= 0 && town < static_cast<int32_t>(kTownCount) && g_townRecords[town].population != 0;
}

void MoveToPort(OriginalShip* ship) {
  int32_t town = ChooseOriginalResumePort(og_alias_g_currentTownIndex);
  if (town >= 0 && town < static_cast<int32_t>(kTownCount)) {
    ship->header.x = static_cast<uint32_t>(g_townRecords[town].worldX);
    ship->header.y = static_cast<uint32_t>(g_townRecords[town].worldY);
  }
  og_alias_g_currentTownIndex = static_cast<int16_t>(town);
  ship->spawnTown = ship->destinationTown = static_cast<uint8_t>(town);
}

int32_t Continue(const ContinuationVariant& variant) {
  const OriginalRetireShipClass& row = g_retireShipClasses[OriginalRetireShipTier(og_alias_g_playerScoreTotal)];
  KeptCrew crew = KeepCrew(variant, row.shipType);
  ReleaseOriginalPlayerFleet();
  OriginalShip* ship = CreateOriginalShip(row.shipType, kAllegiancePlayer);
  SetOriginalPrimaryShip(ship);
  if (ship == nullptr) return 0;
  if (ship->boatCount == 0)
    if (OriginalShipLinkedRecord* boat = CreateOriginalShipLinkedRecord(ship)) boat->condition = kBoatWhole;
  for (uint32_t i = 0; i < kStartingOfficers; ++i) AddOriginalNewOfficer(ship, variant.portrait);
  SelectOriginalShipRosterFlag1ByAttributes(ship);
  if (variant.resetsPlunder) ResetOriginalFleetPlunderTotals();
  StockFlagship(ship, row, crew, variant.gold());
  og_alias_g_fleetMoraleLevel = kResumeMorale;
  og_alias_g_playerGoldBalance = variant.provisioning;
  BerthOriginalNewFlagship(ship);
  MoveToPort(ship);
  OriginalFunction004204a0(&og_pack_g_dockBattleRecord.record, 0);
  UpdateOriginalLoyaltyScore();
  ComputeOriginalFleetPlunderTotal();
  ForEachFleetShipFrom(ship, FitOriginalResumedShipLoad);
  return 1;
}

}  // namespace

// Ship type, cannons, half the shot units, food; by fame / 1000.
OriginalRetireShipClass g_retireShipClasses[kRetireShipTierCount] = {
    {5, 2, 1000, 3},  {5, 2, 1000, 4},  {5, 4, 2000, 5},  {5, 4, 2000, 6},  {5, 6, 3000, 7},
    {4, 4, 2000, 3},  {4, 5, 2000, 4},  {4, 6, 3000, 5},  {4, 7, 4000, 6},  {4, 8, 4000, 7},
    {3, 6, 3000, 3},  {3, 8, 4000, 4},  {3, 10, 5000, 5}, {3, 12, 6000, 6}, {3, 12, 6000, 7},
    {1, 6, 3000, 3},  {1, 8, 4000, 4},  {1, 10, 5000, 5}, {1, 12, 6000, 6}, {1, 12, 6000, 7},
    {0, 6, 3000, 3},  {0, 8, 4000, 4},  {0, 10, 5000, 5}, {0, 12, 6000, 6}, {0, 12, 6000, 7},
};

uint32_t OriginalRetireShipTier(uint32_t fame) {
  return fame < kRetireShipTierCount * kRetireFamePerTier ? fame / kRetireFamePerTier : kRetireShipTierCount - 1;
}

uint32_t OriginalCrewKeptByLoyalty(uint32_t total, uint32_t loyalty) {
  uint32_t shares = loyalty < kLoyaltyShares ? loyalty : kLoyaltyShares;
  return total * shares / kLoyaltyShares;
}

uint32_t OriginalCrewKeptByShare(uint32_t total, uint32_t share) {
  uint32_t percent = (share / 100 + 5) * 5;
  if (percent > 100) percent = 100;
  return total * percent / 100;
}

int32_t ContinueOriginalEndgame00429670(const uint8_t*) { return Continue(kByLoyalty); }
int32_t ContinueOriginalEndgame00429d40(const uint8_t*) { return Continue(kByShare); }

// Mended: the game drew again for as long as the town had no people (for
// ever when no town has) and read the records of a beach or negative
// town. The draws are bounded, then the towns are scanned, and a beach or
// negative index never reads a record.
int32_t ChooseOriginalResumePort(int32_t current) {
  constexpr uint32_t kDrawnTowns = 79, kDrawLimit = 1000;
  if (HasPeople(current)) return current;
  for (uint32_t i = 0; i < kDrawLimit; ++i) {
    int32_t town = static_cast<int32_t>(static_cast<uint32_t>(OriginalRand()) % kDrawnTowns);
    if (HasPeople(town)) return town;
  }
  for (int32_t town = 0; town < static_cast<int32_t>(kTownCount); ++town)
    if (HasPeople(town)) return town;
  return current;
}
