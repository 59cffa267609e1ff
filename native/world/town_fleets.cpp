// The fleets a town sends out as its population reaches the bands of the
// fleet generation schedule, and the guard fleets it still owes.
#include "world/image_vars.h"
#include "world/town_cycle.h"
#include "world/town_records.h"

namespace {

constexpr uint8_t kFleetTypes = 5;
constexpr uint8_t kGuardFleetType = 3;

void SpawnRowFleets(uint32_t town, OriginalTownRecord& record, const OriginalShipGenerationRecord& row) {
  for (uint8_t type = 0; type < kFleetTypes; ++type)
    for (uint8_t n = 0; n < row.fleetCounts[type]; ++n) {
      if (WorldSteps().spawnTownFleet != nullptr) WorldSteps().spawnTownFleet(town, type);
      ++record.typeFleetsSpawned;
    }
  record.nextPopulationBand = static_cast<uint16_t>(row.highestPopulation + 1);
}

}  // namespace

void ProcessOriginalTownCommodityPriceTierTransition(uint32_t town) {
  OriginalTownRecord* record = FindOriginalTownRecord(town);
  if (record == nullptr || record->population == 0) return;
  for (const OriginalShipGenerationRecord& row : g_shipGenerationSchedule) {
    uint16_t population = record->population;
    if (population >= record->nextPopulationBand && record->shipSpawnLocked == 0 &&
        row.lowestPopulation <= population && population <= row.highestPopulation)
      SpawnRowFleets(town, *record, row);
  }
  if (record->shipSpawnLocked != 0) return;
  if (WorldSteps().spawnTownFleet == nullptr) return;
  for (uint16_t n = 0; n < record->pendingGuardFleets; ++n) WorldSteps().spawnTownFleet(town, kGuardFleetType);
  record->pendingGuardFleets = 0;
}
