// The plain orders: sail to a point, sail ahead, stop, hold, and follow the
// fleet leader.
#include "entity/entity.h"
#include "entity/image_vars.h"
#include "entity/point_distance.h"
#include "entity/point_geometry.h"
#include "entity/world_geometry.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "ships/attack_paths.h"
#include "ships/fleet.h"
#include "ships/motion_tuning.h"
#include "ships/npc_ships.h"
#include "ships/ship.h"
#include "ships/ship_action_nodes.h"
#include "ships/ship_actions.h"
#include "ships/ship_contact.h"
#include "ships/ship_fleet_marks.h"
#include "ships/ship_motion.h"
#include "ships/ship_panels.h"
#include "ships/ship_partners.h"
#include "ships/ship_scene_services.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kAvoidOffset = 4096;
constexpr int32_t kAvoidRange = 5120;
constexpr int32_t kStationSpacing = 4096;
constexpr uint32_t kChestRange = 20480;
constexpr uint32_t kChestPanelTemplate = 10;

int SailToPointOnMap(OriginalShip* ship, OriginalWorldPoint* point) {
  ship->header.heading = CalculateOriginalByteHeading(point->x >> 4, point->y >> 4, ShipX(ship) >> 4, ShipY(ship) >> 4);
  UpdateOriginalShipWindAndMotion(ship, point);
  if (static_cast<uint32_t>(ship->targetDistance) > static_cast<uint32_t>(og_alias_g_shipWaypointArriveDistance))
    return kActionContinue;
  ship->header.x = static_cast<uint32_t>(point->x);
  ship->header.y = static_cast<uint32_t>(point->y);
  if (ship == OriginalPrimaryShip()) SpawnOriginalClass13NearPrimaryShip();
  return kActionComplete;
}

// One step of the point order; recompute when the point order itself runs.
int SailToPoint(OriginalShip* ship, OriginalWorldPoint* point) {
  bool own = CurrentShipNodeRuns(ship, RunOriginalShipAction004c4a00);
  switch (g_activeSimState) {
    case kSimWorld: return SailToPointOnMap(ship, point);
    case kSimSailing:
      UpdateOriginalShipTargetMotion(ship, point, own);
      return static_cast<uint32_t>(ship->targetDistance) < static_cast<uint32_t>(og_alias_g_shipTargetArriveDistance)
                 ? kActionComplete
                 : kActionContinue;
    case kSimBattle:
      if ((ship->header.flags & kEntityFullRate) != 0 && (own || &ship->header != g_selectedEntity))
        AvoidShipsOnTheWay(ship, point, nullptr);
      UpdateOriginalShipPointMotion(ship, point, own);
      return ship->targetDistance < 4 * static_cast<int32_t>(ship->header.speed) ? kActionComplete : kActionContinue;
    default: return kActionContinue;
  }
}

void StopFleetOf(OriginalShip* ship) {
  auto stop = [](OriginalShip* s) {
    s->header.speed = 0;
    s->header.flags &= ~kShipUnderWay;
  };
  stop(ship);
  if ((ship->header.flags & kShipFleetLeader) != 0) ForEachOriginalShipOfFleet(ship, stop);
}

// The step of a battle stop without a partner: speed, move and contact.
void CoastOneStep(OriginalShip* ship, int trims) {
  UpdateOriginalShipMotionSpeed(ship);
  for (int i = 0; i < trims; ++i) UpdateOriginalShipField5d1(ship);
  auto speed = static_cast<uint32_t>(ship->header.speed);
  auto step = [speed](int32_t q15) { return static_cast<int32_t>(static_cast<uint32_t>(q15) * speed) >> 15; };
  OriginalWorldPoint next = {ShipX(ship) + step(OriginalSine(ship->header.heading)),
                             ShipY(ship) - step(OriginalCosine(ship->header.heading)),
                             static_cast<int32_t>(ship->header.z) + step(OriginalSine(ship->header.climb))};
  CheckOriginalShipTerrainContact(ship, 1);
  if (ResolveOriginalShipPointContact(ship, &next, ship->header.heading) != 0)
    UpdateOriginalEffectMotion(&ship->header);
  RefreshOriginalShipMotionGeometry(ship);
}

// Beside a chest the player's ship heaves to and shows its chest panel.
void CheckForChest(OriginalShip* ship) {
  if (ship->header.allegiance != kAllegiancePlayer) return;
  auto* at = static_cast<OriginalClass7Entity*>(og_alias_g_class7EntityHead);
  for (uint32_t i = 0; at != nullptr && i < og_alias_g_class7EntityCount; ++i) {
    if (at->kind == 20 &&
        ApproximatePointDistance(EntityX(&at->header), EntityY(&at->header), ShipX(ship), ShipY(ship)) < kChestRange) {
      RestoreOriginalShipObjectUi(ship, kChestPanelTemplate, 0);
      ship->header.flags |= kShipHoveTo;
      return;
    }
    at = static_cast<OriginalClass7Entity*>(at->header.classNext);
  }
}

int EndStop(OriginalShip* ship) {
  CheckForChest(ship);
  ship->header.flags &= ~kShipUnderWay;
  return kActionComplete;
}

