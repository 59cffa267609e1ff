// First versions of what the encounter machine calls of the encounter
// assessment, the encounter groups and the broadside firing, which are
// being built beside it: each answers as a world without them.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"
#include "runtime/records.h"

// Encounter assessment: does the fleet recognise the player.
bool RollOriginalShipFleeChance(OriginalShip* ship);
// Encounter assessment: sets the fleet's relation code townStanding.
void ComputeOriginalShipStanceByte(OriginalShip* ship);
// Encounter assessment: one step of the approach states 2 to 5; false at close range.
bool AdvanceOriginalShipEncounterApproachStage(OriginalShip* leader);
// Encounter assessment: the fleet was hit, boarded or ordered attacked by the player.
bool QueryOriginalShipEncounterFlagBits(OriginalShip* ship);
// Encounter assessment: the fleet's ready ships.
uint32_t CountOriginalUnitListMatches(OriginalShip* ship);
// Encounter assessment: the leader of the fleet this one attacks, or null.
OriginalShip* SelectOriginalEligibleEncounterFleet(OriginalShip* leader);
// Encounter groups: rebuilds the fleet's groups from scratch.
void RegroupOriginalShipFleetEncounterMembers(OriginalShip* ship);
// Encounter groups: groups the fleet by shipTier.
void BalanceOriginalShipFleetEncounterGroups(OriginalShip* ship);
// Encounter groups: one run of the group toward the target (or none).
void RunOriginalShipEncounterGroup(OriginalShip* groupLeader, OriginalShip* target);
// Broadside firing: the status mode of every ship of the fleet.
void SelectOriginalFleetStatusMode(OriginalShip* ship, uint32_t mode);
