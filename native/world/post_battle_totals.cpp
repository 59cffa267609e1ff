#include <initializer_list>

#include "entity/entity.h"
#include "runtime/vector.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"
#include "world/post_battle_record.h"
#include "world/tuning_block.h"

namespace {


// The arms and crews by their unit costs, each product a 32-bit integer.
double ArmsAndPeopleWeight(const OriginalPostBattleRecord* r) {
  int32_t person = og_alias_g_crewUnitCostScalar;
  double sum = static_cast<int32_t>(r->muskets * og_alias_g_marineGearUnitCost);
  sum += static_cast<int32_t>(r->grenades * og_alias_g_cargoField490UnitCost);
  sum += static_cast<int32_t>(r->pistols * og_alias_g_cargoField48cUnitCost);
  sum += static_cast<int32_t>(r->cannons * og_alias_g_shipGunUnitCost);
  for (int32_t people : {r->officers, r->prisoners, r->passengers, r->sailors, r->marines, r->gunners})
    sum += static_cast<int32_t>(people * person);
  return sum;
}

}  // namespace

float* AccumulateOriginalPostBattleCommodityTotals(OriginalPostBattleRecord* record, const float* amounts) {
  for (uint32_t c = 0; c < kPostBattleCommodityCount; ++c) record->goods[c] += amounts[c];
  return record->goods + kPostBattleCommodityCount;
}

void ComputeOriginalFleetLoadWeightTotal(OriginalPostBattleRecord* record, const OriginalShip* ship) {
  if (record == nullptr || ship == nullptr) return;
  record->wordAc = 0;
  record->loadWeight = 0.0f;
  // Kept: the goods' running sum is rounded to single precision after each
  // commodity, the rest is added in double precision.
  float goods = 0.0f;
  for (uint32_t c = 0; c < kPostBattleCommodityCount; ++c) {
    if (c == kCommodityJewels) continue;
    goods = static_cast<float>(goods + static_cast<double>(record->goods[c]) * kCargoUnitsPerTon);
  }
  double total = goods + static_cast<double>(record->shot);
  total += ArmsAndPeopleWeight(record);
  record->loadWeight = static_cast<float>(total);
}

double ComputeOriginalPostBattleScore(const OriginalPostBattleRecord* record) {
  double sum = static_cast<double>(record->cannons) * og_alias_g_shipGunUnitCost;
  sum += record->shot;
  sum += static_cast<double>(record->muskets) * og_alias_g_marineGearUnitCost;
  sum += static_cast<double>(record->grenades) * og_alias_g_cargoField490UnitCost;
  sum += static_cast<double>(record->pistols) * og_alias_g_cargoField48cUnitCost;
  for (int32_t people : {record->sailors, record->gunners, record->marines, record->officers, record->prisoners,
                         record->passengers})
    sum += static_cast<double>(people) * og_alias_g_crewUnitCostScalar;
  sum += static_cast<double>(record->boats) * og_alias_g_rowboatUnitCost;
  for (uint32_t c = 0; c < kPostBattleCommodityCount; ++c)
    if (c != kCommodityJewels) sum += static_cast<double>(record->goods[c]) * kCargoUnitsPerTon;
  return sum;
}

double ComputeOriginalPostBattleRecordGrandTotal(const OriginalPostBattleRecord* record) {
  double sum = static_cast<double>(record->grenades) + record->shot;
  for (int32_t n : {record->cannons, record->muskets, record->pistols, record->marines, record->sailors,
                    record->gunners, record->officers, record->passengers, record->prisoners})
    sum += n;
  sum += static_cast<double>(record->gold) + record->boats;
  for (float amount : record->goods) sum += amount;
  sum += record->itemCount;
  int32_t held = QueryOriginalVectorElementCount(&record->participants);
  int32_t counted = record->officers + record->prisoners + record->passengers;
  if (record->participants.begin != 0 && held > counted) sum += held - counted;
  return sum;
}
