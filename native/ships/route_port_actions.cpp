// Docking at a reserved slot, the approach onto it, the docked chain and
// the stay in port until the fleet departs on its next route.
#include "entity/action_tree.h"
#include "entity/entity.h"
#include "entity/point_distance.h"
#include "entity/point_geometry.h"
#include "entity/world_geometry.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "ships/battle_update.h"
#include "ships/encounter_assessment.h"
#include "ships/fleet.h"
#include "ships/motion_tuning.h"
#include "ships/route_actions.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "ships/ship_fleet_marks.h"
#include "ships/ship_motion.h"
#include "ships/ship_setup.h"
#include "ships/ship_spawn.h"
#include "world/economy_tables.h"
#include "world/image_vars.h"
#include "world/ship_port_relation.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kBeforeCurrent = 0x1000008;
constexpr int32_t kSlotPointKind = 31;
constexpr uint32_t kBelowCurrent = 0xffffffff;
constexpr uint32_t kFirstSlotlessTown = 80;
constexpr int32_t kTurnStep = 4;

int32_t X(const OriginalShip* s) { return static_cast<int32_t>(s->header.x); }
int32_t Y(const OriginalShip* s) { return static_cast<int32_t>(s->header.y); }
OriginalShip* Ship(OriginalEntity* e) { return reinterpret_cast<OriginalShip*>(e); }
bool Leads(const OriginalShip* s) { return (s->header.flags & kShipFleetLeader) != 0; }

void SetCurrentCallback(OriginalShip* ship, OriginalEntityActionCallback callback) {
  if (auto* current = static_cast<OriginalEntityActionNode*>(ship->header.actionRoot.current))
    current->callback = reinterpret_cast<void*>(callback);
}

const OriginalNavigationNode* SlotNode(const OriginalShipArrivalSlot* slot) {
  return slot == nullptr || slot->node < 0 ? nullptr : OriginalWorldNode(static_cast<uint32_t>(slot->node));
}

void LayOutDocking(OriginalShip* ship, const OriginalShipArrivalSlot* slot) {
  AddOriginalShipCallbackAction(ship, kActionReleaseOnComplete, 1, RunOriginalShipAction00425950, kKindRouteEnd);
  AddOriginalShipCallbackAction(ship, kBeforeCurrent, 0, RunOriginalShipAction004255a0, kKindRouteEnd);
  if (const OriginalNavigationNode* node = SlotNode(slot))
    ScheduleOriginalShipPointAction(ship, static_cast<int32_t>(node->x), static_cast<int32_t>(node->y),
                                    kBeforeCurrent, 0, kSlotPointKind, 0);
}

// No slot free in battle: the fleet sails on toward the town's node.
void SailTowardTown(OriginalShip* ship) {
  const OriginalTownRecord* town = FindOriginalTownRecord(ship->destinationTown);
  const OriginalNavigationNode* node = town != nullptr ? OriginalWorldNode(town->worldNode) : nullptr;
  if (node == nullptr) return;
  OriginalWorldPoint point{static_cast<int32_t>(node->x), static_cast<int32_t>(node->y), static_cast<int32_t>(ship->header.z)};
  UpdateOriginalShipPointMotion(ship, &point, 1);
  SelectOriginalShipVisualState(ship);
}

void HoldFollowers(OriginalShip* leader, bool inBattle) {
  uint32_t count = OriginalFleetMemberCount(leader);
  if (count <= 1) return;
  ForEachOriginalFleetShip(NextOriginalFleetShip(leader), count - 1, [inBattle](OriginalShip* f) {
    if (inBattle) {
      f->sailCurrent = 0;
      f->header.flags |= kShipSailOverride;
    } else {
      AddOriginalEntityCallbackAction(&f->header, kActionReleaseOnComplete, 1, RunOriginalShipAction004c5840, 0);
    }
    AddOriginalEntityCallbackAction(&f->header, kActionReleaseOnComplete, kBelowCurrent, RunOriginalShipAction004c4c70,
                                    0);
  });
}

// The next route, out of port with the encounter statistics drawn anew;
// false when the route selection released the ship.
bool Depart(OriginalShip* ship) {
  ResumeOriginalShipUnderWay(ship);
  int kept = UpdateOriginalShipRouteSelection(ship);
  ClearOriginalFleetFlag400(ship);
  InitializeOriginalShipEncounterStats(ship);
  ship->portDays = 1;
  return kept != 0;
}

}  // namespace

