// The daily cycle over the towns: the yearly update on each town's
// scheduled day, an arriving ship for a town at odds with the player, and
// the awareness that sightings of the player's ships raise.
#include "world/town_cycle.h"

#include "entity/entity.h"
#include "extras/gameplay_qol.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "world/image_vars.h"
#include "world/town_records.h"
#include "world/town_stock.h"

namespace {

constexpr uint32_t kAwarenessRange = 0x640000;
constexpr uint8_t kPrepared = 2;

// The schedule compares the weekday byte before it is brought back to 0-6:
// it reads 1 to 7 here, so a schedule weekday of 0 never matches.
bool ScheduledToday(const OriginalTownRecord& record) {
  return record.scheduleYear == static_cast<uint16_t>(g_currentDate.year) &&
         record.scheduleWeekday == g_currentDate.weekday && record.scheduleMonth == g_currentDate.month;
}

// A town without people this year loses the NPC ships homed there.
void ReleaseHomedShips(uint32_t town) {
  auto* ship = static_cast<OriginalShip*>(og_alias_g_activeShipHead);
  uint32_t count = og_alias_g_activeShipCount;
  for (uint32_t i = 0; ship != nullptr && i < count; ++i) {
    auto* next = static_cast<OriginalShip*>(ship->header.classNext);
    if (ship->header.allegiance != kAllegiancePlayer && ship->homeTown == town) ReleaseOriginalEntity(&ship->header);
    ship = next;
  }
}

void RunYearlyUpdate(uint32_t town) {
  OriginalTownRecord& record = g_townRecords[town];
  RestoreOriginalTownCommodityRecord(town);
  if (record.population != 0) {
    ComputeOriginalTownCommodityDemandIndex(town);
    SortOriginalCommodityIndexTable(town, record.commodityOrder);
    GenerateOriginalTownCommodityStock(town);
    RecomputeOriginalTownDailyEconomyRecord(town);
    ProcessOriginalTownCommodityPriceTierTransition(town);
    if (WorldSteps().townReinforcements != nullptr) WorldSteps().townReinforcements(town);
  } else if (g_activeViewId == kViewCaribbeanMap) {
    ReleaseHomedShips(town);
  }
  record.standingAdjustment = 0;
  record.scheduleYear = static_cast<uint16_t>(g_currentDate.year + 1);
  if (record.governorStanding < 2) record.governorFavour = 0;
}

// Mended: the count of ships out rises only for a ship made; a failed
// spawn used to leave it at 1 with nothing to lower it again.
void SendArrivingShip(uint32_t town) {
  OriginalTownRecord& record = g_townRecords[town];
  if (QueryOriginalTownStatusTier(town) != 0 || record.population == 0 || town >= kCaribbeanTownCount) return;
  if (record.shipSpawnLocked != 0 || record.arrivalShipsOut != 0) return;
  if (WorldSteps().spawnArrivingShip != nullptr && WorldSteps().spawnArrivingShip(town) != nullptr)
    ++record.arrivalShipsOut;
}

// Mended: a town whose node is not loaded (no nodes, or an index past the
// count) takes no awareness step.
void RaiseAwareness(uint32_t town, uint8_t* lastNearest) {
  uint32_t node = g_townRecords[town].worldNode;
  if (g_worldNodes == nullptr || node >= g_worldNodeCount) return;
  const OriginalNavigationNode& at = g_worldNodes[node];
  if (at.markerCount <= 3) return;
  uint32_t nearest = QueryOriginalNearestActiveTownIndex(*lastNearest, static_cast<int32_t>(at.x),
                                                         static_cast<int32_t>(at.y), kAwarenessRange);
  *lastNearest = static_cast<uint8_t>(nearest);
  if (nearest == kNoTown) {
    // On, the town is passed over; off, the cycle's own rule ends the step
    // for this town. Both sides come to the same: the next town follows.
    (void)GameplayQol();
    return;
  }
  OriginalTownRecord& aware = g_townRecords[nearest];
  if (aware.population != 0 && aware.awareness < kPrepared && nearest != town) ++aware.awareness;
}

}  // namespace

void AdvanceOriginalTownDailyCycle() {
  uint8_t lastNearest = 0;
  for (uint32_t town = 0; town < kTownCount; ++town) {
    if (ScheduledToday(g_townRecords[town])) RunYearlyUpdate(town);
    SendArrivingShip(town);
    RaiseAwareness(town, &lastNearest);
  }
}
