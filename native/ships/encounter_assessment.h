// What a fleet makes of the player's fleet and of its neighbours: whether it
// recognises the player, its relation code, what a fleet met on the map does
// to the voyage, its encounter statistics, approach stages, provocation
// marks and target fleet, its speed limit, readiness, the counts of
// threatening and struck ships near it, the fleet sums, the boarding combat
// values and the reservation of a town's arrival slot. The fleet operations
// take any ship of the fleet and work on its leader.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// The relation matrix entry g_diplomacyRelations[row x 8 + column]; a row
// or column above 7 is unaligned and reads og_alias_g_stanceValueNation7.
uint8_t OriginalDiplomacyRelation(uint8_t row, uint8_t column);

// Recognition: true when the fleet knows the player (a percent roll
// limited to 5..95 unless decided before).
bool RollOriginalShipFleeChance(OriginalShip* ship);
// Sets townStanding, the fleet's relation code toward the player.
void ComputeOriginalShipStanceByte(OriginalShip* ship);
// The one-time relation decision; true means an interception. False again
// until the port relation update clears encounterFlags.
bool UpdateOriginalUnitCombatRelationFlags(OriginalShip* ship);
// A fleet met on the Caribbean map: 0 nothing, 1 ask the player, 2 straight
// to the sailing view.
uint32_t QueryOriginalShipRangeBehaviorOutcome(OriginalShip* ship);

// The statistics and stance by fleet role; nothing for a ship without a
// captain.
void InitializeOriginalShipEncounterStats(OriginalShip* ship);
// The statistics, then the start-year ship's attack readiness by role.
void InitializeOriginalShipEncounterField5ff(OriginalShip* ship);
// Marks a ship without a captain in its encounter bytes.
void InitializeOriginalShipEncounterField60a(OriginalShip* ship);
// Stores the value limited to 0..255.
void StoreOriginalClampedByte(uint8_t* out, int32_t value);
// Adds the signed a to encounterStats[7] and b to [8], each saturating at 0
// and 255.
void AdjustOriginalShipStateBytePair(OriginalShip* ship, int8_t a, int8_t b);

// The approach stage by the leader's playerDistance (states 2 to 5).
bool AdvanceOriginalShipEncounterApproachStage(OriginalShip* leader);
// True when the ship was hit, boarded or attacked by the player.
bool QueryOriginalShipEncounterFlagBits(OriginalShip* ship);
// Marks the fleet as provoked: flags into every ship's encounterFlags and
// bit (1 << code) into its offenceMask; code 5 without flag 0x800000
// also provokes every ship of the leader's nation within 491,520.
void MarkOriginalFleetStateFlags(OriginalShip* ship, uint32_t flags, uint32_t code);
// The nearest fleet leader among the leader's nearby ships it turns
// against, or null.
OriginalShip* SelectOriginalEligibleEncounterFleet(OriginalShip* leader);

// The speed of the fleet's slowest ship in the active simulation state,
// floored by type; INT_MAX for an empty fleet or another state.
int32_t QueryOriginalFleetSpeedLimit(OriginalShip* ship, int useTrim);

// Ready to fight: cannons, gunners for each and more shot than cannons x
// the capacity scalar x 4.
bool QueryOriginalUnitField4dcThreshold(OriginalShip* ship);
// The ready ships of the fleet that are not rowing boats.
uint32_t CountOriginalUnitListMatches(OriginalShip* ship);

// The nearby ships of another nation, not struck nor released, that threaten
// (attacked, boarded, spotted or in a fighting state) within range.
uint32_t CountOriginalNearbyHostileFleetShips(OriginalShip* ship, uint32_t range);
// The same summed over the fleet.
uint32_t SumOriginalUnitGroupMetric(OriginalShip* ship, uint32_t range);
// The nearby ships of another nation that have struck and are not sinking,
// within range.
uint32_t CountOriginalNearbyHostileShipsInRange(OriginalShip* ship, uint32_t range);
// The same summed over the fleet.
uint32_t TallyOriginalUnitGroupMetric(OriginalShip* ship, uint32_t range);
// True when the exact distance is at most both ships' engage ranges.
bool QueryOriginalUnitsWithinRange(OriginalShip* ship, OriginalShip* other);
// boatValue and boatValueF summed over the fleet.
uint32_t SumOriginalUnitGroupIntValue(OriginalShip* ship);
double SumOriginalUnitGroupFloatValue(OriginalShip* ship);

// combatModifier from the captain and the rum bracket.
void UpdateOriginalShipCombatSkillModifier(OriginalShip* ship);
// The ship's value in a boarding fight against its panelPartner (1 or 2
// without a captain).
uint32_t CalculateOriginalShipPartnerCombatValue(OriginalShip* ship);

// The first free arrival slot of the town (up to 80), now taken, for a
// fleet leader; its index goes to arrivalSlot, -1 when none was reserved.
OriginalShipArrivalSlot* ReserveOriginalShipTownSlot(OriginalShip* ship, uint32_t town);