// Mended: a slot index outside the town's table, or a town past the
// slot tables, names no slot.
OriginalShipArrivalSlot* OriginalShipHeldSlot(const OriginalShip* ship) {
  if (ship->arrivalSlot < 0 || ship->destinationTown >= kTownCount) return nullptr;
  uint32_t count = 0;
  OriginalShipArrivalSlot* slots = FindOriginalTownArrivalSlots(ship->destinationTown, &count);
  if (slots == nullptr || static_cast<uint32_t>(ship->arrivalSlot) >= count) return nullptr;
  return &slots[ship->arrivalSlot];
}

int RunOriginalShipAction00425730(OriginalEntity* entity) {
  OriginalShip* ship = Ship(entity);
  uint32_t state = g_activeSimState;
  if (!Leads(ship) || (state != kSimWorld && state != kSimSailing && state != kSimBattle)) return kActionContinue;
  if (state != kSimWorld && (ship->header.flags & kShipFullRate) != 0 && !OriginalShipOnCadence(ship, 15))
    return kActionContinue;
  uint32_t town = ship->destinationTown;
  OriginalShipArrivalSlot* slot = ReserveOriginalShipTownSlot(ship, town);
  if (slot != nullptr) {
    LayOutDocking(ship, slot);
  } else if (state == kSimWorld && town >= kFirstSlotlessTown) {
    AddOriginalShipCallbackAction(ship, kActionReleaseOnComplete, 1, RunOriginalShipAction00425950, kKindRouteEnd);
  } else if (state == kSimBattle) {
    SailTowardTown(ship);
  }
  return kActionContinue;
}

int RunOriginalShipAction004255a0(OriginalEntity* entity) {
  OriginalShip* ship = Ship(entity);
  const OriginalShipArrivalSlot* slot = OriginalShipHeldSlot(ship);
  const OriginalNavigationNode* node = SlotNode(slot);
  if (node == nullptr) return kActionComplete;
  uint8_t wanted = slot->heading;
  auto diff = static_cast<int8_t>(wanted - ship->header.heading);
  if (diff > kTurnStep || diff < -kTurnStep)
    ship->header.heading = static_cast<uint8_t>(ship->header.heading + (diff > 0 ? kTurnStep : -kTurnStep));
  else
    ship->header.heading = wanted;
  auto nx = static_cast<int32_t>(node->x), ny = static_cast<int32_t>(node->y);
  uint32_t d = ApproximatePointDistance(nx, ny, X(ship), Y(ship));
  uint8_t bearing = CalculateOriginalByteHeading(nx >> 4, ny >> 4, X(ship) >> 4, Y(ship) >> 4);
  int32_t x = 0, y = 0;
  OffsetOriginalPositionByHeading(X(ship), Y(ship), bearing, static_cast<int32_t>(d / 16), &x, &y);
  ship->header.x = static_cast<uint32_t>(x);
  ship->header.y = static_cast<uint32_t>(y);
  if (ship->header.heading != wanted) return kActionContinue;
  if (g_activeViewId == kViewSailing && d > kSlotApproachSailing) return kActionContinue;
  if (g_activeViewId == kViewBattle && d > kSlotApproachBattle) return kActionContinue;
  ship->header.x = node->x;
  ship->header.y = node->y;
  return kActionComplete;
}

int RunOriginalShipAction00425950(OriginalEntity* entity) {
  RecalculateOriginalFleetVisualCoefficients(Ship(entity));
  SetCurrentCallback(Ship(entity), RunOriginalShipAction00425970);
  return kActionContinue;
}

int RunOriginalShipAction00425970(OriginalEntity* entity) {
  SetOriginalFleetFlag400(Ship(entity));
  RecalculateOriginalFleetVisualCoefficients(Ship(entity));
  SetCurrentCallback(Ship(entity), RunOriginalShipAction004c54f0);
  return kActionContinue;
}

int RunOriginalShipAction004c54f0(OriginalEntity* entity) {
  OriginalShip* ship = Ship(entity);
  uint32_t state = g_activeSimState;
  if (state != kSimWorld && state != kSimSailing && state != kSimBattle) return kActionContinue;
  if (state != kSimWorld) UpdateOriginalShipField5d1(ship);
  if (ship->portDays == 0) {
    bool kept = Depart(ship);
    return state == kSimWorld && !kept ? kActionEntityGone : kActionComplete;
  }
  if (Leads(ship)) {
    UpdateOriginalShipPortRelationStatus(ship);
    HoldFollowers(ship, state == kSimBattle);
  }
  return kActionContinue;
}
