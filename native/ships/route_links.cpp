#include "ships/route_links.h"

#include "entity/action_tree.h"
#include "entity/entity.h"
#include "ships/ship.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kShipUnderWay = 0x1;
constexpr uint32_t kShipMissionSail = 0x100;
constexpr uint32_t kShipMayTakeChest = 0x20000;
constexpr uint32_t kBaseOrderFlags = 8;
constexpr uint32_t kBaseOrderDepth = 1;

OriginalShip* Leader(OriginalShip* ship) {
  OriginalShip* leader = OriginalFleetLeaderOf(ship);
  return leader != nullptr ? leader : ship;
}

}  // namespace

// The point order without the town set: one action, no motion.
void ScheduleOriginalShipPointAction(OriginalShip* ship, int32_t x, int32_t y, uint32_t flags, uint32_t depth,
                                     int32_t kind, uint32_t) {
  if (ship == nullptr || ship->panelPartner != nullptr) return;
  OriginalEntityActionNode* node = AddOriginalShipCallbackAction(ship, flags, depth, RunOriginalShipAction004c4a00, kind);
  if (node == nullptr) return;
  *OriginalActionParameter(node, 0) = static_cast<uint32_t>(x);
  *OriginalActionParameter(node, 1) = static_cast<uint32_t>(y);
  ship->header.flags = (ship->header.flags & ~(kShipMissionSail | kShipMayTakeChest)) | kShipUnderWay;
}

// Straight to the town's world point: no nodes are loaded to route over.
int32_t ScheduleOriginalShipTownRoute(OriginalShip* ship, uint32_t town) {
  if (ship == nullptr) return 0;
  OriginalShip* leader = Leader(ship);
  const OriginalTownRecord* record = FindOriginalTownRecord(town);
  if (record != nullptr)
    ScheduleOriginalShipPointAction(leader, record->worldX, record->worldY, kBaseOrderFlags, kBaseOrderDepth, 0, 0);
  return leader->header.allegiance == kAllegiancePlayer ? 0 : 1;
}

int32_t ScheduleOriginalShipWorldRoute(OriginalShip* ship, int32_t x, int32_t y) {
  if (ship == nullptr) return 1;
  ScheduleOriginalShipPointAction(Leader(ship), x, y, kBaseOrderFlags, kBaseOrderDepth, 0, 0);
  return 1;
}

int RunOriginalShipAction004c4a00(OriginalEntity*) { return kActionComplete; }
int RunOriginalShipRouteAction004b8030(OriginalEntity*) { return kActionComplete; }
int RunOriginalShipAction004c4fd0(OriginalEntity*) { return kActionComplete; }
int RunOriginalShipAction004c5760(OriginalEntity*) { return kActionComplete; }
int RunOriginalShipAction00425720(OriginalEntity*) { return kActionComplete; }
int RunOriginalShipAction00425730(OriginalEntity*) { return kActionComplete; }
