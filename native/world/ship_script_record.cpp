// The lists a ship script record owns (32-bit layout):
//   68  i16 list count
//   72  u32 address of one block, 0 for none
//   112 u32 address of an array of 16-byte vectors; the array's element
//       count is the 32-bit word just before it, where its allocation starts
#include <cstring>

#include "runtime/arena.h"
#include "runtime/exit_and_iterate.h"
#include "world/post_battle_record.h"
#include "world/script_fleets.h"

namespace {

constexpr uint32_t kListCountOffset = 68;
constexpr uint32_t kBlockOffset = 72;
constexpr uint32_t kListArrayOffset = 112;

template <typename T>
T* At(uint32_t address) {
  return reinterpret_cast<T*>(static_cast<uintptr_t>(address));
}

uint32_t Word(const uint8_t* record, uint32_t offset) {
  uint32_t value;
  memcpy(&value, record + offset, 4);
  return value;
}

void DestroyListVector(void* element) { OriginalFunction00422a30(static_cast<OriginalVector*>(element)); }

// Frees every block the list holds and empties it.
void EmptyList(OriginalVector* list) {
  for (uint32_t at = list->begin; at != 0 && at < list->end; at += 4)
    if (uint32_t block = *At<uint32_t>(at)) OriginalOperatorDelete(At<void>(block));
  list->end = list->begin;
}

}  // namespace

void ReleaseOriginalShipScriptRecordLists(uint8_t* record) {
  if (uint32_t block = Word(record, kBlockOffset)) OriginalOperatorDelete(At<void>(block));
  int16_t count;
  memcpy(&count, record + kListCountOffset, 2);
  auto* lists = At<OriginalVector>(Word(record, kListArrayOffset));
  if (lists == nullptr) return;
  for (int16_t i = 0; i < count; ++i) EmptyList(&lists[i]);
  uint32_t* countWord = reinterpret_cast<uint32_t*>(lists) - 1;
  OriginalFunction004f53af(lists, sizeof(OriginalVector), *countWord, DestroyListVector);
  OriginalOperatorDelete(countWord);
}
