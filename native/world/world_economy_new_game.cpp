// A new game's economy: every town reset for the start year, then built from
// the start year's snapshots, or from the yearly data alone.
#include <cstring>

#include "runtime/log.h"
#include "runtime/random.h"
#include "world/economy_tables.h"
#include "world/image_vars.h"
#include "world/port_wait.h"
#include "world/town_cycle.h"
#include "world/town_records.h"
#include "world/town_routes.h"
#include "world/town_snapshot.h"
#include "world/town_stock.h"
#include "world/world_economy.h"
#include "world/world_services.h"

namespace {

int16_t StartYear() { return g_currentDate.year; }

void CopyCaps(OriginalTownRecord& town) {
  town.marineCap = town.availableMarines;
  town.sailorCap = town.availableSailors;
  town.gunnerCap = town.availableGunners;
  town.recruitCountCap = town.recruitCount;
}

void RestoreAndSort(uint32_t index) {
  OriginalTownRecord& town = g_townRecords[index];
  RestoreOriginalTownCommodityRecord(index);
  SortOriginalCommodityIndexTable(index, town.commodityOrder);
  memset(town.lastVisitDate, 0, sizeof town.lastVisitDate);
}

void ClearSpawnState(OriginalTownRecord& town) {
  town.typeFleetsSpawned = town.pendingGuardFleets = 0;
  town.damageRecordCount = town.shipSpawnLocked = 0;
}

void ResetTown(uint32_t index) {
  OriginalTownRecord& town = g_townRecords[index];
  ResetOriginalTownKnowledge(&town);
  RestoreAndSort(index);
  CopyCaps(town);
  town.scheduleYear = static_cast<uint16_t>(StartYear());
  // Both draws in this order; the snapshot or the yearly path replaces them.
  town.scheduleWeekday = static_cast<uint8_t>(OriginalRand() % 8);
  town.scheduleMonth = static_cast<uint8_t>(OriginalRand() % 13);
  ClearSpawnState(town);
}

int8_t OrientationStanding(uint32_t index) {
  return static_cast<int8_t>(g_townOrientationTable[OriginalTownOrientationSlot(index, StartYear())]);
}

// The snapshot's towns get their standings, base prices and reinforcements.
void SettleSnapshotTowns() {
  for (uint32_t index = 0; index < kTownCount; ++index) {
    OriginalTownRecord& town = g_townRecords[index];
    g_routeCursors[index] = 0;
    RestoreOriginalTownCommodityRecord(index);
    if (town.population != 0) {
      ComputeOriginalTownCommodityDemandIndex(index);
      town.reinforcementCounter = 0;
      InvokeOriginalBoundedIndexHandler(index);
      RefreshOriginalEconomyRecordSlot(nullptr, index);
      CopyCaps(town);
    }
    town.governorStanding = OrientationStanding(index);
    town.standingAdjustment = 0;
    town.arrivalShipsOut = 0;
    memcpy(town.price, g_commodityBasePrices, sizeof town.price);
  }
}

// 0 when the ship snapshot of the year is missing.
int32_t BuildFromSnapshots() {
  ReloadOriginalTownRouteTables(kTownRouteFolder);
  if (WorldShips().loadShipSnapshot == nullptr || !WorldShips().loadShipSnapshot()) return 0;
  LoadOriginalBeachCoordinateTable(kBeachPositionFilePath);
  ReloadOriginalOrientationTable();
  ReloadOriginalTownAndGovernorEconomyFiles();
  SettleSnapshotTowns();
  LoadOriginalWorldRecordTable(kTownPositionFilePath);
  ProcessOriginalTownPortInfoQueue();
  return 1;
}

void ScheduleTownForNextYear(uint32_t index) {
  OriginalTownRecord& town = g_townRecords[index];
  ResetOriginalTownKnowledge(&town);
  town.arrivalShipsOut = 0;
  RestoreAndSort(index);
  town.scheduleYear = static_cast<uint16_t>(StartYear() + 1);
  town.scheduleWeekday = 1;
  town.scheduleMonth = 0;
  ClearSpawnState(town);
  RefreshOriginalEconomyRecordSlot(nullptr, index);
  UpdateOriginalTownCommodityPrices(index);
}

void StartTownYear(uint32_t index) {
  OriginalTownRecord& town = g_townRecords[index];
  town.governorStanding = OrientationStanding(index);
  town.standingAdjustment = 0;
  ComputeOriginalTownCommodityDemandIndex(index);
  ProcessOriginalTownCommodityPriceTierTransition(index);
  GenerateOriginalTownCommodityStock(index);
  RecomputeOriginalTownDailyEconomyRecord(index);
  InvokeOriginalBoundedIndexHandler(index);
}

void BuildFromYearlyData() {
  LoadOriginalBeachCoordinateTable(kBeachPositionFilePath);
  ReloadOriginalTownAndGovernorEconomyFiles();
  for (uint32_t index = 0; index < kTownCount; ++index) ScheduleTownForNextYear(index);
  ReloadOriginalOrientationTable();
  ReloadOriginalTownRouteTables(kTownRouteFolder);
  for (uint32_t index = 0; index < kTownCount; ++index) StartTownYear(index);
  for (uint32_t index = 0; index < kTownCount; ++index)
    if (g_townRecords[index].population != 0) CopyOriginalTownKnownDetails(index);
  LoadOriginalWorldRecordTable(kTownPositionFilePath);
  ProcessOriginalTownPortInfoQueue();
  og_pack_g_fleetSupplyCrisisFlags = 0;
}

}  // namespace

int32_t InitializeOriginalWorldEconomyState() {
  memset(g_econInitZeroedDwordsA, 0, sizeof g_econInitZeroedDwordsA);
  memset(g_econInitZeroedDwordsB, 0, sizeof g_econInitZeroedDwordsB);
  og_pack_g_fleetSupplyCrisisFlags = 0;
  for (uint32_t index = 0; index < kTownCount; ++index) ResetTown(index);
  LoadOriginalEconomyDataTables();
  if (LoadOriginalTownSnapshotFile()) {
    if (BuildFromSnapshots()) return 1;
    // Mended: without its ship snapshot the town snapshot would leave the
    // towns without beaches, standings, yearly or governor data; they are
    // built from the yearly data instead.
    ReferenceLog("world economy: the town snapshot of %d has no ship snapshot; towns built from the yearly data",
                 static_cast<int>(StartYear()));
  }
  BuildFromYearlyData();
  return 1;
}
