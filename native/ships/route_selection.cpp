// The next destination of a ship of another fleet when its route ends:
// traders shuttle between home and other towns, roaming fleets chase the
// top-priority world node or a random town.
#include "entity/entity.h"
#include "runtime/random.h"
#include "ships/image_vars.h"
#include "ships/npc_fleets.h"
#include "ships/npc_ships.h"
#include "ships/npc_trade.h"
#include "ships/route_plan_steps.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "ships/ship_fleet_marks.h"
#include "ships/ship_setup.h"
#include "world/economy_tables.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr uint8_t kRoleTrader = 0;
constexpr uint8_t kRoleRoaming = 4;
constexpr uint32_t kAnyTown = 100;
constexpr uint32_t kRoamingTowns = 80;
// Mended: the draws stop after this many and fall back to the home town,
// so a world where no town qualifies cannot hang the step.
constexpr uint32_t kMaxDraws = 1000;

uint32_t Draw(uint32_t towns) { return static_cast<uint32_t>(OriginalRand()) % towns; }

int Populated(uint32_t town) { return g_townRecords[town].population != 0; }

void GiveBackArrivalSlot(OriginalShip* ship) {
  if (ship->arrivalSlot < 0 || ship->destinationTown >= kTownCount) return;
  uint32_t count = 0;
  OriginalShipArrivalSlot* slots = FindOriginalTownArrivalSlots(ship->destinationTown, &count);
  if (slots == nullptr || static_cast<uint32_t>(ship->arrivalSlot) >= count) return;
  OriginalShipArrivalSlot& slot = slots[ship->arrivalSlot];
  if (static_cast<int32_t>(slot.occupied) > 0) slot.occupied -= 1;
}

uint32_t AnyOtherTown(const OriginalShip* ship) {
  for (uint32_t draw = 0; draw < kMaxDraws; ++draw) {
    uint32_t town = Draw(kTownCount);
    if (Populated(town) && town != ship->spawnTown) return town;
  }
  return ship->homeTown;
}

void RouteTrader(OriginalShip* ship) {
  UpdateOriginalFleetShipCrewMarkers(ship);
  if (ship->destinationTown != ship->homeTown) {
    if (ship->destinationTown < kTownCount) g_townRecords[ship->destinationTown].tradeArrivals += 1;
    TradeOriginalShipRouteCargoForCategory(ship, ship->destinationTown);
    ship->spawnTown = ship->destinationTown;
    ship->destinationTown = ship->homeTown;
    ScheduleOriginalShipTownRoute(ship, ship->homeTown);
    return;
  }
  UpdateOriginalShipRouteCargoTrades(ship);
  uint32_t choice = SelectOriginalShipRouteDestination(ship);
  ship->townStandingAlt = QueryOriginalTownStatusTier(ship->homeTown);
  ship->spawnTown = ship->homeTown;
  ship->destinationTown = static_cast<uint8_t>(choice == kAnyTown ? AnyOtherTown(ship) : choice);
  ScheduleOriginalShipTownRoute(ship, ship->destinationTown);
}

uint32_t RoamingTown(const OriginalShip* ship) {
  uint8_t nation = ship->homeTown < kTownCount ? g_townRecords[ship->homeTown].nation : 0;
  for (uint32_t draw = 0; draw < kMaxDraws; ++draw) {
    uint32_t town = Draw(kRoamingTowns);
    if (Populated(town) || g_townRecords[town].nation == nation) return town;
  }
  return ship->homeTown;
}

// 0 when the ship was released.
int RouteRoaming(OriginalShip* ship) {
  if (QueryOriginalTownStatusTier(ship->homeTown) != 0) {
    ReleaseOriginalEntity(&ship->header);
    return 0;
  }
  int32_t node = QueryOriginalTopPriorityWorldNode();
  if (node == -1) {
    ship->destinationTown = static_cast<uint8_t>(RoamingTown(ship));
    OriginalNavigationNode* home =
        ship->homeTown < kTownCount ? OriginalWorldNode(g_townRecords[ship->homeTown].worldNode) : nullptr;
    if (home != nullptr)
      ship->header.x = static_cast<uint32_t>(home->x), ship->header.y = static_cast<uint32_t>(home->y);
    ScheduleOriginalShipTownRoute(ship, ship->destinationTown);
    return 1;
  }
  OriginalNavigationNode* target = OriginalWorldNode(static_cast<uint32_t>(node));
  int32_t x = static_cast<int32_t>(ship->header.x), y = static_cast<int32_t>(ship->header.y);
  if (target != nullptr && static_cast<uint32_t>(node) != FindOriginalWorldNavigationNode(x, y))
    ScheduleOriginalShipWorldRoute(ship, target->x, target->y);
  return 1;
}

}  // namespace

int UpdateOriginalShipRouteSelection(OriginalShip* ship) {
  if (ship == nullptr) return 1;
  GiveBackArrivalSlot(ship);
  PrepareOriginalFleetFollowerActions(ship, kKindFollowLeader, 0);
  if (ship->fleetRole == kRoleTrader) RouteTrader(ship);
  if (ship->fleetRole == kRoleRoaming) return RouteRoaming(ship);
  return 1;
}
