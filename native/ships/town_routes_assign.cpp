// Handing a town route to a ship: the whole route at once, or the ship's
// current point again when it is restored.
#include "entity/action_tree.h"
#include "ships/npc_trade.h"
#include "ships/route_actions.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "ships/ship_setup.h"
#include "world/image_vars.h"
#include "world/town_records.h"
#include "world/town_routes.h"

namespace {

constexpr uint32_t kNearFlagship = 0x2000000;
constexpr uint32_t kRouteFlags = 0x3000000;
constexpr uint32_t kResumeFlags = 0x1000000;
constexpr uint32_t kBaseFlags = 8;
constexpr int32_t kRouteMoveKind = 216;
constexpr int32_t kRouteStepKind = 32;
constexpr int32_t kStopKind = 38, kPatrolStopKind = 39;
constexpr int32_t kToNodeKind = 23, kToPointKind = 31;

OriginalRoutePoint* Points(OriginalTownRoute* route) { return static_cast<OriginalRoutePoint*>(route->points); }

void Add(OriginalShip* ship, uint32_t flags, uint32_t depth, OriginalEntityActionCallback callback, int32_t kind) {
  AddOriginalShipCallbackAction(ship, flags, depth, callback, kind);
}

// The world node of the town that ends the route; the town's own position
// while no nodes are loaded.
void TownNodePoint(uint32_t town, int32_t* x, int32_t* y) {
  const OriginalTownRecord* record = FindOriginalTownRecord(town);
  if (record == nullptr) return;
  const OriginalNavigationNode* node = OriginalWorldNode(record->worldNode);
  *x = node != nullptr ? static_cast<int32_t>(node->x) : record->worldX;
  *y = node != nullptr ? static_cast<int32_t>(node->y) : record->worldY;
}

}  // namespace

void AssignOriginalShipRouteTableEntry(OriginalShip* ship, OriginalTownRoute* route) {
  // Mended: an entry without points has nothing to assign.
  if (ship == nullptr || route == nullptr || route->points == nullptr || route->pointCount <= 0) return;
  OriginalRoutePoint* points = Points(route);
  ship->header.x = static_cast<uint32_t>(points[0].x);
  ship->header.y = static_cast<uint32_t>(points[0].y);
  ScheduleOriginalShipPointAction(ship, points[0].x, points[0].y, 0, 1, kRouteMoveKind, 0);
  ClearOriginalFleetFlag400(ship);
  ship->encounterFlags &= ~kNearFlagship;
  for (int32_t i = 0; i < route->pointCount; ++i) {
    const OriginalRoutePoint& point = points[i];
    ScheduleOriginalShipPointAction(ship, point.x, point.y, kRouteFlags, 0, kRouteMoveKind, 0);
    Add(ship, kRouteFlags, 1, RunOriginalShipRouteAction004b8030, kRouteStepKind);
    if (point.flags & kRoutePointPatrolStop) {
      ship->actionCountdown = point.stopValue;
      Add(ship, kRouteFlags, 1, RunOriginalShipAction004c4c70, kPatrolStopKind);
      Add(ship, kRouteFlags, 1, RunOriginalShipAction004c4fd0, kPatrolStopKind);
    } else if (point.flags & kRoutePointStop) {
      ship->actionCountdown = point.stopValue;
      Add(ship, kRouteFlags, 1, RunOriginalShipAction004c4c70, kStopKind);
      Add(ship, kRouteFlags, 1, RunOriginalShipAction004c5760, kStopKind);
    }
  }
}

// Mended: a stored route or point index outside the table gives no route.
void ResumeOriginalShipRouteTableStep(OriginalShip* ship) {
  if (ship == nullptr) return;
  OriginalTownRoute* route = OriginalTownRouteAt(ship->homeTown, static_cast<uint32_t>(ship->routeIndex));
  if (route == nullptr || route->points == nullptr || ship->routeLeg >= route->pointCount) return;
  OriginalRoutePoint& point = Points(route)[ship->routeLeg];
  if (point.flags & kRoutePointPatrolStop) {
    ship->actionCountdown = point.stopValue;
    Add(ship, kResumeFlags, 0, RunOriginalShipAction004c4fd0, kPatrolStopKind);
    Add(ship, kResumeFlags, 0, RunOriginalShipAction004c4c70, kPatrolStopKind);
  } else if (point.flags & kRoutePointStop) {
    ship->actionCountdown = point.stopValue;
    Add(ship, kResumeFlags, 0, RunOriginalShipAction004c5760, kStopKind);
    Add(ship, kResumeFlags, 0, RunOriginalShipAction004c4c70, kStopKind);
  } else if (ship->routeLeg + 1 == route->pointCount) {
    point.stopValue = 1;
    ship->portDays = 1;
    Add(ship, kBaseFlags, 1, RunOriginalShipAction00425730, kRouteStepKind);
    int32_t x = point.x, y = point.y;
    TownNodePoint(point.endTown, &x, &y);
    ScheduleOriginalShipPointAction(ship, x, y, kResumeFlags, 0, kToNodeKind, 0);
  }
  Add(ship, kResumeFlags, 0, RunOriginalShipAction00425720, kRouteStepKind);
  ScheduleOriginalShipPointAction(ship, point.x, point.y, kResumeFlags, 1, kToPointKind, 0);
  ++g_routeCursors[ship->homeTown];
}
