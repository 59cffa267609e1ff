#include "ships/encounter_machine_links.h"

// No assessment: no fleet recognises the player.
bool RollOriginalShipFleeChance(OriginalShip*) { return false; }
// No assessment: the relation code stays as it is.
void ComputeOriginalShipStanceByte(OriginalShip*) {}
// No approach steps: the fleet stays in its approach state, never at close range.
bool AdvanceOriginalShipEncounterApproachStage(OriginalShip*) { return true; }
// The bits the assessment reads: hit or boarded (0x2), ordered attacked (0x40).
bool QueryOriginalShipEncounterFlagBits(OriginalShip* ship) { return (ship->encounterFlags & 0x42) != 0; }
// No readiness test: no ship is ready.
uint32_t CountOriginalUnitListMatches(OriginalShip*) { return 0; }
// No assessment: no fleet is eligible.
OriginalShip* SelectOriginalEligibleEncounterFleet(OriginalShip*) { return nullptr; }
// No groups: the fleet sails as one.
void RegroupOriginalShipFleetEncounterMembers(OriginalShip*) {}
void BalanceOriginalShipFleetEncounterGroups(OriginalShip*) {}
void RunOriginalShipEncounterGroup(OriginalShip*, OriginalShip*) {}
// No firing: the status modes stay as they are.
void SelectOriginalFleetStatusMode(OriginalShip*, uint32_t) {}
