// The encounter group ring: attach, detach, promote, the regroup and the
// balance by tier, the encounter mode and the nearest ship of the player's
// fleet.
#include "entity/entity.h"
#include "entity/point_distance.h"
#include "ships/encounter_groups.h"
#include "ships/fleet.h"
#include "ships/ship.h"

namespace {

constexpr uint32_t kRegrouped = 0x1000;
constexpr uint8_t kHeavyTier = 2;
// Mended: a ring that saved data broke can neither crash nor loop; no
// fleet holds this many ships.
constexpr uint32_t kRingBound = 1024;

OriginalShip* Next(const OriginalShip* ship) { return static_cast<OriginalShip*>(ship->encounterGroupNext); }
OriginalShip* Prev(const OriginalShip* ship) { return EntityFromLink<OriginalShip>(ship->encounterGroupPrev); }
bool Leads(const OriginalShip* ship) { return (ship->header.flags & kShipGroupLeader) != 0; }
OriginalShip* LeaderLink(const OriginalShip* ship) {
  return Leads(ship) ? nullptr : EntityFromLink<OriginalShip>(ship->encounterGroupLeader);
}

void Unlink(OriginalShip* ship) {
  OriginalShip* next = Next(ship);
  OriginalShip* prev = Prev(ship);
  if (next != nullptr) next->encounterGroupPrev = ship->encounterGroupPrev;
  if (prev != nullptr) prev->encounterGroupNext = ship->encounterGroupNext;
}

// Gives every ring member after the ship the ship as leader; the number
// visited.
uint32_t ClaimRing(OriginalShip* ship) {
  uint32_t count = 0;
  for (OriginalShip* at = Next(ship); at != nullptr && at != ship && count < kRingBound; at = Next(at)) {
    at->encounterGroupLeader = EntityLink(ship);
    ++count;
  }
  return count;
}

}  // namespace

void PromoteOriginalShipEncounterGroup(OriginalShip* ship) {
  if (ship == nullptr || Leads(ship)) return;
  if (OriginalShip* leader = LeaderLink(ship)) {
    leader->header.flags &= ~kShipGroupLeader;
    uint32_t count = leader->encounterGroupLeader;
    ClaimRing(ship);
    ship->encounterGroupLeader = count;
  } else if (ship->encounterGroupNext != nullptr) {
    ship->encounterGroupLeader = ClaimRing(ship) + 1;
  } else {
    ship->encounterGroupLeader = 1;
    ship->encounterGroupNext = ship;
    ship->encounterGroupPrev = EntityLink(ship);
  }
  ship->header.flags |= kShipGroupLeader;
}

void DetachOriginalShipEncounterGroup(OriginalShip* ship) {
  if (ship == nullptr) return;
  if (!Leads(ship)) {
    if (OriginalShip* leader = LeaderLink(ship)) leader->encounterGroupLeader -= 1;
    Unlink(ship);
  } else if (ship->encounterGroupLeader < 2) {
    ship->header.flags &= ~kShipGroupLeader;
  } else {
    OriginalShip* heir = Next(ship);
    if (heir != nullptr && heir != ship) {
      PromoteOriginalShipEncounterGroup(heir);
      Unlink(ship);
      heir->encounterGroupLeader -= 1;
    }
    ship->header.flags &= ~kShipGroupLeader;
  }
  ship->encounterGroupNext = nullptr;
  ship->encounterGroupPrev = 0;
  ship->encounterGroupLeader = 0;
}

void AttachOriginalShipToEncounterGroup(OriginalShip* ship, OriginalShip* groupShip) {
  if (ship == nullptr || groupShip == nullptr) return;
  if (!Leads(groupShip) && LeaderLink(groupShip) != nullptr) groupShip = LeaderLink(groupShip);
  if (groupShip == ship || LeaderLink(ship) == groupShip) return;
  DetachOriginalShipEncounterGroup(ship);
  // Mended: a ship in no group gets a group of its own first; its ring
  // links would be null.
  if (!Leads(groupShip)) PromoteOriginalShipEncounterGroup(groupShip);
  OriginalShip* last = Prev(groupShip);
  groupShip->encounterGroupLeader += 1;
  ship->encounterGroupLeader = EntityLink(groupShip);
  ship->encounterGroupNext = groupShip;
  ship->encounterGroupPrev = groupShip->encounterGroupPrev;
  if (last != nullptr) last->encounterGroupNext = ship;
  groupShip->encounterGroupPrev = EntityLink(ship);
}

void RegroupOriginalShipFleetEncounterMembers(OriginalShip* ship) {
  if (ship == nullptr) return;
  ForEachOriginalFleetShip(ship, OriginalFleetMemberCount(OriginalFleetLeaderOf(ship)), [](OriginalShip* member) {
    DetachOriginalShipEncounterGroup(member);
    PromoteOriginalShipEncounterGroup(member);
    member->encounterFlags |= kRegrouped;
  });
  BalanceOriginalShipFleetEncounterGroups(ship);
}

void BalanceOriginalShipFleetEncounterGroups(OriginalShip* ship) {
  if (ship == nullptr) return;
  uint32_t count = OriginalFleetMemberCount(OriginalFleetLeaderOf(ship));
  OriginalShip* anchor = nullptr;
  ForEachOriginalFleetShip(ship, count, [&](OriginalShip* member) {
    if (member->shipTier >= kHeavyTier) return;
    if (anchor == nullptr) anchor = member;
    AttachOriginalShipToEncounterGroup(member, anchor);
  });
  // The heavy ships: groups of two, then three, three...
  anchor = nullptr;
  uint32_t i = 0;
  ForEachOriginalFleetShip(ship, count, [&](OriginalShip* member) {
    if (member->shipTier < kHeavyTier) return;
    if (anchor == nullptr) {
      anchor = member;
      AttachOriginalShipToEncounterGroup(member, anchor);
      i = 2;
    } else if (i == 3) {
      PromoteOriginalShipEncounterGroup(member);
      anchor = member;
      i = 1;
    } else {
      AttachOriginalShipToEncounterGroup(member, anchor);
      ++i;
    }
  });
}

uint32_t QueryOriginalShipEncounterMode(OriginalShip* ship) {
  switch (ship->encounterState) {
    case 5: return 0;
    case 6: return 4;
    case 7: case 8: case 11: case 12: return 3;
    case 9: case 10: return 2;
    default: return 1;
  }
}

void SelectOriginalNearestPrimaryFleetShip(OriginalShip* ship, OriginalShip* flagship, OriginalShip** out) {
  OriginalShip* best = OriginalPrimaryShip();
  *out = best;
  if (ship == nullptr || flagship == nullptr) return;
  uint32_t bestDistance = best != nullptr ? ApproximatePointDistance(ShipX(ship), ShipY(ship), ShipX(best), ShipY(best))
                                          : UINT32_MAX;
  ForEachOriginalShipOfFleet(flagship, [&](OriginalShip* member) {
    uint32_t d = ApproximatePointDistance(ShipX(ship), ShipY(ship), ShipX(member), ShipY(member));
    if (d < bestDistance) best = member, bestDistance = d;
  });
  *out = best;
}
