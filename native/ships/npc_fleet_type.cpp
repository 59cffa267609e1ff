// A town's fleet of one fleet type: its cargo ships, then its merchants,
// then its warships, all in one fleet behind the first ship made.
#include "gfx/presentation_flags.h"
#include "runtime/random.h"
#include "shell/image_vars.h"
#include "ships/encounter_assessment.h"
#include "ships/npc_fleets.h"
#include "ships/npc_ships.h"
#include "ships/route_actions.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "ships/ship_spawn.h"
#include "ships/ship_stores.h"
#include "ships/spawn_ship.h"
#include "world/image_vars.h"

namespace {

using ShipAssembly = OriginalShip* (*)(uint32_t town);

uint32_t GroupSize(uint8_t base, uint8_t extra) {
  uint32_t n = base;
  if (extra != 0) n += static_cast<uint32_t>(OriginalRand()) % extra;
  return n;
}

void FixUpLeader(OriginalShip* leader) {
  SetOriginalShipSpawnPosition(leader, leader->spawnTown);
  leader->portDays = leader->arrivalSlot < 0 ? 0 : leader->arrivalSlot;
  auto* current = static_cast<OriginalEntityActionNode*>(leader->header.actionRoot.current);
  if (current != nullptr) current->callback = reinterpret_cast<void*>(&RunOriginalShipAction004c54f0);
}

// Every member, the leader last, takes the leader's height, heading, towns
// and slot (as its days in port).
void CopyLeaderToMembers(OriginalShip* ship) {
  OriginalShip* leader = OriginalFleetLeaderOf(ship);
  if (leader == nullptr) return;
  uint32_t members = OriginalFleetMemberCount(leader);
  auto* at = static_cast<OriginalShip*>(leader->fleetNext);
  for (uint32_t i = 0; i < members && at != nullptr; ++i, at = static_cast<OriginalShip*>(at->fleetNext)) {
    at->header.z = leader->header.z;
    at->header.heading = leader->header.heading;
    at->spawnTown = leader->spawnTown;
    at->destinationTown = leader->destinationTown;
    at->homeTown = leader->homeTown;
    at->portDays = leader->arrivalSlot;
  }
}

// One group of the fleet; its first ship leads the fleet when none does yet.
void AddGroup(uint32_t town, uint8_t base, uint8_t extra, ShipAssembly assemble, OriginalShip** leader) {
  if (base == 0) return;
  uint32_t n = GroupSize(base, extra);
  OriginalShip* first = assemble(town);
  if (first == nullptr) return;
  bool leads = *leader == nullptr;
  if (leads)
    *leader = first;
  else
    AttachOriginalShipToFleet(first, *leader);
  for (uint32_t i = 1; i < n; ++i)
    if (OriginalShip* ship = assemble(town)) AttachOriginalShipToFleet(ship, first);
  if (leads) FixUpLeader(first);
  CopyLeaderToMembers(first);
}

}  // namespace

OriginalShip* SpawnOriginalTownShipTypeFleet(uint32_t town, uint8_t fleetType) {
  // Mended: a fleet type past the table gives no fleet instead of reading beyond it.
  if (fleetType >= kFleetTypes) return nullptr;
  const OriginalShipSpawnBudget& budget = g_shipTypeSpawnBudgets[fleetType];
  OriginalShip* leader = nullptr;
  AddGroup(town, budget.cargoBase, budget.cargoExtra, AssembleOriginalBudgetedShip, &leader);
  AddGroup(town, budget.merchantBase, budget.merchantExtra, SpawnOriginalCappedTownShip, &leader);
  AddGroup(town, budget.warshipBase, budget.warshipExtra, SpawnOriginalBudgetedTownShip, &leader);
  if (leader == nullptr) return nullptr;
  PositionOriginalFleetFormationSlots(leader);
  ScheduleOriginalFleetDepartureActions(leader, g_activeViewId != kViewBattle ? 1 : 0);
  ShareOriginalFleetGoldBySize(leader);
  return leader;
}
