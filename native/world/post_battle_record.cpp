#include "world/post_battle_record.h"

#include <cstring>

#include "runtime/vector.h"

namespace {

constexpr uint32_t kPostBattleKeepPeopleAndGold = 2;

// The full reset of a record that holds no entity yet: the lists are
// emptied (their blocks kept) and every count, amount and word the reset
// owns is cleared. Releasing held entities comes with the entity pools.
void ResetEmptyPostBattleRecord(OriginalPostBattleRecord* record) {
  record->word0 = record->word1 = record->word38 = 0;
  record->officers = record->prisoners = record->passengers = record->word80 = 0;
  record->marines = record->gunners = record->sailors = record->gold = 0;
  record->participants.end = record->participants.begin;
  record->wordA8 = 0;
  record->boatQueue.end = record->boatQueue.begin;
  record->items.end = record->items.begin;
  record->itemCount = 0;
  record->cannons = record->muskets = record->pistols = record->grenades = record->shot = 0;
  record->wordAc = record->loadWeight = record->boats = 0;
  std::memset(record->goods, 0, sizeof record->goods);
  std::memset(record->words3c, 0, sizeof record->words3c);
}

void ClearVector(OriginalVector* vector) {
  vector->tag &= ~0xffu;
  vector->begin = vector->end = vector->capacityEnd = 0;
}

}  // namespace

OriginalPostBattleRecord* ConstructOriginalPostBattleRecord(OriginalPostBattleRecord* record) {
  record->word0 = record->word1 = 0;
  ClearVector(&record->participants);
  ClearVector(&record->boatQueue);
  ClearVector(&record->items);
  record->wordA8 = 0;
  ResetEmptyPostBattleRecord(record);
  return record;
}

OriginalPostBattleRecord* OriginalFunction004204a0(OriginalPostBattleRecord* record, uint32_t flags) {
  OriginalPostBattleRecord kept = *record;
  ResetEmptyPostBattleRecord(record);
  if ((flags & kPostBattleKeepPeopleAndGold) != 0) {
    record->officers = kept.officers, record->prisoners = kept.prisoners, record->passengers = kept.passengers;
    record->marines = kept.marines, record->gunners = kept.gunners, record->sailors = kept.sailors;
    record->gold = kept.gold;
  }
  return record;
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
