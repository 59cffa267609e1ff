#include "ships/ship_actions.h"

#include "entity/entity.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "ships/fleet.h"
#include "ships/ship.h"
#include "ships/ship_motion.h"
#include "ships/ship_scene_services.h"

namespace {

// Kinds that hold a ship: a new order of another kind is refused while one
// of them is current.
constexpr int32_t kProtectedKinds[] = {19, 21, 34, 36, 37, 41, 42};
constexpr uint32_t kPanelTemplateChest = 10;

bool HoldsProtectedKind(OriginalShip* ship, int32_t kind) {
  auto* current = static_cast<OriginalEntityActionNode*>(ship->header.actionRoot.current);
  if (current == nullptr) return false;
  auto held = static_cast<int32_t>(current->value);
  if (held == kind) return false;
  for (int32_t protectedKind : kProtectedKinds)
    if (held == protectedKind) return true;
  return false;
}

bool HasCurrentKind(OriginalShip* ship, int32_t kind) {
  auto* current = static_cast<OriginalEntityActionNode*>(ship->header.actionRoot.current);
  return current != nullptr && static_cast<int32_t>(current->value) == kind;
}

void PrepareFollower(OriginalShip* follower, const OriginalShip* leader, int32_t kind, bool force) {
  if (!HasCurrentKind(follower, kind)) {
    if (force)
      AddOriginalEntityCallbackAction(&follower->header, 0, 1, RunOriginalShipAction004c5890, kind);
    else
      AddOriginalShipCallbackAction(follower, 0, 1, RunOriginalShipAction004c5890, kind);
  }
  follower->sailOverride = 255;
  if (leader->header.allegiance != kAllegiancePlayer) follower->sailSetting = 255;
  follower->header.flags = (follower->header.flags & ~(kShipHoveTo | kShipSailOverride)) | kShipUnderWay;
  if (follower->objectUi != nullptr && g_activeViewId == kViewBattle &&
      OriginalObjectUiTemplateId(follower->objectUi) == static_cast<int32_t>(kPanelTemplateChest))
    ReleaseOriginalObjectUi(&follower->objectUi);
}

// The ship a boat rows back to once its own ship is gone: the leader, or
// the first member after it that is not a rowing boat.
OriginalShip* BoatGoalAfterRelease(OriginalShip* boat) {
  OriginalShip* leader = OriginalFleetLeaderOf(boat);
  OriginalShip* goal = leader;
  uint32_t steps = OriginalFleetMemberCount(leader);
  for (uint32_t i = 0; i < steps && goal != nullptr && goal->shipType == kShipTypeRowingBoat; ++i)
    goal = NextOriginalFleetShip(goal);
  return goal;
}

}  // namespace

uint32_t OriginalShipBaseOrderDepth(const OriginalShip* ship) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(ship->header.actionRoot.callback));
}

void SetOriginalShipBaseOrderDepth(OriginalShip* ship, uint32_t depth) {
  ship->header.actionRoot.callback = reinterpret_cast<void*>(static_cast<uintptr_t>(depth));
}

OriginalEntityActionNode* AddOriginalShipCallbackAction(OriginalShip* ship, uint32_t flags, uint32_t depth,
                                                        OriginalEntityActionCallback callback, int32_t kind) {
  if (ship == nullptr || HoldsProtectedKind(ship, kind)) return nullptr;
  return AddOriginalEntityCallbackAction(&ship->header, flags, depth, callback, kind);
}

int32_t PrepareOriginalFleetFollowerActions(OriginalShip* ship, uint32_t kind, uint32_t force) {
  if (ship == nullptr) return ApplyOriginalFleetSpeedCap(nullptr, 255);
  OriginalShip* leader = OriginalFleetLeaderOf(ship);
  uint32_t members = OriginalFleetMemberCount(leader);
  if (members > 1)
    ForEachOriginalFleetShip(NextOriginalFleetShip(leader), members - 1, [&](OriginalShip* follower) {
      if (follower != leader) PrepareFollower(follower, leader, static_cast<int32_t>(kind), force != 0);
    });
  return ApplyOriginalFleetSpeedCap(leader, 255);
}

void ResolveOriginalShipOwnerAndScheduleAction(OriginalShip* boat) {
  if (boat == nullptr || boat->boatChain == nullptr) return;
  auto* goal = static_cast<OriginalShip*>(boat->boatChain);
  if ((goal->header.flags & kEntityReleased) != 0) {
    if ((boat->header.flags & kShipFleetLeader) != 0) return;
    goal = BoatGoalAfterRelease(boat);
    boat->boatChain = goal;
  }
  OriginalEntityActionNode* node =
      AddOriginalShipCallbackAction(boat, kActionReleaseOnComplete, 1, RunOriginalShipAction004c4380, kShipKindEscort);
  if (node == nullptr) return;
  *OriginalActionParameter(node, 0) = EntityLink(goal);
  node->flags |= kActionTargetEntityLink;
}
