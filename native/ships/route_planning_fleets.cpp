// The fleets other than the player's: routes to a town from port or from
// the open sea, the route to a world point, and the resumption after an
// encounter. These plans test no legs.
#include "entity/entity.h"
#include "ships/image_vars.h"
#include "ships/route_actions.h"
#include "ships/route_plan_steps.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr uint8_t kFleetConeHalfWidth = 40;
constexpr uint8_t kRoleScripted = 5;
constexpr uint8_t kRoleResting = 6;
constexpr uint8_t kRoleRoaming = 4;
constexpr uint8_t kLastResumingRole = 5;

// The mark and point at the route's last node.
void PlanLastNode(RoutePlan* plan) {
  int32_t n = RoutePlanNodes(plan);
  if (n <= 0) return;
  const OriginalNavigationNode* last = RoutePlanNode(plan, n - 1);
  PlanOriginalMark(plan, RunOriginalShipAction004c4330, kKindFleetRoute, last->x, last->y);
  PlanOriginalPoint(plan, kKindFleetRoute, last->x, last->y);
}

int TownRouteFromPort(RoutePlan* plan, uint32_t town) {
  OriginalShip* leader = plan->leader;
  WalkOriginalRoutePlan(plan, FindOriginalWorldNavigationNode(ShipX(leader), ShipY(leader)),
                        OriginalTownWorldNode(town));
  OriginalEntityActionCallback base = RunOriginalShipAction00425730;
  int32_t baseKind = kKindRouteEnd;
  if (leader->fleetRole == kRoleResting) {
    base = RunOriginalShipAction004c1b50, baseKind = kKindBase;
  } else if (leader->fleetRole == kRoleScripted) {
    leader->destinationTown = static_cast<uint8_t>(town);
    base = RunOriginalShipScriptContinuation004259a0, baseKind = kKindBase;
  }
  PlanOriginalMark(plan, RunOriginalShipAction004c4330, kKindFleetRoute, ShipX(leader), ShipY(leader));
  int32_t n = RoutePlanNodes(plan);
  if (n > 0) {
    const OriginalNavigationNode* first = RoutePlanNode(plan, 0);
    PlanOriginalPoint(plan, kKindFleetRoute, first->x, first->y);
    PlanOriginalMark(plan, RunOriginalShipAction004c4350, kKindFleetRoute, first->x, first->y);
    PlanOriginalRouteNodes(plan, kKindFleetRoute, 1, n - 2);
  }
  PlanLastNode(plan);
  LayOutOriginalRoutePlan(plan, base, baseKind, -1);
  return 1;
}

int TownRouteFromSea(RoutePlan* plan, uint32_t town) {
  OriginalShip* leader = plan->leader;
  const OriginalNavigationNode* end = OriginalPlanWorldNode(OriginalTownWorldNode(town));
  uint8_t heading = OriginalNavigationHeading(end->x, end->y, ShipX(leader), ShipY(leader));
  WalkOriginalRoutePlan(plan,
                        FindOriginalNavigationNodeInHeadingRange(g_worldNodes, g_worldNodeCount, ShipX(leader),
                                                                 ShipY(leader), heading, kFleetConeHalfWidth, nullptr),
                        OriginalTownWorldNode(town));
  PlanOriginalMark(plan, RunOriginalShipAction004c4350, kKindFleetRoute, ShipX(leader), ShipY(leader));
  PlanOriginalRouteNodes(plan, kKindFleetRoute, 0, RoutePlanNodes(plan) - 2);
  PlanLastNode(plan);
  LayOutOriginalRoutePlan(plan, RunOriginalShipAction00425730, kKindRouteEnd, -1);
  return 1;
}

}  // namespace

int ScheduleOriginalShipTownRoute(OriginalShip* ship, uint32_t town) {
  OriginalShip* leader = OriginalFleetLeaderOf(ship);
  if (leader == nullptr) return 1;
  if (leader->header.allegiance == kAllegiancePlayer) return ScheduleOriginalPlayerTownRoute(ship, town);
  RoutePlan* plan = BeginOriginalRoutePlan(ship);
  return (leader->header.flags & kShipInPort) != 0 ? TownRouteFromPort(plan, town) : TownRouteFromSea(plan, town);
}

int ScheduleOriginalShipWorldRoute(OriginalShip* ship, int32_t x, int32_t y) {
  OriginalShip* leader = OriginalFleetLeaderOf(ship);
  if (leader == nullptr) return 1;
  if (leader->header.allegiance == kAllegiancePlayer) return ScheduleOriginalPlayerWorldRoute(ship, x, y);
  RoutePlan* plan = BeginOriginalRoutePlan(ship);
  uint8_t heading = OriginalNavigationHeading(ShipX(leader), ShipY(leader), x, y);
  uint32_t end = FindOriginalNavigationNodeInHeadingRange(g_worldNodes, g_worldNodeCount, x, y, heading,
                                                          kFleetConeHalfWidth, nullptr);
  int atSea = (leader->header.flags & kShipInPort) == 0;
  uint32_t start = atSea ? FindOriginalWorldNavigationNode(ShipX(leader), ShipY(leader))
                         : OriginalTownWorldNode(leader->destinationTown);
  WalkOriginalRoutePlan(plan, start, end);
  if (atSea) PlanOriginalPoint(plan, kKindFleetRoute, OriginalPlanWorldNode(start)->x, OriginalPlanWorldNode(start)->y);
  PlanOriginalRouteNodes(plan, kKindFleetRoute, 0, RoutePlanNodes(plan) - 1);
  PlanOriginalPoint(plan, kKindFleetRoute, x, y);
  if (leader->fleetRole == kRoleRoaming)
    LayOutOriginalRoutePlan(plan, RunOriginalShipDestinationContinuation00425b90, kKindRouteEnd, -1);
  else
    LayOutOriginalRoutePlan(plan, RunOriginalShipAction004c5840, kKindBase, -1);
  return 1;
}

void ResumeOriginalShipTownRouteAfterEncounter(OriginalShip* ship) {
  if (ship != nullptr && ship->fleetRole <= kLastResumingRole)
    ScheduleOriginalShipTownRoute(ship, ship->destinationTown);
}
