// The keep-away point, the immediate point order, the explosions beside the
// target and the heading sector test.
#include "ships/encounter_approach.h"

#include <climits>

#include "entity/callback_table.h"
#include "entity/point_distance.h"
#include "entity/point_geometry.h"
#include "entity/world_geometry.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "ships/encounter_groups.h"
#include "ships/image_vars.h"
#include "ships/impact_carriers.h"
#include "ships/motion_tuning.h"
#include "ships/route_planning.h"
#include "ships/route_search.h"
#include "ships/ship.h"
#include "ships/ship_firing.h"
#include "world/image_vars.h"

double g_shipEncounterOutnumberRatio = 1.5;

namespace {

constexpr int32_t kKeepAwayDistance = 81920;
constexpr uint32_t kStillNear = 1146880;
constexpr uint8_t kSeekingState = 5;
constexpr uint32_t kPointFlags = 8;
constexpr uint8_t kBehindWidth = 60, kBehindOffset = 98;
constexpr uint32_t kExplosionCadence = 127;
constexpr uint8_t kBattered = 80;
constexpr uint32_t kExplosionReach = 600;

// Whether the first node of the route to the town lies behind the target,
// seen along the course away from it.
bool TownRouteTowardTarget(OriginalShip* ship, uint32_t town, uint8_t away) {
  uint32_t route[2] = {kNoRoute, kNoRoute};
  uint32_t start = FindOriginalWorldNavigationNode(ShipX(ship), ShipY(ship));
  BuildOriginalNavigationNodeRoute(g_worldNodes, g_worldNodeCount, start, g_townRecords[town].worldNode, route, 2);
  // Kept: the route's first node is its start, the node nearest the ship.
  if (route[0] >= g_worldNodeCount) return false;
  const OriginalNavigationNode& n = g_worldNodes[route[0]];
  auto r = static_cast<uint8_t>(OriginalEncounterHeading(ShipX(ship), ShipY(ship), n.x, n.y) - away - kBehindOffset);
  return r < kBehindWidth;
}

void Explode(OriginalShip* ship) {
  EmitOriginalSecondaryImpacts(ship);
  DetachOriginalShipEncounterGroup(ship);
  PromoteOriginalShipEncounterGroup(ship);
}

bool InBoardingFight(const OriginalShip* ship) {
  void* state = OriginalEntityCallbackAtSlot(kSlotUpdateOriginalShipPartnerState004c2a80);
  void* animation = OriginalEntityCallbackAtSlot(kSlotUpdateOriginalShipPartnerAnimation004c2c50);
  void* callback = ship->header.updateCallback;
  return callback != nullptr && (callback == state || callback == animation);
}

}  // namespace

void ScheduleOriginalShipEncounterApproach(OriginalShip* ship, OriginalShip* target) {
  if (ship == nullptr || target == nullptr) return;
  uint8_t away = OriginalEncounterHeading(ShipX(target), ShipY(target), ShipX(ship), ShipY(ship));
  uint32_t town = FindOriginalNearestEligibleTown(ShipX(ship), ShipY(ship), 0);
  // Mended: no eligible town (255) skips the route test; 255 never indexes.
  bool hasTown = town < kTownCount;
  bool behind = hasTown && TownRouteTowardTarget(ship, town, away);
  uint32_t d = ApproximatePointDistance(ShipX(ship), ShipY(ship), ShipX(target), ShipY(target));
  if (behind || ship->encounterState == kSeekingState || d <= kStillNear) {
    int32_t x = 0, y = 0;
    OffsetOriginalPositionByHeading(ShipX(ship), ShipY(ship), away, kKeepAwayDistance, &x, &y);
    AdjustOriginalEncounterHeadingPoint(ship, &x, &y);
    AdjustOriginalEncounterTerrainPoint(ship, &x, &y);
    ScheduleOriginalShipPointAction(ship, x, y, kPointFlags, OriginalShipBaseOrderDepth(ship), 0, 1);
    return;
  }
  // Far from the target and from safety: a ship beside a town in the
  // sailing view runs into it; any other keeps its current actions.
  if (!hasTown || g_activeSimState != kSimSailing) return;
  const OriginalTownRecord& record = g_townRecords[town];
  if (ApproximatePointDistance(ShipX(ship), ShipY(ship), record.worldX, record.worldY) <=
      static_cast<uint32_t>(kKeepAwayDistance))
    ScheduleOriginalShipTownRoute(ship, town);
}

void ScheduleOriginalShipImmediatePoint(OriginalShip* ship, int32_t x, int32_t y) {
  ScheduleOriginalShipPointAction(ship, x, y, kPointFlags, OriginalShipBaseOrderDepth(ship), 0, 1);
}

void UpdateOriginalShipEncounterImpacts(OriginalShip* ship, OriginalShip* target) {
  if (ship == nullptr || target == nullptr || !OriginalShipOnCadence(ship, kExplosionCadence)) return;
  uint32_t d = ApproximatePointDistance(ShipX(ship), ShipY(ship), ShipX(target), ShipY(target));
  if (ship->overallCondition < kBattered && d <= kExplosionReach &&
      OriginalRandomThreshold(static_cast<uint8_t>(2 * ship->fleetRole + 1)))
    Explode(ship);
  if (InBoardingFight(ship) && target->marineCount > ship->marineCount * g_shipEncounterOutnumberRatio &&
      OriginalRandomThreshold(ship->fleetRole))
    Explode(ship);
}

uint32_t QueryOriginalPointInHeadingSector(int32_t x, int32_t y, int32_t range, uint8_t sectorHeading,
                                           uint32_t sectorWidth, int32_t pointX, int32_t pointY,
                                           uint8_t* outHeading) {
  int32_t e = CalculateOriginalPointDistance(pointX, pointY, x, y);
  if (e >= range) return INT_MAX;
  uint8_t h = OriginalEncounterHeading(x, y, pointX, pointY);
  if (static_cast<uint8_t>(h - sectorHeading) >= static_cast<uint8_t>(sectorWidth)) return INT_MAX;
  if (outHeading != nullptr) *outHeading = h;
  return static_cast<uint32_t>(e);
}
