#include <cstdint>

#include "entity/entity.h"
#include "runtime/vector.h"
#include "world/post_battle_record.h"

namespace {

constexpr uint8_t kUnitTypePassenger = 11;
constexpr uint8_t kUnitTypePrisoner = 12;
constexpr uint8_t kUnitTypeOfficer = 16;
constexpr uint32_t kParticipantHeldFlag = 0x4;

int32_t* CategoryCount(OriginalPostBattleRecord* record, const OriginalUnit* unit) {
  switch (QueryPostBattleParticipantCategory(unit)) {
    case kParticipantOfficer: return &record->officers;
    case kParticipantPrisoner: return &record->prisoners;
    case kParticipantPassenger: return &record->passengers;
    default: return nullptr;
  }
}

uint32_t ElementAt(const OriginalVector* vector, uint32_t index) {
  return *reinterpret_cast<const uint32_t*>(static_cast<uintptr_t>(GetOriginalPointerVectorElement(vector, index)));
}

// The element at index, 0 for an absent list or an index at or past its end.
uint32_t QueryElement(const OriginalVector* vector, uint32_t index) {
  int32_t count = QueryOriginalVectorElementCount(vector);
  if (count <= 0 || index >= static_cast<uint32_t>(count)) return 0;
  return ElementAt(vector, index);
}

// The position of the element, or -1.
int32_t FindElement(const OriginalVector* vector, uint32_t value) {
  int32_t count = QueryOriginalVectorElementCount(vector);
  for (int32_t i = 0; i < count; ++i)
    if (ElementAt(vector, static_cast<uint32_t>(i)) == value) return i;
  return -1;
}

// Appends at the end; false when the list could not grow.
bool Append(OriginalVector* vector, uint32_t value) {
  return InsertOriginalPointerVectorElement(vector, vector->end, &value) != 0;
}

void EraseAt(OriginalVector* vector, int32_t index) {
  EraseOriginalPointerVectorElement(vector, GetOriginalPointerVectorElement(vector, static_cast<uint32_t>(index)));
}

}  // namespace

PostBattleParticipantCategory QueryPostBattleParticipantCategory(const OriginalUnit* unit) {
  uint8_t kind = unit->poseKind != 0 ? unit->poseKind : unit->unitType;
  if (kind == kUnitTypePassenger) return kParticipantPassenger;
  if (kind == kUnitTypePrisoner) return kParticipantPrisoner;
  if (kind == kUnitTypeOfficer && unit->poseKind == 0) return kParticipantOfficer;
  return kParticipantUncounted;
}

void RecordOriginalPostBattleEntityOutcome(OriginalPostBattleRecord* record, OriginalUnit* unit) {
  if (record == nullptr || unit == nullptr) return;
  MoveOriginalEntityToInactiveList(&unit->header);
  if (!Append(&record->participants, EntityLink(unit))) return;
  if (int32_t* count = CategoryCount(record, unit)) ++*count;
}

void RemoveOriginalPostBattleParticipant(OriginalPostBattleRecord* record, OriginalUnit* unit) {
  if (record == nullptr || unit == nullptr) return;
  int32_t index = FindElement(&record->participants, EntityLink(unit));
  // Mended: the count falls only for a unit the record holds, so a wrong
  // caller cannot break the counts.
  if (index < 0) return;
  if (int32_t* count = CategoryCount(record, unit)) --*count;
  unit->header.flags &= ~kParticipantHeldFlag;
  EraseAt(&record->participants, index);
}

OriginalUnit* QueryOriginalPostBattleParticipantListEntry(const OriginalPostBattleRecord* record, uint32_t index) {
  if (record == nullptr) return nullptr;
  return EntityFromLink<OriginalUnit>(QueryElement(&record->participants, index));
}

OriginalUnit* QueryOriginalPostBattleParticipantListFront(const OriginalPostBattleRecord* record) {
  return QueryOriginalPostBattleParticipantListEntry(record, 0);
}

void InsertOriginalPostBattleRecordListEntry(OriginalPostBattleRecord* record, OriginalEntity* entity) {
  if (record == nullptr || entity == nullptr) return;
  if (Append(&record->items, EntityLink(entity))) ++record->itemCount;
}

void RemoveOriginalPostBattleRecordEntry(OriginalPostBattleRecord* record, OriginalEntity* entity) {
  if (record == nullptr || entity == nullptr) return;
  int32_t index = FindElement(&record->items, EntityLink(entity));
  if (index < 0) return;
  EraseAt(&record->items, index);
  --record->itemCount;
}

OriginalEntity* QueryOriginalPostBattleRecordListEntry(const OriginalPostBattleRecord* record, uint32_t index) {
  if (record == nullptr) return nullptr;
  return EntityFromLink(QueryElement(&record->items, index));
}

OriginalEntity* QueryOriginalPostBattleRecordListFront(const OriginalPostBattleRecord* record) {
  return QueryOriginalPostBattleRecordListEntry(record, 0);
}

void InsertOriginalPostBattleRecordQueueEntry(OriginalPostBattleRecord* record, uint32_t token) {
  if (record == nullptr || token == 0) return;
  if (Append(&record->boatQueue, token)) ++record->boats;
}

void EraseOriginalPostBattleQueuedRecord(OriginalPostBattleRecord* record, uint32_t index) {
  if (record == nullptr) return;
  int32_t count = QueryOriginalVectorElementCount(&record->boatQueue);
  if (count <= 0 || index >= static_cast<uint32_t>(count)) return;
  --record->boats;
  EraseAt(&record->boatQueue, static_cast<int32_t>(index));
}
