#include <climits>

#include "entity/entity.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "runtime/log.h"
#include "shell/image_vars.h"
#include "ships/fleet.h"
#include "ships/ship_condition.h"
#include "ships/ship_scene_services.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kViewMaskFollower = 4;
constexpr uint32_t kViewMaskLeader = 6;
constexpr uint32_t kViewMaskMap = 1;
// A ring that never comes back to the ship is walked no further than this.
constexpr uint32_t kRingWalkLimit = 0x10000;

bool Leads(const OriginalShip* ship) { return (ship->header.flags & kShipFleetLeader) != 0; }

void SetCount(OriginalShip* leader, uint32_t count) {
  leader->fleetLeader = reinterpret_cast<void*>(static_cast<uintptr_t>(count));
}

// The fleet-wide encounter state lives on the leader and moves with it.
void MoveLeaderState(OriginalShip* to, const OriginalShip* from) {
  SetCount(to, OriginalFleetMemberCount(from));
  for (uint32_t i = 0; i < 3; ++i) to->fleetStance[i] = from->fleetStance[i];
  to->encounterState = from->encounterState;
  for (uint32_t i = 0; i < 10; ++i) to->encounterStats[i] = from->encounterStats[i];
  to->encounterFlags = from->encounterFlags;
  to->previousPlayerDistance = from->previousPlayerDistance;
  to->sunkCount = from->sunkCount;
  to->flag40Count = from->flag40Count;
  to->encounterBytes[0] = from->encounterBytes[0];
}

void TakeOverFrom(OriginalShip* ship, OriginalShip* old) {
  old->header.viewMask = kViewMaskFollower;
  old->header.flags &= ~kShipFleetLeader;
  MoveLeaderState(ship, old);
  ForEachOriginalFleetShip(old, OriginalFleetMemberCount(ship), [ship](OriginalShip* at) {
    if (at != ship) at->fleetLeader = ship;
  });
  if (OriginalPrimaryShip() == old) SetOriginalPrimaryShip(ship);
}

// A ship of no fleet gathers the ring it sits in, or makes one of itself.
void GatherRing(OriginalShip* ship) {
  if (ship->fleetNext == nullptr) {
    SetCount(ship, 1);
    ship->fleetNext = ship->fleetPrev = ship;
  } else {
    uint32_t count = 1;
    OriginalShip* first = NextOriginalFleetShip(ship);
    OriginalShip* at = first;
    while (at != nullptr && at != ship && count < kRingWalkLimit) {
      at->fleetLeader = ship;
      ++count;
      at = NextOriginalFleetShip(at);
      if (at == first) break;
    }
    SetCount(ship, count);
  }
  if (ship->header.allegiance == kAllegiancePlayer && OriginalPrimaryShip() == nullptr) SetOriginalPrimaryShip(ship);
}

void InsertBeforeLeader(OriginalShip* ship, OriginalShip* leader) {
  auto* last = static_cast<OriginalShip*>(leader->fleetPrev);
  if (last == nullptr) last = leader;
  ship->fleetNext = leader;
  ship->fleetPrev = last;
  last->fleetNext = ship;
  leader->fleetPrev = ship;
}

}  // namespace

void MarkOriginalBattleRosterChanged(const OriginalShip* ship) {
  if (ship->header.allegiance == kAllegiancePlayer)
    __atomic_or_fetch(&g_presentationFlags, kPresentationBattleRosterChanged, __ATOMIC_ACQ_REL);
}

void PromoteOriginalShipFleetLeader(OriginalShip* ship) {
  if (ship == nullptr || Leads(ship)) return;
  auto* old = static_cast<OriginalShip*>(ship->fleetLeader);
  if (old != nullptr)
    TakeOverFrom(ship, old);
  else
    GatherRing(ship);
  ship->header.viewMask = kViewMaskLeader;
  ship->header.flags |= kShipFleetLeader;
  if (OriginalPrimaryShip() == ship) ship->header.viewMask |= kViewMaskMap;
}

void AttachOriginalShipToFleet(OriginalShip* ship, OriginalShip* other) {
  if (ship == nullptr || other == nullptr) return;
  OriginalShip* leader =
      Leads(other) || other->fleetLeader == nullptr ? other : static_cast<OriginalShip*>(other->fleetLeader);
  if (leader == ship || (!Leads(ship) && ship->fleetLeader == leader)) return;
  DetachOriginalShipFromFleet(ship);
  SetCount(leader, OriginalFleetMemberCount(leader) + 1);
  ship->header.allegiance = leader->header.allegiance;
  ship->fleetLeader = leader;
  InsertBeforeLeader(ship, leader);
  ship->speedCap = INT_MAX;
  // A fleet is never led by a rowing boat while a ship sails in it.
  if (leader->shipType == kShipTypeRowingBoat && ship->shipType != kShipTypeRowingBoat)
    PromoteOriginalShipFleetLeader(ship);
  MarkOriginalBattleRosterChanged(ship);
}

namespace {

void MarkFleetInPort(OriginalShip* ship, bool inPort) {
  if (ship == nullptr) return;
  ForEachOriginalShipOfFleet(ship, [inPort](OriginalShip* at) {
    at->header.flags = inPort ? at->header.flags | kShipInPort : at->header.flags & ~kShipInPort;
  });
}

}  // namespace

void SetOriginalFleetFlag400(OriginalShip* ship) { MarkFleetInPort(ship, true); }
void ClearOriginalFleetFlag400(OriginalShip* ship) { MarkFleetInPort(ship, false); }

uint32_t PropagateOriginalFleetFlag40Transitions(OriginalShip* ship) {
  OriginalShip* leader = OriginalFleetLeaderOf(ship);
  if (leader == nullptr) return 0;
  ForEachOriginalFleetShip(ship, OriginalFleetMemberCount(leader), [leader](OriginalShip* at) {
    if ((at->header.flags & kShipStruck) == 0) ++leader->flag40Count;
    ApplyOriginalShipFlag40Transition(at);
  });
  return 0;
}
