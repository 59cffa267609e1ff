// The game's static records: the vectors, arrays of vectors, post-battle
// records and player record blocks constructed before the main loop, each
// with its initialiser, constructor, registration and destructor. The
// clean-ups run at process exit in the reverse order of construction.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Told after each object is constructed (destroyed 0) and after its clean-up
// ran (destroyed 1), by its number in RunStaticInitializers' list (1 to 36).
typedef void (*StaticRecordObserver)(int number, int destroyed);
void SetStaticRecordObserver(StaticRecordObserver observer);
void NotifyStaticRecord(int number, int destroyed);

// One record block: its player-state part cleared; returns the block.
OriginalSaveRecordBlock* ConstructOriginalSaveRecordBlock(OriginalSaveRecordBlock* block);
// A record block's destructor: nothing to release.
void InvokeOriginalNoOpHandlerOffset98(OriginalSaveRecordBlock* block);
// One element of the array of vectors: its tag byte from its own address.
OriginalVector* ConstructOriginalContainerElement0042ba00(OriginalVector* element);

// The initialisers, in the order RunStaticInitializers calls them.
void InitializeOriginalPostBattleRecordGlobal();
void InitializeOriginalGlobalRecord00422390(int32_t argument);
void InitializeOriginalShipRosterVectorGlobal(int32_t argument);
void InitializeOriginalShipRecordVectorGlobal(int32_t argument);
void InitializeOriginalGlobalRecord0042b3f0(int32_t argument);
void InitializeOriginalGlobalRecord0042b460(int32_t argument);
void InitializeOriginalGlobalRecord0042b4d0(int32_t argument);
void ConstructOriginalStaticObject5570(int32_t argument);
void ConstructOriginalStaticObject6a30(int32_t argument);
void ConstructOriginalStaticObject5560(int32_t argument);
void ConstructOriginalStaticObject55a0(int32_t argument);
void InitializeOriginalGlobalRecord0042b700(int32_t argument);
void InitializeOriginalGlobalRecord0042b770(int32_t argument);
void InitializeOriginalGlobalRecord0042b7e0(int32_t argument);
void InitializeOriginalGlobalRecord0042b850(int32_t argument);
void InitializeOriginalGlobalRecord0042b8c0(int32_t argument);
void InitializeOriginalGlobalRecord0042b930(int32_t argument);
void InitializeOriginalContainerArray0042b9a0();
void InitializeOriginalGlobalRecord0042ba20(int32_t argument);
void InitializeOriginalOverlayFleetEntityVectorGlobal(int32_t argument);
void InitializeOriginalOverlayFleetRecordVectorGlobal(int32_t argument);
void InitializeOriginalSaveRecordBlockGlobal();
void InitializeOriginalStaticObject004578e0(int32_t argument);
void InitializeOriginalRecordArray0047c840();
void InitializeOriginalVector006dd2f0Global(int32_t argument);
void SetupOriginalVisitPostBattleRecordGlobal();
void InitializeOriginalRecruitPoolVector004ac8c0(int32_t argument);
void InitializeOriginalFleetShipVector004adab0(int32_t argument);
void InitializeOriginalFleetRecordVector004adb20(int32_t argument);
void InitializeOriginalFleetPriceVector004adb90(int32_t argument);
void InitializeOriginalGlobalVector004adc00(int32_t argument);
void InitializeOriginalGlobalRecord004adc70(int32_t argument);
void InitializeOriginalGlobalRecord004adce0(int32_t argument);
void InitializeOriginalGlobalRecord004add50(int32_t argument);
void InitializeOriginalGlobalRecord004e5a00(int32_t argument);
