// The static records that are not plain vectors: the two post-battle
// records, the array of 12 vectors, the player record blocks, the vector held
// in four variables and the vector whose address words are pointer slots.
#include "app/static_records.h"
#include "runtime/arena.h"
#include "runtime/exit_and_iterate.h"
#include "runtime/image_vars.h"
#include "runtime/vector.h"
#include "save/save_record_fields.h"
#include "shell/main_loop.h"
#include "world/image_vars.h"

namespace {

void Register(OriginalExitFunction destroy) { OriginalFunction004f534e(destroy); }

// The tag byte is the low byte of the first word.
uint32_t WithTagByte(uint32_t word, uint32_t tagSource) { return (word & ~0xffu) | (tagSource >> 24); }

void ConstructElement(void* element) { ConstructOriginalContainerElement0042ba00(static_cast<OriginalVector*>(element)); }
void DestroyElement(void* element) { OriginalFunction00422a30(static_cast<OriginalVector*>(element)); }
void ConstructBlock(void* block) { ConstructOriginalSaveRecordBlock(static_cast<OriginalSaveRecordBlock*>(block)); }
void DestroyBlock(void* block) { InvokeOriginalNoOpHandlerOffset98(static_cast<OriginalSaveRecordBlock*>(block)); }

}  // namespace

// 2: the dock's post-battle record.
void CallOriginalPostBattleRecordConstructor() { ConstructOriginalPostBattleRecord(&og_pack_g_dockBattleRecord.record); }
void CallOriginalPostBattleRecordDestructor() {
  OriginalFunction0041f990(&og_pack_g_dockBattleRecord.record);
  NotifyStaticRecord(2, 1);
}
void RegisterOriginalPostBattleRecordDestructor() { Register(CallOriginalPostBattleRecordDestructor); }
void InitializeOriginalPostBattleRecordGlobal() {
  CallOriginalPostBattleRecordConstructor();
  RegisterOriginalPostBattleRecordDestructor();
  NotifyStaticRecord(2, 0);
}

// 19: the array of 12 vectors.
OriginalVector* ConstructOriginalContainerElement0042ba00(OriginalVector* element) {
  element->tag = WithTagByte(element->tag, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(element)));
  element->begin = element->end = element->capacityEnd = 0;
  return element;
}
void ConstructOriginalContainerArray0042b9b0() {
  OriginalFunction004f548d(g_shipInfoRowVectors, sizeof(OriginalVector), 12, ConstructElement);
}
void DestructOriginalContainerArray0042b9e0() {
  OriginalFunction004f53af(g_shipInfoRowVectors, sizeof(OriginalVector), 12, DestroyElement);
  NotifyStaticRecord(19, 1);
}
void RegisterOriginalContainerArrayDestructor0042b9d0() { Register(DestructOriginalContainerArray0042b9e0); }
void InitializeOriginalContainerArray0042b9a0() {
  ConstructOriginalContainerArray0042b9b0();
  RegisterOriginalContainerArrayDestructor0042b9d0();
  NotifyStaticRecord(19, 0);
}

// 23 and 25: the player record block and the five spare blocks.
OriginalSaveRecordBlock* ConstructOriginalSaveRecordBlock(OriginalSaveRecordBlock* block) {
  ResetOriginalSaveRecordFields(&block->mission);
  return block;
}
void InvokeOriginalNoOpHandlerOffset98(OriginalSaveRecordBlock* block) { NoOpCallback(&block->mission); }

void CallOriginalSaveRecordBlockConstructor() { ConstructOriginalSaveRecordBlock(&og_block_g_primaryShip); }
void CallOriginalSaveRecordBlockDestructor() {
  InvokeOriginalNoOpHandlerOffset98(&og_block_g_primaryShip);
  NotifyStaticRecord(23, 1);
}
void RegisterOriginalSaveRecordBlockDestructor() { Register(CallOriginalSaveRecordBlockDestructor); }
void InitializeOriginalSaveRecordBlockGlobal() {
  CallOriginalSaveRecordBlockConstructor();
  RegisterOriginalSaveRecordBlockDestructor();
  NotifyStaticRecord(23, 0);
}

