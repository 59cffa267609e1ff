// What the planners share: the route buffer, the action sequence written in
// the order the leader performs it, the open-leg test of the active view
// and the widening cone search.
#pragma once

#include <cstdint>

#include "entity/action_tree.h"
#include "runtime/records.h"
#include "ships/ship.h"
#include "ships/route_search.h"

struct RouteStep {
  OriginalEntityActionCallback callback;  // null: a point action
  int32_t kind;
  int32_t x;
  int32_t y;
};

struct RoutePlan {
  OriginalShip* leader;
  int32_t startX;  // the leader's position when the planning began
  int32_t startY;
  uint32_t route[kRouteBufferLength];
  uint32_t length;  // of the route; kNoRoute when the walk failed
  RouteStep steps[kRouteBufferLength + 8];
  uint32_t stepCount;
};

// The town's world node (0 for no town); a world node, or an empty one
// outside the set.
uint32_t OriginalTownWorldNode(uint32_t town);
const OriginalNavigationNode* OriginalPlanWorldNode(uint32_t node);

// Sets g_mapTileScale to 1, takes the fleet leader, gives the followers the
// follow action and clears the route buffer. Planners do not nest, so one
// plan serves them all.
RoutePlan* BeginOriginalRoutePlan(OriginalShip* ship);
// Walks the world set from one node to another into the plan's route.
void WalkOriginalRoutePlan(RoutePlan* plan, uint32_t from, uint32_t to);
// The route's nodes as a signed count: 0 for none or a failed walk.
int32_t RoutePlanNodes(const RoutePlan* plan);
const OriginalNavigationNode* RoutePlanNode(const RoutePlan* plan, int32_t k);

void PlanOriginalPoint(RoutePlan* plan, int32_t kind, int32_t x, int32_t y);
void PlanOriginalMark(RoutePlan* plan, OriginalEntityActionCallback callback, int32_t kind, int32_t x, int32_t y);
// Points at route nodes first to last (inclusive), when the route has them.
void PlanOriginalRouteNodes(RoutePlan* plan, int32_t kind, int32_t first, int32_t last);
// The base (flags 8, depth 1), the steps in reverse before it, then the
// closing point at the leader's start behind the base when closingKind >= 0.
void LayOutOriginalRoutePlan(RoutePlan* plan, OriginalEntityActionCallback base, int32_t baseKind, int32_t closingKind);

// The player's fleet's town route and world route.
int ScheduleOriginalPlayerTownRoute(OriginalShip* ship, uint32_t town);
int ScheduleOriginalPlayerWorldRoute(OriginalShip* ship, int32_t x, int32_t y);

// The sailing view tests legs on the terrain surface, every other view on
// the world map grid.
int OriginalPlannerInSailingView();
int OriginalPlannerLegOpen(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t step);
// Trims the plan's route from (x1, y1) to (x2, y2) by the active view's test.
void TrimOriginalRoutePlan(RoutePlan* plan, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t step);
// The first node of the cones of half-width 16, 32, 48 around (px, py)
// whose leg from (legX, legY) is open; else the node nearest (px, py).
uint32_t FindOriginalWidenedConeNode(int32_t px, int32_t py, uint8_t heading, int32_t legX, int32_t legY, int32_t step);
