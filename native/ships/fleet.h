// Fleets beyond joining and leaving: the bounded walk every fleet service
// takes, the struck-colours walk, the fleet totals, the officer counts and
// the searches for a leader or a member.
#pragma once

#include <cstdint>

#include "runtime/records.h"
#include "ships/ship.h"

inline OriginalShip* NextOriginalFleetShip(const OriginalShip* ship) {
  return static_cast<OriginalShip*>(ship->fleetNext);
}

// Visits up to count ships from start along fleetNext. Mended: a ring that
// saved data broke can neither crash nor loop: the walk also stops at a
// null link and when it comes back to start. visit may take its ship out of
// the fleet; the next ship is read before.
template <typename Visit>
void ForEachOriginalFleetShip(OriginalShip* start, uint32_t count, Visit visit) {
  OriginalShip* at = start;
  for (uint32_t i = 0; i < count && at != nullptr; ++i) {
    OriginalShip* next = NextOriginalFleetShip(at);
    visit(at);
    if (next == start) return;
    at = next;
  }
}

// The ships of the fleet of any of its ships, from the leader.
template <typename Visit>
void ForEachOriginalShipOfFleet(OriginalShip* ship, Visit visit) {
  OriginalShip* leader = OriginalFleetLeaderOf(ship);
  ForEachOriginalFleetShip(leader, OriginalFleetMemberCount(leader), visit);
}

// Raises kPresentationBattleRosterChanged when the ship is the player's.
void MarkOriginalBattleRosterChanged(const OriginalShip* ship);

// The struck-colours transition over the fleet, from the ship on; 0.
uint32_t PropagateOriginalFleetFlag40Transitions(OriginalShip* ship);

// Sums over the fleet of any of its ships; 0 for null or a released ship.
uint32_t QueryOriginalFleetQuantity498Total(OriginalShip* ship);
uint32_t QueryOriginalFleetQuantity49cTotal(OriginalShip* ship);
uint32_t QueryOriginalFleetQuantity4a0Total(OriginalShip* ship);
// Sailors beyond each ship's middle sailor threshold.
uint32_t SumOriginalFleetField498Overflow(OriginalShip* ship);
// Over the fleet of the leader given: crews ashore, sailors, gunners and
// marines ashore, and the ships that are not rowing boats.
uint32_t CalculateOriginalFleetCombinedFieldsTotal(OriginalShip* leader);
uint32_t CalculateOriginalFleetField4c4Total(OriginalShip* leader);
uint32_t CalculateOriginalFleetField4c8Total(OriginalShip* leader);
uint32_t CalculateOriginalFleetField4ccTotal(OriginalShip* leader);
uint32_t CountOriginalFleetValidShips(OriginalShip* leader);
// Officer units aboard the fleet that are not captains (kinds 16 and 17 in
// the player's fleet, 2 in another), and the first of them or null.
uint32_t CountOriginalVictoryEligibleShips(OriginalShip* leader);
OriginalUnit* FindOriginalVictoryEligibleShip(OriginalShip* leader);

// The nearest other fleet leader to the ship's leader; null for none, a
// null or a released ship.
OriginalShip* FindOriginalNearestFlaggedShip(OriginalShip* ship);
// Member searches: the leader unless a member is strictly better and not
// in the zero-ended exclusion list (32-bit entries; full-width for the
// weakest); the leader itself is never checked against the list.
OriginalShip* FindOriginalNearestFleetShip(OriginalShip* ship, int32_t x, int32_t y, const uint32_t* exclude);
OriginalShip* FindOriginalFleetMemberLowestField5c4(OriginalShip* ship, const uint32_t* exclude);
OriginalShip* FindOriginalFleetMemberHighestField5c0(OriginalShip* ship, const uint32_t* exclude);
OriginalShip* FindOriginalFleetMemberWeakestCombatValue(OriginalShip* ship, OriginalShip* const* exclude);
