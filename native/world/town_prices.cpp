// A town's year applied from its yearly economy record, its wealth, and the
// daily step that moves its stocks and sets its prices.
#include <cmath>

#include "world/image_vars.h"
#include "world/town_cycle.h"
#include "world/town_records.h"

namespace {

const OriginalTownYearRecord* CurrentYearRecord(uint32_t town) {
  int32_t slot = OriginalTownYearSlot(town, g_currentDate.year);
  return slot < 0 ? nullptr : &g_townYearEconomyRecords[slot];
}

// Production damps as the stock fills; a negative stock is not damped.
double DampingOf(float stock) {
  if (stock <= g_priceDampingThreshold1) return g_priceDampFactorTier[0];
  if (stock <= g_priceDampingThreshold2) return g_priceDampFactorTier[1];
  if (stock <= g_priceDampingThreshold3) return g_priceDampFactorTier[2];
  if (stock <= g_priceDampThreshold800) return g_priceDampFactorTier[3];
  if (stock <= g_priceDampThreshold1000) return g_priceDampFactorTier[4];
  return g_priceDampFactorTier[5];
}

// Mended: a level of 0 made the price infinite, which the truncation to
// gold turned into goods for nothing; a level that is not positive or not
// finite keeps the base price.
float PriceOf(uint32_t commodity, float level) {
  float base = g_commodityBasePrices[commodity];
  if (!(level > 0.0f) || !std::isfinite(level)) return base;
  return static_cast<float>(static_cast<double>(base) / level);
}

}  // namespace

int RestoreOriginalTownCommodityRecord(uint32_t town) {
  OriginalTownRecord* record = FindOriginalTownRecord(town);
  const OriginalTownYearRecord* year = CurrentYearRecord(town);
  if (record == nullptr || year == nullptr) return 0;
  for (uint32_t c = 0; c < kCommodityCount; ++c) record->supplyLevel[c] = year->supplyLevel[c];
  record->population = static_cast<uint16_t>(year->populationA + year->populationB + year->populationC);
  const OriginalGovernorYearRecord& governor = g_governorRecords[OriginalTownYearSlot(town, g_currentDate.year)];
  if ((governor.traitFlags & 1) == 0) record->nation = year->nation;
  record->townIndex = static_cast<uint8_t>(town);
  return 1;
}

void ComputeOriginalTownCommodityDemandIndex(uint32_t town) {
  OriginalTownRecord* record = FindOriginalTownRecord(town);
  const OriginalTownYearRecord* year = CurrentYearRecord(town);
  if (record == nullptr || year == nullptr) return;
  // Kept: single-precision additions, in this order.
  float wealth = static_cast<float>(year->populationB * 100) + static_cast<float>(year->populationA * 60);
  record->wealth = wealth + static_cast<float>(year->populationC * 25);
}

void UpdateOriginalTownCommodityPrices(uint32_t town) {
  OriginalTownRecord* record = FindOriginalTownRecord(town);
  if (record == nullptr || record->population == 0) return;
  for (uint32_t c = 0; c < kCommodityCount; ++c) {
    float stock = record->stock[c], level = record->supplyLevel[c];
    double delta = (static_cast<double>(level) - 1.0) * g_commodityDailyRates[c] * record->population *
                   static_cast<double>(g_priceDeltaBaseRate);
    delta *= DampingOf(stock);
    record->stock[c] = static_cast<float>(stock + delta);
    record->price[c] = PriceOf(c, level);
  }
  SortOriginalCommodityIndexTable(town, record->commodityOrder);
}
