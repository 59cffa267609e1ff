#include "entity/entity.h"
#include "world/image_vars.h"
#include "ships/ship.h"

namespace {

constexpr uint32_t kViewMaskFollower = 4;
constexpr uint32_t kViewMaskLeader = 6;
constexpr uint32_t kViewMaskMap = 1;

OriginalShip* Next(OriginalShip* ship) { return static_cast<OriginalShip*>(ship->fleetNext); }
bool Leads(const OriginalShip* ship) { return (ship->header.flags & kShipFleetLeader) != 0; }
void SetCount(OriginalShip* leader, uint32_t count) {
  leader->fleetLeader = reinterpret_cast<void*>(static_cast<uintptr_t>(count));
}

void UnlinkFromRing(OriginalShip* ship) {
  auto* next = Next(ship);
  auto* previous = static_cast<OriginalShip*>(ship->fleetPrev);
  if (next != nullptr && previous != nullptr) {
    previous->fleetNext = next;
    next->fleetPrev = previous;
  }
}

// A leader leaving a fleet of several hands it to the first other ship that
// is not a rowing boat, or else to the next ship.
void HandOverLeadership(OriginalShip* ship, uint32_t count) {
  OriginalShip* heir = nullptr;
  OriginalShip* at = Next(ship);
  for (uint32_t i = 1; at != nullptr && i < count; ++i, at = Next(at))
    if (at->shipType < kShipTypeRowingBoat) {
      heir = at;
      break;
    }
  if (heir == nullptr) heir = Next(ship);
  PromoteOriginalShipFleetLeader(heir);
  UnlinkFromRing(ship);
  SetCount(heir, OriginalFleetMemberCount(heir) - 1);
  ship->header.flags &= ~kShipFleetLeader;
}

}  // namespace

OriginalShip* OriginalPrimaryShip() { return EntityFromLink<OriginalShip>(g_primaryShip); }
void SetOriginalPrimaryShip(OriginalShip* ship) { g_primaryShip = EntityLink(ship); }

uint32_t OriginalFleetMemberCount(const OriginalShip* leader) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(leader->fleetLeader));
}

OriginalShip* OriginalFleetLeaderOf(OriginalShip* ship) {
  if (Leads(ship)) return ship;
  return static_cast<OriginalShip*>(ship->fleetLeader);
}

uint32_t OriginalFleetSizeOf(OriginalShip* ship) {
  OriginalShip* leader = OriginalFleetLeaderOf(ship);
  return leader == nullptr ? 0 : OriginalFleetMemberCount(leader);
}

void PromoteOriginalShipFleetLeader(OriginalShip* ship) {
  if (ship == nullptr || Leads(ship)) return;
  auto* old = static_cast<OriginalShip*>(ship->fleetLeader);
  if (old != nullptr) {
    old->header.viewMask = kViewMaskFollower;
    old->header.flags &= ~kShipFleetLeader;
    uint32_t count = OriginalFleetMemberCount(old);
    SetCount(ship, count);
    OriginalShip* at = old;
    for (uint32_t i = 0; at != nullptr && i < count; ++i, at = Next(at))
      if (at != ship) at->fleetLeader = ship;
    if (OriginalPrimaryShip() == old) SetOriginalPrimaryShip(ship);
  } else if (ship->fleetNext != nullptr) {
    uint32_t count = 1;
    for (OriginalShip* at = Next(ship); at != nullptr && at != ship; at = Next(at), ++count) at->fleetLeader = ship;
    SetCount(ship, count);
  } else {
    SetCount(ship, 1);
    ship->fleetNext = ship->fleetPrev = ship;
  }
  if (old == nullptr && ship->header.allegiance == kAllegiancePlayer && OriginalPrimaryShip() == nullptr)
    SetOriginalPrimaryShip(ship);
  ship->header.viewMask = kViewMaskLeader;
  ship->header.flags |= kShipFleetLeader;
  if (OriginalPrimaryShip() == ship) ship->header.viewMask |= kViewMaskMap;
}

void AttachOriginalShipToFleet(OriginalShip* ship, OriginalShip* target) {
  if (ship == nullptr || target == nullptr) return;
  OriginalShip* leader = OriginalFleetLeaderOf(target);
  if (leader == nullptr) leader = target;
  if (leader == ship || ship->fleetLeader == leader) return;
  DetachOriginalShipFromFleet(ship);
  SetCount(leader, OriginalFleetMemberCount(leader) + 1);
  ship->header.allegiance = leader->header.allegiance;
  ship->fleetLeader = leader;
  auto* last = static_cast<OriginalShip*>(leader->fleetPrev);
  if (last == nullptr) last = leader;
  ship->fleetNext = leader;
  ship->fleetPrev = last;
  last->fleetNext = ship;
  leader->fleetPrev = ship;
  if (leader->shipType >= kShipTypeRowingBoat && ship->shipType < kShipTypeRowingBoat)
    PromoteOriginalShipFleetLeader(ship);
}

// The first version keeps the fleet ring only: the end of the game when the
// flagship goes, encounter groups and the arrival counter come later.
void DetachOriginalShipFromFleet(OriginalShip* ship) {
  if (ship == nullptr) return;
  if (!Leads(ship)) {
    auto* leader = static_cast<OriginalShip*>(ship->fleetLeader);
    if (leader != nullptr) SetCount(leader, OriginalFleetMemberCount(leader) - 1);
    UnlinkFromRing(ship);
  } else if (OriginalFleetMemberCount(ship) > 1) {
    HandOverLeadership(ship, OriginalFleetMemberCount(ship));
  } else {
    SetCount(ship, 0);
    ship->header.flags &= ~kShipFleetLeader;
  }
  ship->fleetNext = ship->fleetPrev = nullptr;
  ship->fleetLeader = nullptr;
}

namespace {

void MarkFleetInPort(OriginalShip* ship, bool inPort) {
  OriginalShip* leader = OriginalFleetLeaderOf(ship);
  if (leader == nullptr) return;
  uint32_t count = OriginalFleetMemberCount(leader);
  OriginalShip* at = leader;
  for (uint32_t i = 0; at != nullptr && i < count; ++i, at = Next(at))
    at->header.flags = inPort ? at->header.flags | kShipInPort : at->header.flags & ~kShipInPort;
}

}  // namespace

void SetOriginalFleetFlag400(OriginalShip* ship) { MarkFleetInPort(ship, true); }
void ClearOriginalFleetFlag400(OriginalShip* ship) { MarkFleetInPort(ship, false); }
