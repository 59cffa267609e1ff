// Guard fleets: at the town's node, on the town's next route; and the
// reinforcements a town's population calls for.
#include "runtime/random.h"
#include "ships/npc_fleets.h"
#include "ships/npc_ships.h"
#include "ships/npc_trade.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "world/image_vars.h"
#include "world/town_records.h"
#include "world/town_routes.h"

OriginalShip* SpawnOriginalTownGuardShipFleet(uint32_t town, uint8_t guardType) {
  // Mended: a guard type past the table gives no fleet instead of reading beyond it.
  if (guardType >= kGuardFleetTypes) return nullptr;
  const OriginalGuardShipSpawnBudget& budget = g_guardShipSpawnBudgets[guardType];
  if (budget.base == 0) return nullptr;
  uint32_t n = budget.base;
  if (budget.extra != 0) n += static_cast<uint32_t>(OriginalRand()) % budget.extra;
  OriginalShip* leader = SpawnOriginalShipAtTownNode(town);
  if (leader == nullptr) return nullptr;
  for (uint32_t i = 1; i < n; ++i)
    if (OriginalShip* ship = SpawnOriginalShipAtTownNode(town)) AttachOriginalShipToFleet(ship, leader);
  if (OriginalTownRoute* entry = FetchOriginalNextShipRouteTableEntry(town)) {
    AssignOriginalShipRouteTableEntry(leader, entry);
    leader->routeIndex = entry->routeNumber;
  }
  PrepareOriginalFleetFollowerActions(leader, kFollowLeaderActionKind, 0);
  ShareOriginalFleetGoldBySize(leader);
  return leader;
}

void RunOriginalTownScheduledReinforcements(uint32_t town) {
  if (town >= kCaribbeanTownCount || g_townRouteTables[town] == nullptr) return;
  OriginalTownRecord& record = g_townRecords[town];
  if (record.population == 0 || record.shipSpawnLocked != 0) return;
  for (const OriginalTownReinforcementRecord& band : g_townReinforcementSchedule) {
    uint16_t population = record.population;
    // The counter is read again for each band: a band fires once as the
    // population grows through it, and the later bands see the raised counter.
    // Mended: a band the population jumped past in one year fires too (it is
    // reached and not yet passed); bounded by its highest population it
    // never would, and the jump would cost the town that band's fleets.
    if (record.reinforcementCounter > population || band.lowestPopulation > population ||
        record.reinforcementCounter > band.highestPopulation)
      continue;
    for (uint8_t type = 0; type < kGuardFleetTypes; ++type)
      for (uint8_t k = 0; k < band.fleetCounts[type]; ++k) SpawnOriginalTownGuardShipFleet(town, type);
    record.reinforcementCounter = static_cast<uint16_t>(band.highestPopulation + 1);
  }
}
