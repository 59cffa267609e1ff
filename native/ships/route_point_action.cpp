// One point action. In the battle view a ship at full rate may sail there
// over the town set, when that set is nearer than the world set at both
// ends of the leg.
#include "entity/entity.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "ships/image_vars.h"
#include "ships/navigation_nodes.h"
#include "ships/route_actions.h"
#include "ships/ship_actions.h"
#include "ships/route_plan_steps.h"
#include "ships/route_planning.h"
#include "ships/route_search.h"
#include "ships/ship.h"
#include "world/image_vars.h"

namespace {

constexpr uint8_t kTownConeHalfWidth = 64;
constexpr int32_t kTargetPanelTemplate = 10;

uint32_t townRoute[kRouteBufferLength];

OriginalEntityActionNode* AddPoint(OriginalShip* ship, int32_t x, int32_t y, uint32_t flags, uint32_t depth,
                                   int32_t kind) {
  OriginalEntityActionNode* node =
      AddOriginalShipCallbackAction(ship, flags, depth, RunOriginalShipAction004c4a00, kind);
  if (node != nullptr) {
    *OriginalActionParameter(node, 0) = static_cast<uint32_t>(x);
    *OriginalActionParameter(node, 1) = static_cast<uint32_t>(y);
    *OriginalActionParameter(node, 2) = 0;
  }
  return node;
}

void MarkUnderWay(OriginalShip* ship) {
  ship->header.flags = (ship->header.flags & ~(kShipSailOverride | kShipHoveTo)) | kShipUnderWay;
  if (ship->objectUi != nullptr && g_activeViewId == kViewBattle &&
      OriginalObjectUiTemplateId(ship->objectUi) == kTargetPanelTemplate)
    ReleaseOriginalObjectUi(&ship->objectUi);
}

// 1 when the town set is nearer than the world set at both ends: then the
// trimmed town route is in townRoute (the caller holds the set's lock).
int NearerTownRoute(OriginalShip* ship, int32_t x, int32_t y, uint32_t* length) {
  uint8_t h = OriginalNavigationHeading(x, y, ShipX(ship), ShipY(ship));
  uint8_t back = static_cast<uint8_t>(h + 128);
  uint32_t d1 = 0, d2 = 0, d3 = 0, d4 = 0;
  FindOriginalNavigationNodeInHeadingRange(g_worldNodes, g_worldNodeCount, ShipX(ship), ShipY(ship), h,
                                           kTownConeHalfWidth, &d1);
  FindOriginalNavigationNodeInHeadingRange(g_worldNodes, g_worldNodeCount, x, y, back, kTownConeHalfWidth, &d2);
  uint32_t start = FindOriginalNavigationNodeInHeadingRange(g_townNodes, g_townNodeCount, ShipX(ship), ShipY(ship), h,
                                                            kTownConeHalfWidth, &d3);
  uint32_t end =
      FindOriginalNavigationNodeInHeadingRange(g_townNodes, g_townNodeCount, x, y, back, kTownConeHalfWidth, &d4);
  if (!(d3 < d1 && d4 < d2)) return 0;
  uint32_t n =
      BuildOriginalNavigationNodeRoute(g_townNodes, g_townNodeCount, start, end, townRoute, kRouteBufferLength);
  *length = TrimOriginalNavigationRoute(g_townNodes, ShipX(ship), ShipY(ship), x, y, townRoute, n);
  return 1;
}

// The point last, the town route's nodes before it.
void LayOutTownRoute(OriginalShip* ship, int32_t x, int32_t y, uint32_t flags, uint32_t depth, int32_t kind,
                     uint32_t length) {
  if ((flags & kAddSiblingBefore) == 0) PruneOriginalEntityActionsAtDepth(&ship->header.actionRoot, depth);
  AddPoint(ship, x, y, flags, depth, kind);
  for (int32_t k = static_cast<int32_t>(length) - 1; k >= 0; --k) {
    const OriginalNavigationNode& node = g_townNodes[townRoute[k]];
    AddPoint(ship, node.x, node.y, flags | kAddSiblingBefore, depth, kind);
  }
  MarkUnderWay(ship);
}

}  // namespace

void ScheduleOriginalShipPointAction(OriginalShip* ship, int32_t x, int32_t y, uint32_t flags, uint32_t depth,
                                     int32_t kind, int townFlag) {
  if (ship == nullptr) return;
  if (townFlag != 0 && g_activeViewId == kViewBattle && (ship->header.flags & kEntityFullRate) != 0) {
    TownNavigationNodesGuard guard;
    uint32_t length = 0;
    if (g_townNodes != nullptr && NearerTownRoute(ship, x, y, &length)) {
      LayOutTownRoute(ship, x, y, flags, depth, kind, length);
      return;
    }
  }
  if (ship->panelPartner != nullptr) return;
  if (AddPoint(ship, x, y, flags, depth, kind) != nullptr) MarkUnderWay(ship);
}
