#include "world/world_economy.h"

#include <cstring>

#include "runtime/random.h"
#include "world/image_vars.h"
#include "world/town_cycle.h"
#include "world/town_records.h"

namespace {

constexpr uint8_t kTownFlagReset = 0x04;
constexpr uint8_t kUnknownTier = 0xfe;
constexpr uint8_t kLocalNation = 7;
constexpr uint32_t kBasePriceOffset = 0x6b8;
constexpr uint32_t kAnnualRateOffset = 0x6d4;

float TuningShort(uint32_t offset) {
  int16_t value;
  memcpy(&value, reinterpret_cast<const uint8_t*>(&og_block_g_reloadTimingBase) + offset, 2);
  return static_cast<float>(value);
}

void ResetTownKnowledge(OriginalTownRecord* town) {
  memset(town->stock, 0, sizeof town->stock);
  memset(town->supplyLevel, 0, sizeof town->supplyLevel);
  town->townFlags |= kTownFlagReset;
  town->awareness = 0;
  town->nextPopulationBand = town->reinforcementCounter = 0;
  town->titleDeedsGranted = 0;
  town->governorFavour = 0.0f;
  town->tradeArrivals = 0;
  town->knownNation = kLocalNation;
  town->knownExport = town->knownImport = town->knownSizeTier = kUnknownTier;
  town->knownGoldTier = town->knownStatusTier = town->knownGarrisonLevel = kUnknownTier;
}

void ResetTown(uint32_t index, int16_t startYear) {
  OriginalTownRecord* town = &g_townRecords[index];
  ResetTownKnowledge(town);
  RestoreOriginalTownCommodityRecord(index);
  SortOriginalCommodityIndexTable(index, town->commodityOrder);
  memset(town->lastVisitDate, 0, sizeof town->lastVisitDate);
  town->marineCap = town->availableMarines;
  town->sailorCap = town->availableSailors;
  town->gunnerCap = town->availableGunners;
  town->recruitCountCap = town->recruitCount;
  town->scheduleYear = static_cast<uint16_t>(startYear);
  town->scheduleWeekday = static_cast<uint8_t>(OriginalRand() % 8);
  town->scheduleMonth = static_cast<uint8_t>(OriginalRand() % 13);
  town->typeFleetsSpawned = town->pendingGuardFleets = 0;
  town->damageRecordCount = town->shipSpawnLocked = 0;
}

void FillCommodityTables() {
  for (uint32_t c = 0; c < kCommodityCount; ++c) {
    g_commodityAnnualRates[c] = TuningShort(kAnnualRateOffset + 2 * c);
    g_commodityBasePrices[c] = TuningShort(kBasePriceOffset + 2 * c);
    g_commodityDailyRates[c] =
        static_cast<float>(static_cast<double>(g_commodityAnnualRates[c]) * g_annualToDailyRateScale);
  }
}

}  // namespace

int32_t InitializeOriginalWorldEconomyState() {
  memset(g_econInitZeroedDwordsA, 0, sizeof g_econInitZeroedDwordsA);
  memset(g_econInitZeroedDwordsB, 0, sizeof g_econInitZeroedDwordsB);
  for (uint32_t town = 0; town < kTownCount; ++town) ResetTown(town, g_currentDate.year);
  FillCommodityTables();
  return 1;
}
