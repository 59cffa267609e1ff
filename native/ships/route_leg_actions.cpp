// The actions at the legs of a town route: the wait, the patrol with its
// attack on a flagship in range, and the leg end with its detour toward the
// world's priority node.
#include "entity/action_tree.h"
#include "entity/entity.h"
#include "entity/point_distance.h"
#include "entity/point_geometry.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "ships/battle_update.h"
#include "ships/motion_tuning.h"
#include "ships/npc_fleets.h"
#include "ships/route_actions.h"
#include "ships/route_planning.h"
#include "ships/route_search.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "ships/ship_contact_chance.h"
#include "ships/ship_motion.h"
#include "ships/ship_setup.h"
#include "world/image_vars.h"
#include "world/town_records.h"
#include "world/town_routes.h"

namespace {

constexpr int32_t kAttackKind = 17;
constexpr uint32_t kAttackFireFlags = 127;
constexpr uint32_t kPointFlags = 0x1000008;
constexpr int32_t kDetourPointKind = 31, kReturnPointKind = 216;
constexpr uint32_t kBelowCurrent = 0xffffffff;

int32_t X(const OriginalShip* s) { return static_cast<int32_t>(s->header.x); }
int32_t Y(const OriginalShip* s) { return static_cast<int32_t>(s->header.y); }
OriginalRoutePoint* Legs(OriginalTownRoute* route) { return static_cast<OriginalRoutePoint*>(route->points); }

bool TrimsSails(uint32_t state) { return state == kSimSailing || state == kSimBattle; }
bool Runs(uint32_t state) { return state == kSimWorld || TrimsSails(state); }

// The patrol's next wait: the countdown of the leg just reached.
int NextWait(OriginalShip* ship, OriginalTownRoute* route) {
  ship->routeDwell = 0;
  if (ship->routeLeg < route->pointCount) ship->actionCountdown = Legs(route)[ship->routeLeg].stopValue;
  ResumeOriginalShipUnderWay(ship);
  return kActionComplete;
}

// The leg just reached lies before routeLeg, which the leg end moved on.
const OriginalRoutePoint* ReachedLeg(const OriginalShip* ship, OriginalTownRoute* route) {
  if (route->pointCount <= 0 || ship->routeLeg >= route->pointCount) return nullptr;
  int32_t leg = ship->routeLeg == 0 ? route->pointCount - 1 : ship->routeLeg - 1;
  return &Legs(route)[leg];
}

void AttackFlagshipInRange(OriginalShip* ship, OriginalTownRoute* route) {
  OriginalShip* flagship = OriginalPrimaryShip();
  const OriginalRoutePoint* leg = ReachedLeg(ship, route);
  if (flagship == nullptr || leg == nullptr) return;
  auto distance = static_cast<uint32_t>(CalculateOriginalPointDistance(X(ship), Y(ship), X(flagship), Y(flagship)));
  if (distance > leg->engageRange * kPatrolRangeUnit) return;
  RegisterOriginalShipCallbackAndReleaseUi(&ship->header, &flagship->header, kAttackFireFlags, 0,
                                           OriginalShipBaseOrderDepth(ship), kAttackKind);
  PrepareOriginalFleetFollowerActions(ship, kKindFollowLeader, 0);
}

void AddDetourPoint(OriginalShip* ship, uint32_t node) {
  const OriginalNavigationNode* at = OriginalWorldNode(node);
  if (at == nullptr) return;
  ScheduleOriginalShipPointAction(ship, static_cast<int32_t>(at->x), static_cast<int32_t>(at->y), kPointFlags, 0,
                                  kDetourPointKind, 0);
}

// Out along the route to the priority node, a wait there, back along it
// and home to where the ship left its route.
void LayOutDetour(OriginalShip* ship, uint32_t target) {
  uint32_t route[kDetourRouteMaximum];
  uint32_t start = FindOriginalWorldNavigationNode(X(ship), Y(ship));
  uint32_t k = BuildOriginalNavigationNodeRoute(g_worldNodes, g_worldNodeCount, start, target, route,
                                                kDetourRouteMaximum);
  if (k == 0 || k == kNoRoute || k > kDetourRouteMaximum) return;
  ScheduleOriginalShipPointAction(ship, X(ship), Y(ship), kActionReleaseOnComplete, kBelowCurrent, kReturnPointKind,
                                  0);
  for (uint32_t i = 0; i < k; ++i) AddDetourPoint(ship, route[i]);
  ship->actionCountdown = kDetourWaitDays;
  AddOriginalShipCallbackAction(ship, kPointFlags, 0, RunOriginalShipAction004c5760, 0);
  AddOriginalShipCallbackAction(ship, kPointFlags, 0, RunOriginalShipAction004c4c70, 0);
  for (uint32_t i = k; i > 0; --i) AddDetourPoint(ship, route[i - 1]);
  SetOriginalShipBaseOrderDepth(ship, kDetourBaseDepth);
}

bool PriorityNodeNear(const OriginalShip* ship, int32_t* node) {
  *node = QueryOriginalTopPriorityWorldNode();
  if (*node < 0) return false;
  const OriginalNavigationNode* at = OriginalWorldNode(static_cast<uint32_t>(*node));
  return at != nullptr && ApproximatePointDistance(X(ship), Y(ship), static_cast<int32_t>(at->x),
                                                   static_cast<int32_t>(at->y)) <= kDetourRange;
}

}  // namespace

