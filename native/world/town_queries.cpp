// The tiers, deficits and stock order of a town. Mended: an index outside
// 0-84 (a saved ship's home-town byte, a beach site) answers "no town"
// instead of reading past the table.
#include <cstring>

#include "runtime/qsort.h"
#include "world/image_vars.h"
#include "world/town_records.h"

uint8_t QueryOriginalTownStatusTier(uint32_t town) {
  const OriginalTownRecord* record = FindOriginalTownRecord(town);
  if (record == nullptr) return kNoTown;
  // Kept: the sum wraps as a signed byte before the clamp (127 + 1 gives 0).
  int8_t sum = static_cast<int8_t>(static_cast<uint8_t>(record->governorStanding + record->standingAdjustment));
  return static_cast<uint8_t>(sum < 0 ? 0 : sum > 5 ? 5 : sum);
}

uint8_t RemapOriginalTownStatusTier(uint32_t town) {
  static const uint8_t kDisplayCodes[6] = {2, 2, 0, 0, 1, 1};
  uint8_t tier = QueryOriginalTownStatusTier(town);
  return tier == kNoTown ? kNoTown : kDisplayCodes[tier];
}

int32_t QueryOriginalTownTradeTier(uint32_t town) {
  const OriginalTownRecord* record = FindOriginalTownRecord(town);
  if (record == nullptr || record->population == 0) return kNoTownTier;
  return record->population <= 500 ? 2 : record->population <= 1000 ? 1 : 0;
}

// Wealth strictly between the bands (10,000.5) and below 1 have no tier.
int32_t QueryOriginalTownGoldTier(uint32_t town) {
  const OriginalTownRecord* record = FindOriginalTownRecord(town);
  if (record == nullptr) return kNoTownTier;
  float wealth = record->wealth;
  if (wealth >= 1.0f && wealth <= g_govWealthCutoff10k) return 0;
  if (wealth >= g_townGrowthMidTierFloor && wealth <= g_govWealthCutoff30k) return 1;
  if (wealth >= 30001.0f) return 2;
  return kNoTownTier;
}

uint8_t QueryOriginalTownWealthTier(uint32_t town) {
  static const float kCeilings[5] = {1000.0f, 4000.0f, 8000.0f, 12000.0f, 16000.0f};
  const OriginalTownRecord* record = FindOriginalTownRecord(town);
  if (record == nullptr || record->population == 0) return kNoTown;
  uint8_t tier = 0;
  while (tier < 5 && !(record->wealth <= kCeilings[tier])) ++tier;
  return tier;
}

int32_t QueryOriginalTownCommodityDeficit(uint32_t town, uint32_t commodity) {
  const OriginalTownRecord* record = FindOriginalTownRecord(town);
  if (record == nullptr || commodity >= kCommodityCount) return 0;
  return record->population != 0 && record->stock[commodity] < 0.0f ? 1 : 0;
}

void ReduceOriginalTownCommodityStock(uint32_t commodity, float amount, uint32_t town) {
  OriginalTownRecord* record = FindOriginalTownRecord(town);
  if (record == nullptr || commodity >= kCommodityCount || amount == 0.0f) return;
  record->stock[commodity] -= amount;
  SortOriginalCommodityIndexTable(town, record->commodityOrder);
}

int32_t CompareOriginalTownCommodityPriceForSort(const void* a, const void* b) {
  const float* stock = g_townRecords[g_priceSortTownIndex].stock;
  float first = stock[*static_cast<const uint8_t*>(a)];
  float second = stock[*static_cast<const uint8_t*>(b)];
  if (first > second) return -1;
  return first == second ? 0 : 1;
}

// An unknown town leaves the order 0-13: it has no stocks to sort by.
namespace {

// The last stock order sorted and the stocks it was sorted from. The sort
// starts from 0-13 every time, so its result depends on the stocks alone: an
// order that already is the result for the same stocks stays as it is.
struct StockOrderMemo {
  float stock[kCommodityCount];
  uint8_t order[kCommodityCount];
  int valid;
};
StockOrderMemo lastStockOrder;

}  // namespace

void SortOriginalCommodityIndexTable(uint32_t town, uint8_t* order) {
  if (town < kTownCount) {
    const float* stock = g_townRecords[town].stock;
    g_priceSortTownIndex = town;
    if (lastStockOrder.valid && memcmp(lastStockOrder.stock, stock, sizeof lastStockOrder.stock) == 0 &&
        memcmp(lastStockOrder.order, order, sizeof lastStockOrder.order) == 0)
      return;
  }
  for (uint8_t c = 0; c < kCommodityCount; ++c) order[c] = c;
  if (town >= kTownCount) return;
  OriginalQSort(order, kCommodityCount, 1, CompareOriginalTownCommodityPriceForSort);
  memcpy(lastStockOrder.stock, g_townRecords[town].stock, sizeof lastStockOrder.stock);
  memcpy(lastStockOrder.order, order, sizeof lastStockOrder.order);
  lastStockOrder.valid = 1;
}
