#include "world/post_battle_record.h"

#include <cstring>

#include "entity/entity.h"
#include "runtime/vector.h"

namespace {

void ClearVector(OriginalVector* vector) {
  vector->tag &= ~0xffu;
  vector->begin = vector->end = vector->capacityEnd = 0;
}

// Releases the entity when it is on its class list, walked for the list's
// count with each successor read before a release.
void ReleaseIfOnClassList(uint32_t entityClass, uint32_t link) {
  OriginalEntityClassSlot& slot = g_entityClassSlots[entityClass];
  auto* entity = static_cast<OriginalEntity*>(slot.head);
  for (uint32_t i = 0; i < slot.count && entity != nullptr; ++i) {
    auto* next = static_cast<OriginalEntity*>(entity->classNext);
    if (EntityLink(entity) == link) ReleaseOriginalEntity(entity);
    entity = next;
  }
}

void ResetPeopleAndGold(OriginalPostBattleRecord* record) {
  DrainOriginalPostBattleParticipantEntities(record);
  record->word0 = record->word1 = record->word38 = 0;
  record->officers = record->prisoners = record->passengers = 0;
  record->word80 = 0;
  record->marines = record->gunners = record->sailors = 0;
  record->gold = 0;
}

}  // namespace

OriginalPostBattleRecord* ConstructOriginalPostBattleRecord(OriginalPostBattleRecord* record) {
  record->word0 = record->word1 = 0;
  ClearVector(&record->participants);
  ClearVector(&record->boatQueue);
  ClearVector(&record->items);
  record->wordA8 = 0;
  return OriginalFunction004204a0(record, 0);
}

OriginalPostBattleRecord* OriginalFunction004204a0(OriginalPostBattleRecord* record, uint32_t flags) {
  if (record == nullptr) return nullptr;
  if ((flags & kPostBattleKeepPeopleAndGold) == 0) ResetPeopleAndGold(record);
  record->wordA8 = 0;
  ClearOriginalPostBattleRecordArray1c(record);
  DrainOriginalPostBattleLinkedEntities(record);
  record->cannons = record->muskets = record->pistols = record->grenades = 0;
  record->shot = 0.0f;
  record->wordAc = 0;
  record->loadWeight = 0.0f;
  record->boats = 0;
  std::memset(record->goods, 0, sizeof record->goods);
  std::memset(record->words3c, 0, sizeof record->words3c);
  return record;
}

void* DrainOriginalPostBattleParticipantEntities(OriginalPostBattleRecord* record) {
  for (OriginalUnit* unit = QueryOriginalPostBattleParticipantListFront(record); unit != nullptr;
       unit = QueryOriginalPostBattleParticipantListFront(record)) {
    RemoveOriginalPostBattleParticipant(record, unit);
    ReleaseIfOnClassList(kUnitClass, EntityLink(unit));
  }
  return nullptr;
}

uint32_t DrainOriginalPostBattleLinkedEntities(OriginalPostBattleRecord* record) {
  uint32_t oldEnd = record->items.end;
  int32_t count = QueryOriginalVectorElementCount(&record->items);
  for (int32_t i = 0; i < count; ++i) {
    uint32_t link = *reinterpret_cast<const uint32_t*>(
        static_cast<uintptr_t>(GetOriginalPointerVectorElement(&record->items, static_cast<uint32_t>(i))));
    ReleaseIfOnClassList(kCarriedMarkerClass, link);
  }
  record->items.end = record->items.begin;
  record->itemCount = 0;
  return oldEnd;
}

uint32_t ClearOriginalPostBattleRecordArray1c(OriginalPostBattleRecord* record) {
  uint32_t oldEnd = record->boatQueue.end;
  record->boatQueue.end = record->boatQueue.begin;
  return oldEnd;
}

OriginalPostBattleRecord* OriginalFunction0041f990(OriginalPostBattleRecord* record) {
  DestroyOriginalVector(&record->items);
  DestroyOriginalVector(&record->boatQueue);
  DestroyOriginalVector(&record->participants);
  return record;
}

OriginalVector* OriginalFunction00422a30(OriginalVector* vector) {
  DestroyOriginalVector(vector);
  return vector;
}
