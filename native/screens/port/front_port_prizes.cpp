// What a letter of marque starts from: no ship of the fleet marked as a
// prize, and the nation's totals of what the fleet and the dock hold.
#include "entity/entity.h"
#include "runtime/math_entries.h"
#include "screens/port/image_vars.h"
#include "screens/sea/image_vars.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kTotalNations = 5;
constexpr uint32_t kGoods = 14;

uint32_t Whole(double amount) { return amount > 0.0 ? static_cast<uint32_t>(OriginalFtolFromX87(amount)) : 0; }

}  // namespace

void ClearOriginalFleetPrizeShipFlag() {
  ForEachPlayerFleetShip([](OriginalShip* ship) { ship->header.flags &= ~kShipPrize; });
}

void SnapshotOriginalFleetQuantityTotalsByNation() {
  if (g_prizeSettlementGate != 0) return;
  const OriginalTownRecord* town = CurrentOriginalGovernorTown();
  // Only the five nations keep totals.
  if (town == nullptr || town->nation >= kTotalNations) return;
  uint32_t n = town->nation;
  const OriginalPostBattleRecord& dock = og_alias_g_dockBattleRecord;
  double goods[kGoods];
  for (uint32_t c = 0; c < kGoods; ++c) goods[c] = dock.goods[c];
  double shot = dock.shot;
  uint64_t cannons = static_cast<uint32_t>(dock.cannons), muskets = static_cast<uint32_t>(dock.muskets);
  uint64_t pistols = static_cast<uint32_t>(dock.pistols), grenades = static_cast<uint32_t>(dock.grenades);
  uint64_t pesos = dock.gold;
  ForEachPlayerFleetShip([&](OriginalShip* ship) {
    for (uint32_t c = 0; c < kGoods; ++c) goods[c] += ship->cargoAmounts[c];
    cannons += ship->cannonCount, muskets += ship->smallArmsA, pistols += ship->smallArmsB;
    grenades += ship->smallArmsC, pesos += ship->shipGold;
    shot += ship->shotUnits / 2048.0;
  });
  for (uint32_t c = 0; c < kGoods; ++c) og_alias_g_nationGoodsQuantities[n * kGoods + c] = Whole(goods[c]);
  og_alias_g_nationField4dcTotals[n] = static_cast<uint32_t>(cannons);
  og_alias_g_nationMusketTotals[n] = static_cast<uint32_t>(muskets);
  og_alias_g_nationPistolTotals[n] = static_cast<uint32_t>(pistols);
  og_alias_g_nationGrenadeTotals[n] = static_cast<uint32_t>(grenades);
  og_alias_g_nationAmmunitionTotals[n] = Whole(shot);
  og_alias_g_nationHoardTotals[n] = static_cast<uint32_t>(pesos);
}
