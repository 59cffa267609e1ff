// The pursuit family (escort, pursuits, boarding) and the flank station.
#include "entity/entity.h"
#include "entity/point_geometry.h"
#include "entity/world_geometry.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "ships/motion_tuning.h"
#include "ships/ship.h"
#include "ships/ship_action_nodes.h"
#include "ships/ship_actions.h"
#include "ships/ship_motion.h"
#include "world/image_vars.h"

namespace {

enum class MapRule { kDone, kRelease };
enum class Steering { kAvoidOthers, kAvoidAny, kStraight };

struct Pursuit {
  MapRule onMap;
  bool followsInSailingView;
  Steering inBattle;
};

// A row of the pursuit table: what the order does in each state.
int RunPursuit(OriginalEntity* entity, const Pursuit& rule) {
  OriginalShip* ship = ShipOfEntity(entity);
  if (g_activeSimState == kSimWorld) {
    if (rule.onMap == MapRule::kDone) return kActionComplete;
    ReleaseOriginalEntity(entity);
    return kActionEntityGone;
  }
  if (g_activeSimState != kSimSailing && g_activeSimState != kSimBattle) return kActionContinue;
  OriginalShip* target = CurrentShipNodeTarget(ship);
  // Mended: a node restored without its ship ends instead of reading
  // through a null reference.
  if (target == nullptr) return kActionComplete;
  OriginalWorldPoint at = ShipPosition(target);
  if (g_activeSimState == kSimSailing) {
    if (!rule.followsInSailingView) return kActionComplete;
    UpdateOriginalShipTargetMotion(ship, &at, 1);
    return kActionContinue;
  }
  if (rule.inBattle != Steering::kStraight)
    AvoidShipsOnTheWay(ship, &at, rule.inBattle == Steering::kAvoidOthers ? target : nullptr);
  UpdateOriginalShipPointMotion(ship, &at, 1);
  return kActionContinue;
}

// Beside the target at close range, on the side the ship's heading gives.
void FlankStation(OriginalShip* ship, const OriginalShip* target, OriginalWorldPoint* station) {
  int32_t range = og_alias_g_shipCloseRangeDistance;
  if (CalculateOriginalPointDistance(ShipX(target), ShipY(target), ShipX(ship), ShipY(ship)) >= range) return;
  uint8_t f = ship->header.heading;
  bool crossing = static_cast<uint8_t>(ship->header.heading - target->header.heading) < 128;
  auto g = static_cast<uint8_t>(crossing ? f + 64 : f - 64);
  OffsetOriginalPositionByHeading(ShipX(target), ShipY(target), g, range, &station->x, &station->y);
}

}  // namespace

int RunOriginalShipAction004c4380(OriginalEntity* ship) {
  return RunPursuit(ship, {MapRule::kDone, false, Steering::kAvoidOthers});
}
int RunOriginalShipAction004c46d0(OriginalEntity* ship) {
  return RunPursuit(ship, {MapRule::kDone, true, Steering::kAvoidOthers});
}
int RunOriginalShipAction004c4b70(OriginalEntity* ship) {
  return RunPursuit(ship, {MapRule::kDone, true, Steering::kAvoidAny});
}
int RunOriginalShipAction004c4430(OriginalEntity* ship) {
  return RunPursuit(ship, {MapRule::kRelease, true, Steering::kAvoidAny});
}
int RunOriginalShipAction004c4c20(OriginalEntity* ship) {
  return RunPursuit(ship, {MapRule::kDone, true, Steering::kStraight});
}

int RunOriginalShipAction004c5d20(OriginalEntity* entity) {
  OriginalShip* ship = ShipOfEntity(entity);
  if (g_activeSimState == kSimWorld) return kActionComplete;
  OriginalEntityActionNode* node = CurrentShipNode(ship);
  auto* parent = node != nullptr ? static_cast<OriginalEntityActionNode*>(node->parent) : nullptr;
  OriginalShip* target = CurrentShipNodeTarget(ship);
  // Mended: without a target or a parent node there is no station; the
  // root's words hold the tree's own links, never a point.
  if (target == nullptr || parent == nullptr || parent == &ship->header.actionRoot) return kActionComplete;
  OriginalWorldPoint station = ReadShipNodePoint(parent);
  if (g_activeSimState == kSimSailing) {
    uint8_t bearing =
        CalculateOriginalByteHeading(ShipX(target) >> 4, ShipY(target) >> 4, ShipX(ship) >> 4, ShipY(ship) >> 4);
    auto off = static_cast<uint8_t>(bearing - ship->header.heading);
    if (off >= 64 && off <= 192) return kActionComplete;  // the target is not ahead
    FlankStation(ship, target, &station);
    WriteShipNodePoint(parent, station);
  }
  UpdateOriginalShipTargetMotion(ship, &station, 1);
  return kActionContinue;
}
