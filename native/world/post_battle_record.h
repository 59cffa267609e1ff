// The post-battle record: a pool of goods, crews, arms, shot, gold, rowing
// boats, land units and carried markers lying outside the fleet's ships
// (the dock, the visit screens, the booty of a won battle), with its lists,
// its totals and its sharing-out over a fleet by category.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Reset flag: keep the people (participants and crews) and the gold.
constexpr uint32_t kPostBattleKeepPeopleAndGold = 2;
// Every category of the sharing-out: commodities 0-13 (bits 0-13), then
// cannons, muskets, pistols, grenades, shot, marines, gunners, sailors,
// gold, boats, officers, prisoners, passengers and items.
constexpr uint32_t kPostBattleAllCategories = 0x0fffffff;
constexpr uint32_t kPostBattleCommodityCount = 14;

// Construction and destruction.
// Clears the record's first two words, its three vectors and word 0xa8, then
// resets it to an empty pool. Never fails.
OriginalPostBattleRecord* ConstructOriginalPostBattleRecord(OriginalPostBattleRecord* record);
// Releases the blocks of the item list, the boat queue and the participant
// list (in that order) and clears their addresses; tags stay.
OriginalPostBattleRecord* OriginalFunction0041f990(OriginalPostBattleRecord* record);
// Releases one vector's block and clears its addresses; the tag stays.
OriginalVector* OriginalFunction00422a30(OriginalVector* vector);

// Abnormal-exit clean-ups of the frames that hold a post-battle record or a
// presentation vector, listed in the narrow pointer table; nothing calls
// them in the normal flow.
void UnwindOriginalPostBattleRecord004fee80(OriginalPostBattleRecord* record);
void UnwindOriginalPostBattleRecord004feea0(OriginalPostBattleRecord* record);
void UnwindOriginalPostBattleRecord004fef10(OriginalPostBattleRecord* record);
void UnwindOriginalPostBattleRecord004fef30(OriginalPostBattleRecord* record);
void UnwindOriginalPostBattleRecord004fef50(OriginalPostBattleRecord* record);
void UnwindOriginalPostBattleRecord004fef70(OriginalPostBattleRecord* record);
void UnwindOriginalPresentationContainer004fef90(OriginalVector* vector);

// The reset: releases the held units and markers and clears the amounts;
// flag 2 keeps the participants, the crews and the gold.
OriginalPostBattleRecord* OriginalFunction004204a0(OriginalPostBattleRecord* record, uint32_t flags);
// Takes every participant off the record and releases those still on the
// unit list; null.
void* DrainOriginalPostBattleParticipantEntities(OriginalPostBattleRecord* record);
// Releases every held marker still on the class-16 list and empties the
// item list; the list's old end.
uint32_t DrainOriginalPostBattleLinkedEntities(OriginalPostBattleRecord* record);
// Empties the boat queue, keeping its block; the old end.
uint32_t ClearOriginalPostBattleRecordArray1c(OriginalPostBattleRecord* record);

// The category a participant is counted under: by its second type byte
// when that is set, else by its type byte.
enum PostBattleParticipantCategory : uint32_t {
  kParticipantUncounted,
  kParticipantOfficer,
  kParticipantPrisoner,
  kParticipantPassenger,
};
PostBattleParticipantCategory QueryPostBattleParticipantCategory(const OriginalUnit* unit);

// Lists. Null records, units and entities do nothing; queries past the end
// answer null.
void RecordOriginalPostBattleEntityOutcome(OriginalPostBattleRecord* record, OriginalUnit* unit);
void RemoveOriginalPostBattleParticipant(OriginalPostBattleRecord* record, OriginalUnit* unit);
OriginalUnit* QueryOriginalPostBattleParticipantListEntry(const OriginalPostBattleRecord* record, uint32_t index);
OriginalUnit* QueryOriginalPostBattleParticipantListFront(const OriginalPostBattleRecord* record);
void InsertOriginalPostBattleRecordListEntry(OriginalPostBattleRecord* record, OriginalEntity* entity);
void RemoveOriginalPostBattleRecordEntry(OriginalPostBattleRecord* record, OriginalEntity* entity);
OriginalEntity* QueryOriginalPostBattleRecordListEntry(const OriginalPostBattleRecord* record, uint32_t index);
OriginalEntity* QueryOriginalPostBattleRecordListFront(const OriginalPostBattleRecord* record);
void InsertOriginalPostBattleRecordQueueEntry(OriginalPostBattleRecord* record, uint32_t token);
void EraseOriginalPostBattleQueuedRecord(OriginalPostBattleRecord* record, uint32_t index);

// Totals.
// Adds fourteen amounts, by commodity, to the goods; past the last entry.
float* AccumulateOriginalPostBattleCommodityTotals(OriginalPostBattleRecord* record, const float* amounts);
// The record's load weight in load units (nothing for a null ship).
void ComputeOriginalFleetLoadWeightTotal(OriginalPostBattleRecord* record, const OriginalShip* ship);
// The weight the departure check compares with its threshold.
double ComputeOriginalPostBattleScore(const OriginalPostBattleRecord* record);
// The number of things the record holds; 0 when it is empty.
double ComputeOriginalPostBattleRecordGrandTotal(const OriginalPostBattleRecord* record);