OriginalTownRoute* OriginalShipHomeRoute(const OriginalShip* ship) {
  OriginalTownRoute* route = OriginalTownRouteAt(ship->homeTown, static_cast<uint32_t>(ship->routeIndex));
  return route != nullptr && route->points != nullptr ? route : nullptr;
}

void ResumeOriginalShipUnderWay(OriginalShip* ship) {
  ship->header.flags = (ship->header.flags & ~(kShipHoveTo | kShipSailOverride)) | kShipUnderWay;
  if (g_activeViewId == kViewBattle && OriginalObjectUiTemplateId(ship->objectUi) == kShipPanelTemplate)
    ReleaseOriginalObjectUi(&ship->objectUi);
}

int RunOriginalShipAction004c5760(OriginalEntity* entity) {
  auto* ship = reinterpret_cast<OriginalShip*>(entity);
  uint32_t state = g_activeSimState;
  if (TrimsSails(state)) UpdateOriginalShipField5d1(ship);
  if (!Runs(state) || ship->actionCountdown != 0) return kActionContinue;
  ship->routeDwell = 0;
  ResumeOriginalShipUnderWay(ship);
  return kActionComplete;
}

int RunOriginalShipAction004c4fd0(OriginalEntity* entity) {
  auto* ship = reinterpret_cast<OriginalShip*>(entity);
  OriginalTownRoute* route = OriginalShipHomeRoute(ship);
  uint32_t state = g_activeSimState;
  if (route == nullptr || !Runs(state)) return kActionContinue;
  if (TrimsSails(state)) UpdateOriginalShipField5d1(ship);
  if (ship->actionCountdown == 0) return NextWait(ship, route);
  if (state == kSimBattle) AttackFlagshipInRange(ship, route);
  return kActionContinue;
}

int RunOriginalShipRouteAction004b8030(OriginalEntity* entity) {
  auto* ship = reinterpret_cast<OriginalShip*>(entity);
  int32_t node = -1;
  if (OriginalShipOnCadence(ship, 15) && PriorityNodeNear(ship, &node)) {
    LayOutDetour(ship, static_cast<uint32_t>(node));
    return kActionSwitched;
  }
  if (OriginalTownRoute* route = OriginalShipHomeRoute(ship)) {
    int32_t next = ship->routeLeg + 1;
    ship->routeLeg = static_cast<uint8_t>(next >= route->pointCount ? 0 : next);
  }
  SetOriginalShipBaseOrderDepth(ship, kRouteBaseDepth);
  return kActionComplete;
}

int RunOriginalShipAction00425720(OriginalEntity*) { return kActionComplete; }
