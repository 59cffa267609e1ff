#include "world/world_economy.h"

#include <cstring>

#include "runtime/file_fault.h"
#include "runtime/format.h"
#include "world/economy_tables.h"
#include "world/image_vars.h"
#include "world/missions.h"
#include "world/npc_ship_tables.h"
#include "world/town_cycle.h"
#include "world/town_records.h"
#include "world/town_routes.h"
#include "world/town_snapshot.h"

namespace {

constexpr uint32_t kRationCount = 4;

// Up to and including the first newline, or to the end of the file.
void SkipHeaderLine(File32Shell* file) {
  char c = 0;
  while (OriginalFread(&c, 1, 1, file) == 1)
    if (c == '\n') return;
}

constexpr uint8_t kTownFlagReset = 0x04;
constexpr uint8_t kUnknownTier = 0xfe;
constexpr uint32_t kBasePriceOffset = 0x6b8;
constexpr uint32_t kAnnualRateOffset = 0x6d4;

float TuningShort(uint32_t offset) {
  int16_t value;
  memcpy(&value, reinterpret_cast<const uint8_t*>(&og_block_g_reloadTimingBase) + offset, 2);
  return static_cast<float>(value);
}

void FillCommodityTables() {
  for (uint32_t c = 0; c < kCommodityCount; ++c) {
    g_commodityAnnualRates[c] = TuningShort(kAnnualRateOffset + 2 * c);
    g_commodityBasePrices[c] = TuningShort(kBasePriceOffset + 2 * c);
    g_commodityDailyRates[c] =
        static_cast<float>(static_cast<double>(g_commodityAnnualRates[c]) * g_annualToDailyRateScale);
  }
}

using TableLoader = void (*)(const char* path);

struct NpcTable {
  const char* name;
  TableLoader load;
};

// The NPC ship tables in the order they are read (the warship marines twice).
constexpr NpcTable kNpcTables[] = {
    {"TypeGuard", LoadOriginalGuardClassWeightTable},
    {"TypeTrade", LoadOriginalTypeTradeTable},
    {"TypeCargo_Cannons", LoadOriginalCargoCannonCountTable},
    {"TypeCargo_NumGunners", LoadOriginalCargoGunnerCountTable},
    {"TypeCargo_NumSailors", LoadOriginalCargoSailorCountTable},
    {"TypeWarship_NumMarines", LoadOriginalWarshipMarineCountTable},
    {"TypeCargo_NumOfficers", LoadOriginalCargoOfficerCountTable},
    {"TypeCargo_OfficerSkills", LoadOriginalCargoOfficerSkillTable},
    {"TypeMerchant_Cannons", LoadOriginalMerchantCannonRankTable},
    {"TypeMerchant_NumGunners", LoadOriginalMerchantGunnerRankTable},
    {"TypeMerchant_NumSailors", LoadOriginalMerchantSailorCountTable},
    {"TypeMerchant_NumMarines", LoadOriginalMerchantMarineCountTable},
    {"TypeMerchant_NumOfficers", LoadOriginalMerchantOfficerCountTable},
    {"TypeMerchant_OfficerSkills", LoadOriginalMerchantOfficerSkillTable},
    {"TypeWarship_Cannons", LoadOriginalWarshipCannonTable},
    {"TypeWarship_NumGunners", LoadOriginalWarshipGunnerTable},
    {"TypeWarship_NumSailors", LoadOriginalWarshipSailorTable},
    {"TypeWarship_NumMarines", ReadOriginalWarshipMarineTable},
    {"TypeWarship_NumOfficers", LoadOriginalWarshipOfficerTable},
    {"TypeWarship_OfficerSkills", ReadOriginalWarshipOfficerSkillWeights},
    {"TypeGuard_Cannons", ReadOriginalGuardCannonClassWeights},
    {"TypeGuard_NumGunners", LoadOriginalGuardGunnerCountTable},
    {"TypeGuard_NumSailors", LoadOriginalGuardSailorCountTable},
    {"TypeGuard_NumMarines", LoadOriginalGuardMarineCountTable},
    {"TypeGuard_NumOfficers", LoadOriginalGuardOfficerCountTable},
};

void NpcTablePath(char* path, size_t size, const char* name) {
  OriginalSnprintf(path, size, "%s%s.txt", kNpcTableFolder, name);
}

void LoadNpcTables() {
  char path[96];
  for (const NpcTable& table : kNpcTables) {
    NpcTablePath(path, sizeof path, table.name);
    table.load(path);
  }
  for (uint32_t row = 0; row < kFleetTypes; ++row) {
    OriginalSnprintf(path, sizeof path, "%sType%d.txt", kNpcTableFolder, static_cast<int>(row + 1));
    LoadOriginalShipTypeStatRow(path, row);
  }
  for (uint32_t row = 0; row < kGuardFleetTypes; ++row) {
    OriginalSnprintf(path, sizeof path, "%sGuardType%d.txt", kNpcTableFolder, static_cast<int>(row + 1));
    ReadOriginalGuardShipTypeStatRow(path, row);
  }
  NpcTablePath(path, sizeof path, "ShipGen");
  LoadOriginalShipGenerationTable(path);
  NpcTablePath(path, sizeof path, "GuardShipGen");
  ReadOriginalGuardShipGenerationTable(path);
}

}  // namespace

void LoadOriginalEconomyDataTables() {
  InitializeOriginalEconomyRelationTable(kRelationFilePath, g_currentDate.year);
  LoadOriginalTownDockingNodeTable(kDockingNodeFilePath);
  FillCommodityTables();
  LoadOriginalMissionTownList();
  LoadOriginalProvisionRateTable(kProvisionRatesPath);
  LoadNpcTables();
}

void ReloadOriginalOrientationTable() {
  memset(g_townOrientationTable, 0, sizeof g_townOrientationTable);
  LoadOriginalOrientationTable(kOrientationFilePath);
}

void ResetOriginalTownKnowledge(OriginalTownRecord* town) {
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

int32_t RestoreOriginalEconomyStateTables() {
  LoadOriginalEconomyDataTables();
  ReloadOriginalOrientationTable();
  ReloadOriginalTownAndGovernorEconomyFiles();
  for (uint32_t town = 0; town < kTownCount; ++town) {
    g_routeCursors[town] = 0;
    RestoreOriginalTownCommodityRecord(town);
    if (g_townRecords[town].population != 0) RefreshOriginalEconomyRecordSlot(nullptr, town);
  }
  ReloadOriginalTownRouteTables(kTownRouteFolder);
  LoadOriginalBeachCoordinateTable(kBeachPositionFilePath);
  return 1;
}

void LoadOriginalProvisionRateTable(const char* path) {
  if (path == nullptr) return;
  File32Shell* file = OriginalFopen(path, "r");
  if (file == nullptr) return;
  SkipHeaderLine(file);
  uint32_t read = 0;
  for (; read < kRationCount; ++read) {
    // Mended: the name is cut to its buffer (the rest of the word skipped)
    // and the reading stops at the end of the file.
    char name[64];
    int value = 0;
    if (OriginalFscanf(file, "%63s%*[^ \t\r\n\v\f]", name) != 1 || OriginalFscanf(file, "%d", &value) != 1) break;
    g_fleetFoodRationRate[read] = static_cast<uint8_t>(value);
  }
  OriginalFclose(file);
  if (read < kRationCount)
    LogFileFault("provision rates", path, "holds %lu of its %lu rates; the rest keep theirs", read, kRationCount);
}
