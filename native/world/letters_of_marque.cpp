#include "world/letters_of_marque.h"

#include "world/image_vars.h"
#include "world/record_ring.h"

void InsertOriginalRecordIntoGlobalList(OriginalGovernorLetterRecord* letter) {
  if (letter == nullptr) return;
  LinkOriginalRecordBeforeHead(letter, og_alias_g_letterHistoryListHead, og_alias_g_letterHistoryCount);
}

void RemoveOriginalRecordFromGlobalList(OriginalGovernorLetterRecord* letter) {
  if (letter == nullptr) return;
  UnlinkOriginalRecord(letter, og_alias_g_letterHistoryListHead, og_alias_g_letterHistoryCount);
}

bool FindOriginalRecordByTag(int8_t nation) {
  return FindOriginalRecord<OriginalGovernorLetterRecord>(
             og_alias_g_letterHistoryListHead, og_alias_g_letterHistoryCount,
             [&](const OriginalGovernorLetterRecord* letter) {
               return static_cast<int8_t>(letter->values[kLetterIssuingNation]) == nation;
             }) != nullptr;
}