int StopInBattle(OriginalShip* ship) {
  auto* partner = static_cast<OriginalShip*>(ship->panelPartner);
  if (ship->shipType == kShipTypeRowingBoat) {
    if (partner != nullptr)
      UpdateOriginalShipPartnerMotion(ship, partner);
    else
      CoastOneStep(ship, 0);
    ship->header.speed = static_cast<uint32_t>(static_cast<int32_t>(ship->header.speed) >> 1);
    return ship->header.speed != 0 ? kActionContinue : EndStop(ship);
  }
  if (partner != nullptr) {
    UpdateOriginalShipPartnerMotion(ship, partner);
    UpdateOriginalShipField5d1(ship);
    UpdateOriginalShipField5d1(ship);
  } else {
    CoastOneStep(ship, 2);
  }
  uint8_t trimmed = ship->sailCurrent;
  ship->sailOverride = 0;
  ship->header.flags |= kShipSailOverride;
  return trimmed != 0 ? kActionContinue : EndStop(ship);
}

// The ship's place behind its leader: 1 for the leader's next ship.
uint32_t PlaceBehind(OriginalShip* ship, OriginalShip* leader) {
  uint32_t members = OriginalFleetMemberCount(leader);
  uint32_t place = 1;
  OriginalShip* at = NextOriginalFleetShip(leader);
  while (at != nullptr && at != ship && place + 1 < members) {
    at = NextOriginalFleetShip(at);
    ++place;
  }
  return place;
}

OriginalWorldPoint StationBehind(OriginalShip* leader, uint32_t place) {
  int64_t distance = static_cast<int64_t>(place) * kStationSpacing;
  uint8_t h = leader->header.heading;
  auto x = static_cast<int32_t>((OriginalSine(h + 128u) * distance) >> 15);
  auto y = static_cast<int32_t>((OriginalSine((h - 64u) & 255u) * distance) >> 15);
  return {ShipX(leader) + x, ShipY(leader) - y, static_cast<int32_t>(leader->header.z)};
}

}  // namespace

void AvoidShipsOnTheWay(OriginalShip* ship, const OriginalWorldPoint* point, const OriginalShip* skip) {
  SelectOriginalShipAvoidanceCandidate(ship, point);
  if (ship->avoidShip == 0) return;
  if (skip != nullptr && ship->avoidShip == EntityLink(skip)) {
    ship->avoidShip = 0;
    return;
  }
  ScheduleOriginalShipAvoidanceAction(ship, EntityFromLink<OriginalShip>(ship->avoidShip), point, kAvoidOffset,
                                      kAvoidRange);
}

int RunOriginalShipAction004c4a00(OriginalEntity* entity) {
  OriginalShip* ship = ShipOfEntity(entity);
  OriginalEntityActionNode* node = CurrentShipNode(ship);
  if (node == nullptr) return kActionComplete;
  OriginalWorldPoint point = ReadShipNodePoint(node);
  return SailToPoint(ship, &point);
}

int RunOriginalShipAction004c5cc0(OriginalEntity* entity) {
  OriginalShip* ship = ShipOfEntity(entity);
  if (g_activeSimState == kSimWorld) return kActionComplete;
  if (g_activeSimState != kSimSailing && g_activeSimState != kSimBattle) return kActionContinue;
  OriginalEntityActionNode* node = CurrentShipNode(ship);
  if (node == nullptr) return kActionComplete;
  OriginalWorldPoint point = ReadShipNodePoint(node);
  OffsetOriginalPositionByHeading(ShipX(ship), ShipY(ship), ship->wantedHeading,
                                  4 * og_alias_g_shipTargetArriveDistance, &point.x, &point.y);
  WriteShipNodePoint(node, point);
  SailToPoint(ship, &point);
  return kActionContinue;
}

int RunOriginalShipAction004c4c70(OriginalEntity* entity) {
  OriginalShip* ship = ShipOfEntity(entity);
  switch (g_activeSimState) {
    case kSimWorld:
    case kSimSailing: StopFleetOf(ship); return kActionComplete;
    case kSimBattle: return StopInBattle(ship);
    default: return kActionContinue;
  }
}

int RunOriginalShipAction004c5840(OriginalEntity* entity) {
  OriginalShip* ship = ShipOfEntity(entity);
  if (g_activeSimState == kSimSailing) {
    UpdateOriginalShipField5d1(ship);
  } else if (g_activeSimState == kSimBattle) {
    if (ship->shipType != kShipTypeRowingBoat) UpdateOriginalShipField5d1(ship);
    RefreshOriginalShipMotionGeometry(ship);
  }
  return kActionContinue;
}

int RunOriginalShipAction004c5890(OriginalEntity* entity) {
  OriginalShip* ship = ShipOfEntity(entity);
  if ((ship->header.flags & kShipFleetLeader) != 0) return kActionComplete;
  auto* leader = static_cast<OriginalShip*>(ship->fleetLeader);
  if (leader == nullptr) return kActionComplete;
  switch (g_activeSimState) {
    case kSimWorld:
      ship->header.x = leader->header.x;
      ship->header.y = leader->header.y;
      return kActionContinue;
    case kSimSailing: {
      OriginalWorldPoint station = StationBehind(leader, PlaceBehind(ship, leader));
      ship->header.x = static_cast<uint32_t>(station.x);
      ship->header.y = static_cast<uint32_t>(station.y);
      ship->header.heading = leader->header.heading;
      return kActionContinue;
    }
    case kSimBattle: {
      OriginalWorldPoint station = StationBehind(leader, PlaceBehind(ship, leader));
      AvoidShipsOnTheWay(ship, &station, nullptr);
      UpdateOriginalShipPointMotion(ship, &station, 1);
      return kActionContinue;
    }
    default: return kActionContinue;
  }
}
