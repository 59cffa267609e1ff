#include "world/town_stock.h"

#include "runtime/random.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kStockValues = 13;  // eight yard kinds, then the five arms

// Most of each stock a town of the band keeps, by population up to 499,
// 999, 1,499, 1,999 and above. Columns: yard kinds 0-7, cannons, muskets,
// pistols, grenades, ammunition.
constexpr uint16_t kStockRates[5][kStockValues] = {
    {1, 1, 0, 0, 0, 0, 0, 0, 4, 10, 10, 5, 20},    {2, 1, 1, 0, 0, 0, 0, 0, 8, 20, 20, 10, 40},
    {2, 2, 1, 1, 0, 0, 0, 0, 12, 30, 30, 15, 60},  {3, 2, 2, 1, 1, 0, 0, 0, 16, 40, 40, 20, 80},
    {3, 3, 2, 2, 1, 1, 0, 0, 24, 60, 60, 30, 120},
};

uint32_t PopulationBand(uint16_t population) {
  if (population <= 499) return 0;
  if (population <= 999) return 1;
  if (population <= 1499) return 2;
  if (population <= 1999) return 3;
  return 4;
}

// 0 to the rate; one draw for every value, so the draws keep their order.
uint16_t Draw(uint16_t rate) { return static_cast<uint16_t>(static_cast<uint32_t>(OriginalRand()) % (rate + 1u)); }

}  // namespace

void GenerateOriginalTownCommodityStock(uint32_t town) {
  OriginalTownRecord* record = FindOriginalTownRecord(town);
  if (record == nullptr) return;
  const uint16_t* rates = kStockRates[PopulationBand(record->population)];
  for (uint32_t kind = 0; kind < 8; ++kind) record->yardStock[kind] = Draw(rates[kind]);
  record->cannonStock = Draw(rates[8]);
  record->musketStock = Draw(rates[9]);
  record->pistolStock = Draw(rates[10]);
  record->grenadeStock = Draw(rates[11]);
  uint16_t ammunition = Draw(rates[12]);
  record->ammunitionStock = ammunition < 1 ? 1 : ammunition;
}