void ConstructOriginalRecordArray0047c850() {
  OriginalFunction004f548d(g_saveRecordBlocks, sizeof(OriginalSaveRecordBlock), 5, ConstructBlock);
}
void DestructOriginalRecordArray0047c880() {
  OriginalFunction004f53af(g_saveRecordBlocks, sizeof(OriginalSaveRecordBlock), 5, DestroyBlock);
  NotifyStaticRecord(25, 1);
}
void RegisterOriginalRecordArrayDestructor0047c870() { Register(DestructOriginalRecordArray0047c880); }
void InitializeOriginalRecordArray0047c840() {
  ConstructOriginalRecordArray0047c850();
  RegisterOriginalRecordArrayDestructor0047c870();
  NotifyStaticRecord(25, 0);
}

// 24: the continuation records' vector, held in four variables.
void ConstructOriginalContinuationRecordVector(int32_t argument) {
  g_continuationRecordsFlag = WithTagByte(g_continuationRecordsFlag, static_cast<uint32_t>(argument));
  g_continuationRecordsBegin = g_continuationRecordsEnd = g_continuationRecordsCapacityEnd = 0;
}
void DestroyOriginalContinuationRecordVector() {
  OriginalOperatorDelete(reinterpret_cast<void*>(static_cast<uintptr_t>(g_continuationRecordsBegin)));
  g_continuationRecordsBegin = g_continuationRecordsEnd = g_continuationRecordsCapacityEnd = 0;
  NotifyStaticRecord(24, 1);
}
void RegisterOriginalContinuationRecordVectorDestructor() { Register(DestroyOriginalContinuationRecordVector); }
void InitializeOriginalStaticObject004578e0(int32_t argument) {
  ConstructOriginalContinuationRecordVector(argument);
  RegisterOriginalContinuationRecordVectorDestructor();
  NotifyStaticRecord(24, 0);
}

// 27: the town visit screens' post-battle record.
void RunOriginalVisitPostBattleRecordConstructor() { ConstructOriginalPostBattleRecord(&og_pack_g_visitPostBattleRecord); }
void RunOriginalVisitPostBattleRecordDestructor() {
  OriginalFunction0041f990(&og_pack_g_visitPostBattleRecord);
  NotifyStaticRecord(27, 1);
}
void HookOriginalVisitPostBattleRecordDestructor() { Register(RunOriginalVisitPostBattleRecordDestructor); }
void SetupOriginalVisitPostBattleRecordGlobal() {
  RunOriginalVisitPostBattleRecordConstructor();
  HookOriginalVisitPostBattleRecordDestructor();
  NotifyStaticRecord(27, 0);
}

// 35: the repair selections, whose address words are pointer slots.
void ConstructOriginalGlobalRecord004add60(int32_t argument) {
  g_repairSelectionsTag = WithTagByte(g_repairSelectionsTag, static_cast<uint32_t>(argument));
  g_repairSelectionsBegin = g_repairSelectionsEnd = g_repairSelectionsCapacity = nullptr;
}
void DestructOriginalGlobalRecord004add90() {
  OriginalOperatorDelete(g_repairSelectionsBegin);
  g_repairSelectionsBegin = g_repairSelectionsEnd = g_repairSelectionsCapacity = nullptr;
  NotifyStaticRecord(35, 1);
}
void RegisterOriginalGlobalRecordDestructor004add80() { Register(DestructOriginalGlobalRecord004add90); }
void InitializeOriginalGlobalRecord004add50(int32_t argument) {
  ConstructOriginalGlobalRecord004add60(argument);
  RegisterOriginalGlobalRecordDestructor004add80();
  NotifyStaticRecord(35, 0);
}
