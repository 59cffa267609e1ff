// The player's fleet: the route to a town, the voyage to a world point and
// the travel order of the map and the sailing screen.
#include "entity/entity.h"
#include "gfx/image_vars.h"
#include "runtime/image_vars.h"
#include "ships/image_vars.h"
#include "ships/npc_ships.h"
#include "ships/route_actions.h"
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

constexpr uint32_t kTrackCleared = 0x800000;
constexpr uint32_t kMapArrivalBase = 0x10000;
constexpr int32_t kTownLegStep = 40960;
constexpr int32_t kPointLegStep = 10240;

int InPort(const OriginalShip* ship) { return (ship->header.flags & kShipInPort) != 0; }

// The town's node, or the node of its first free arrival slot (taken).
uint32_t TownEndNode(uint32_t town) {
  uint32_t node = OriginalTownWorldNode(town);
  uint32_t count = 0;
  OriginalShipArrivalSlot* slots = town < kTownCount ? FindOriginalTownArrivalSlots(town, &count) : nullptr;
  for (uint32_t i = 0; slots != nullptr && i < count; ++i)
    if (slots[i].occupied == 0) {
      slots[i].occupied = 1;
      return static_cast<uint32_t>(slots[i].node);
    }
  return node;
}

// Points at the route nodes, the point itself, the stop and the base.
void LayOutVoyage(RoutePlan* plan, int32_t x, int32_t y, OriginalEntityActionCallback base, int32_t closingKind) {
  PlanOriginalRouteNodes(plan, kKindPlayerRoute, 0, RoutePlanNodes(plan) - 1);
  PlanOriginalPoint(plan, kKindPlayerRoute, x, y);
  PlanOriginalMark(plan, RunOriginalShipAction004c4c70, kKindBase, x, y);
  LayOutOriginalRoutePlan(plan, base, kKindBase, closingKind);
}

}  // namespace

int ScheduleOriginalPlayerTownRoute(OriginalShip* ship, uint32_t town) {
  RoutePlan* plan = BeginOriginalRoutePlan(ship);
  OriginalShip* leader = plan->leader;
  __atomic_and_fetch(&g_presentationFlags, ~kTrackCleared, __ATOMIC_ACQ_REL);
  SpawnOriginalClass13NearPrimaryShip();
  uint32_t end = TownEndNode(town);
  uint8_t heading = OriginalNavigationHeading(OriginalPlanWorldNode(end)->x, OriginalPlanWorldNode(end)->y,
                                              ShipX(leader), ShipY(leader));
  uint32_t start =
      FindOriginalWidenedConeNode(ShipX(leader), ShipY(leader), heading, ShipX(leader), ShipY(leader), kTownLegStep);
  WalkOriginalRoutePlan(plan, start, end);
  int32_t n = RoutePlanNodes(plan);
  int port = InPort(leader);
  if (port) PlanOriginalMark(plan, RunOriginalShipAction004c4330, kKindPlayerRoute, ShipX(leader), ShipY(leader));
  if (n > 0) {
    const OriginalNavigationNode* first = RoutePlanNode(plan, 0);
    const OriginalNavigationNode* last = RoutePlanNode(plan, n - 1);
    PlanOriginalPoint(plan, kKindPlayerRoute, first->x, first->y);
    if (port) PlanOriginalMark(plan, RunOriginalShipAction004c4350, kKindPlayerRoute, first->x, first->y);
    PlanOriginalRouteNodes(plan, kKindPlayerRoute, 1, n - 2);
    PlanOriginalMark(plan, RunOriginalShipAction004c4330, kKindPlayerRoute, last->x, last->y);
    PlanOriginalPoint(plan, kKindPlayerRoute, last->x, last->y);
  }
  LayOutOriginalRoutePlan(plan, RunOriginalShipAction004c1a70, kKindTownArrival, kKindClosingAtSea);
  if (leader != nullptr) leader->destinationTown = static_cast<uint8_t>(town);
  og_alias_g_shipDestinationTownIndex = static_cast<uint16_t>(town);
  return 0;
}

int ScheduleOriginalPlayerWorldRoute(OriginalShip* ship, int32_t x, int32_t y) {
  RoutePlan* plan = BeginOriginalRoutePlan(ship);
  OriginalShip* leader = plan->leader;
  OriginalShip* flagship = OriginalPrimaryShip();
  if (leader == nullptr || flagship == nullptr) return 1;
  SpawnOriginalClass13NearPrimaryShip();
  uint8_t toPoint = OriginalNavigationHeading(ShipX(leader), ShipY(leader), x, y);
  if (InPort(leader)) {
    uint32_t start = FindOriginalWorldNavigationNode(ShipX(flagship), ShipY(flagship));
    uint32_t end = FindOriginalWidenedConeNode(x, y, toPoint, x, y, kPointLegStep);
    WalkOriginalRoutePlan(plan, start, end);
    TrimOriginalRoutePlan(plan, ShipX(flagship), ShipY(flagship), x, y, kPointLegStep);
    LayOutVoyage(plan, x, y, RunOriginalShipAction004c1a20, kKindClosingInPort);
    return 1;
  }
  if (OriginalPlannerLegOpen(ShipX(flagship), ShipY(flagship), x, y, kPointLegStep)) {
    LayOutVoyage(plan, x, y, RunOriginalShipAction004c1a20, kKindClosingAtSea);
    return 1;
  }
  uint8_t toLeader = OriginalNavigationHeading(x, y, ShipX(leader), ShipY(leader));
  uint32_t start = FindOriginalWidenedConeNode(ShipX(leader), ShipY(leader), toLeader, ShipX(flagship), ShipY(flagship),
                                               kPointLegStep);
  uint32_t end = FindOriginalWidenedConeNode(x, y, toPoint, x, y, kPointLegStep);
  WalkOriginalRoutePlan(plan, start, end);
  TrimOriginalRoutePlan(plan, ShipX(flagship), ShipY(flagship), x, y, kPointLegStep);
  OriginalEntityActionCallback base =
      (g_worldMapFlags & kMapArrivalBase) != 0 ? RunOriginalShipAction004c1a70 : RunOriginalShipAction004c1a20;
  LayOutVoyage(plan, x, y, base, kKindClosingAtSea);
  return 1;
}

int IssueOriginalShipTravelOrder(OriginalShip* ship, int32_t x, int32_t y) {
  RoutePlan* plan = BeginOriginalRoutePlan(ship);
  OriginalShip* leader = plan->leader;
  if (leader == nullptr) return 1;
  OriginalShip* flagship = OriginalPrimaryShip();
  int32_t legX = flagship != nullptr ? ShipX(flagship) : ShipX(leader),
          legY = flagship != nullptr ? ShipY(flagship) : ShipY(leader);
  uint32_t end = FindOriginalNearestNavigationNode(g_worldNodes, g_worldNodeCount, x, y, nullptr);
  SpawnOriginalClass13NearPrimaryShip();
  int port = InPort(leader);
  uint32_t start = port ? FindOriginalWorldNavigationNode(ShipX(leader), ShipY(leader))
                        : FindOriginalWidenedConeNode(ShipX(leader), ShipY(leader),
                                                      OriginalNavigationHeading(x, y, ShipX(leader), ShipY(leader)),
                                                      legX, legY, kTownLegStep);
  WalkOriginalRoutePlan(plan, start, end);
  TrimOriginalRoutePlan(plan, ShipX(leader), ShipY(leader), x, y, kTownLegStep);
  LayOutVoyage(plan, x, y, RunOriginalShipAction004c1990, port ? kKindClosingInPort : kKindClosingAtSea);
  return 1;
}
