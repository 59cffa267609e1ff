#include "ships/route_plan_steps.h"

#include <cstring>

#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "ships/image_vars.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "terrain/image_vars.h"
#include "terrain/terrain_source.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

RoutePlan thePlan;

constexpr uint8_t kConeWidths[] = {16, 32, 48};

void SetPoint(OriginalEntityActionNode* node, int32_t x, int32_t y) {
  if (node == nullptr) return;
  *OriginalActionParameter(node, 0) = static_cast<uint32_t>(x);
  *OriginalActionParameter(node, 1) = static_cast<uint32_t>(y);
  *OriginalActionParameter(node, 2) = 0;
}

void Add(RoutePlan* plan, OriginalEntityActionCallback callback, int32_t kind, int32_t x, int32_t y) {
  if (plan->stepCount < sizeof plan->steps / sizeof plan->steps[0])
    plan->steps[plan->stepCount++] = {callback, kind, x, y};
}

}  // namespace

uint32_t OriginalTownWorldNode(uint32_t town) { return town < kTownCount ? g_townRecords[town].worldNode : 0; }

const OriginalNavigationNode* OriginalPlanWorldNode(uint32_t node) {
  static const OriginalNavigationNode kNone = {};
  return g_worldNodes != nullptr && node < g_worldNodeCount ? &g_worldNodes[node] : &kNone;
}

void WalkOriginalRoutePlan(RoutePlan* plan, uint32_t from, uint32_t to) {
  plan->length =
      BuildOriginalNavigationNodeRoute(g_worldNodes, g_worldNodeCount, from, to, plan->route, kRouteBufferLength);
}

RoutePlan* BeginOriginalRoutePlan(OriginalShip* ship) {
  g_mapTileScale = 1;
  RoutePlan* plan = &thePlan;
  plan->leader = OriginalFleetLeaderOf(ship);
  plan->startX = plan->leader != nullptr ? static_cast<int32_t>(plan->leader->header.x) : 0;
  plan->startY = plan->leader != nullptr ? static_cast<int32_t>(plan->leader->header.y) : 0;
  if (plan->leader != nullptr) PrepareOriginalFleetFollowerActions(plan->leader, kKindFollowLeader, 0);
  memset(plan->route, 0, sizeof plan->route);
  plan->length = 0;
  plan->stepCount = 0;
  return plan;
}

int32_t RoutePlanNodes(const RoutePlan* plan) {
  int32_t n = static_cast<int32_t>(plan->length);
  return n > 0 ? n : 0;
}

const OriginalNavigationNode* RoutePlanNode(const RoutePlan* plan, int32_t k) {
  return OriginalPlanWorldNode(plan->route[k]);
}

void PlanOriginalPoint(RoutePlan* plan, int32_t kind, int32_t x, int32_t y) { Add(plan, nullptr, kind, x, y); }

void PlanOriginalMark(RoutePlan* plan, OriginalEntityActionCallback callback, int32_t kind, int32_t x, int32_t y) {
  Add(plan, callback, kind, x, y);
}

void PlanOriginalRouteNodes(RoutePlan* plan, int32_t kind, int32_t first, int32_t last) {
  for (int32_t k = first; k <= last && k < RoutePlanNodes(plan); ++k) {
    const OriginalNavigationNode* node = RoutePlanNode(plan, k);
    PlanOriginalPoint(plan, kind, node->x, node->y);
  }
}

void LayOutOriginalRoutePlan(RoutePlan* plan, OriginalEntityActionCallback base, int32_t baseKind,
                             int32_t closingKind) {
  OriginalShip* leader = plan->leader;
  if (leader == nullptr) return;
  AddOriginalShipCallbackAction(leader, kActionReleaseOnComplete, 1, base, baseKind);
  for (uint32_t i = plan->stepCount; i-- > 0;) {
    const RouteStep& step = plan->steps[i];
    if (step.callback == nullptr)
      ScheduleOriginalShipPointAction(leader, step.x, step.y, kAddSiblingBefore, 0, step.kind, 0);
    else
      SetPoint(AddOriginalShipCallbackAction(leader, kAddSiblingBefore, 0, step.callback, step.kind), step.x, step.y);
  }
  if (closingKind >= 0)
    ScheduleOriginalShipPointAction(leader, plan->startX, plan->startY, kAddSiblingBefore | kAddKeepCurrent, 0,
                                    closingKind, 0);
}

int OriginalPlannerInSailingView() { return g_activeViewId == kViewSailing; }

int OriginalPlannerLegOpen(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t step) {
  if (!OriginalPlannerInSailingView()) return QueryOriginalWorldNavigationSegment(x1, y1, x2, y2);
  OriginalPoint a = {x1, y1}, b = {x2, y2};
  return ProbeOriginalNavigationSurfaceSegment(&g_terrainSourceDesc, &a, &b, kShipBlockingClasses, step);
}

void TrimOriginalRoutePlan(RoutePlan* plan, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t step) {
  if (OriginalPlannerInSailingView())
    plan->length = TrimOriginalSurfaceNavigationRoute(&g_terrainSourceDesc, x1, y1, x2, y2, plan->route, plan->length,
                                                      kShipBlockingClasses, step);
  else
    plan->length = TrimOriginalWorldNavigationRoute(x1, y1, x2, y2, plan->route, plan->length);
}

uint32_t FindOriginalWidenedConeNode(int32_t px, int32_t py, uint8_t heading, int32_t legX, int32_t legY,
                                     int32_t step) {
  for (uint8_t width : kConeWidths) {
    uint32_t node =
        FindOriginalNavigationNodeInHeadingRange(g_worldNodes, g_worldNodeCount, px, py, heading, width, nullptr);
    if (node != 0 && OriginalPlannerLegOpen(legX, legY, g_worldNodes[node].x, g_worldNodes[node].y, step)) return node;
  }
  return FindOriginalNearestNavigationNode(g_worldNodes, g_worldNodeCount, px, py, nullptr);
}
