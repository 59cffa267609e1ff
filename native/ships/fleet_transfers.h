// What the fleet window moves in one batch from a post-battle record to a
// ship: cargo, stores, crews, gold, land units and carried markers. Each
// answers 1 when it moved something and -1 when there was nothing to move
// or no room; the sailor and marine moves answer -2 when the ship already
// has its full complement.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// The record's whole amount of the commodity into the ship's hold when it
// fits (Jewels take no room).
int32_t CommitOriginalShipPendingCargoAmounts(OriginalPostBattleRecord* record, OriginalShip* ship, uint32_t commodity);
// Shot: 2048 load units at a time, or the whole remainder.
int32_t RestockOriginalShipSupply464(OriginalPostBattleRecord* record, OriginalShip* ship);
// Muskets, pistols and grenades, one at a time.
int32_t RestockOriginalShipSupply488(OriginalPostBattleRecord* record, OriginalShip* ship);
int32_t RestockOriginalShipSupply48c(OriginalPostBattleRecord* record, OriginalShip* ship);
int32_t RestockOriginalShipSupply490(OriginalPostBattleRecord* record, OriginalShip* ship);
// Sailors and marines up to the ship type's crew cap, within the hold.
int32_t RestockOriginalShipSupply498(OriginalPostBattleRecord* record, OriginalShip* ship);
int32_t RestockOriginalShipSupply4a0(OriginalPostBattleRecord* record, OriginalShip* ship);
// Gunners, three to a cannon, in threes.
int32_t RestockOriginalShipSupply49c(OriginalPostBattleRecord* record, OriginalShip* ship);
// Four cannons when the record holds more than three.
int32_t RestockOriginalShipSupply4dc(OriginalPostBattleRecord* record, OriginalShip* ship);
// One share of the record's gold: the gold divided by the fleet size, kept
// in og_alias_g_fleetSupplySharePerShip until the gold runs out.
int32_t AllocateOriginalShipSupplyShare53c(OriginalPostBattleRecord* record, OriginalShip* ship);
// One officer, prisoner or passenger from the participants into the ship's
// roster, when the ship has room for a person.
int32_t ClaimOriginalPostBattleParticipant70(OriginalPostBattleRecord* record, OriginalShip* ship);
int32_t ClaimOriginalPostBattleParticipant74(OriginalPostBattleRecord* record, OriginalShip* ship);
int32_t ClaimOriginalPostBattleParticipant78(OriginalPostBattleRecord* record, OriginalShip* ship);
// The first item of the record's item list onto the ship.
int32_t ClaimOriginalPostBattleRecordEntry7c(OriginalPostBattleRecord* record, OriginalShip* ship);
// Spreads the remaining gold evenly over the fleet's ships that have
// sailors (the remainder stays), then crews one person at a time while
// ships have room.
void DistributeOriginalFleetSupplies(OriginalPostBattleRecord* record, OriginalShip* ship, uint32_t categories,
                                     uint32_t highCategories);
