#include "save/letter_history.h"

#include "runtime/arena.h"
#include "runtime/file_entries.h"
#include "save/image_vars.h"

namespace {

constexpr uint32_t kLetterHistoryRecordSize = 24;

}  // namespace

OriginalLetterHistoryRecord* AppendOriginalLetterHistory(uint8_t town, uint8_t nation, uint8_t responseCode,
                                                         uint8_t variant) {
  auto* record = static_cast<OriginalLetterHistoryRecord*>(OriginalMalloc(kLetterHistoryRecordSize));
  if (record == nullptr) return nullptr;
  OriginalLetterHistoryRecord* head = g_letterHistoryHead;
  if (head == nullptr) {
    record->next = record->previous = record;
    g_letterHistoryHead = record;
  } else {
    record->next = head;
    record->previous = head->previous;
    head->previous->next = record;
    head->previous = record;
  }
  ++g_letterRecordCount;
  record->town = town;
  record->nation = nation;
  record->responseCode = responseCode;
  record->variant = variant;
  return record;
}

void ReleaseOriginalLetterHistoryRecord(OriginalLetterHistoryRecord* record) {
  if (record == nullptr) return;
  if (record->next == record) {
    g_letterHistoryHead = nullptr;
  } else {
    record->previous->next = record->next;
    record->next->previous = record->previous;
    if (g_letterHistoryHead == record) g_letterHistoryHead = record->next;
  }
  --g_letterRecordCount;
  OriginalFree(record);
}

void ClearOriginalLetterHistory() {
  while (g_letterHistoryHead != nullptr) ReleaseOriginalLetterHistoryRecord(g_letterHistoryHead);
}

void WriteOriginalLetterHistory(int descriptor) {
  int32_t count = static_cast<int32_t>(g_letterRecordCount);
  OriginalWrite(descriptor, &count, sizeof count);
  OriginalLetterHistoryRecord* record = g_letterHistoryHead;
  for (int32_t i = 0; i < count && record != nullptr; ++i, record = record->next) {
    OriginalWrite(descriptor, &record->town, 1);
    OriginalWrite(descriptor, &record->nation, 1);
    OriginalWrite(descriptor, &record->responseCode, 1);
    OriginalWrite(descriptor, &record->variant, 1);
  }
}

void RestoreOriginalLetterHistory(int descriptor) {
  ClearOriginalLetterHistory();
  int32_t count = 0;
  if (OriginalRead(descriptor, &count, sizeof count) != sizeof count) return;
  for (int32_t i = 0; i < count; ++i) {
    uint8_t bytes[4];
    for (uint8_t& byte : bytes)
      if (OriginalRead(descriptor, &byte, 1) != 1) return;
    AppendOriginalLetterHistory(bytes[0], bytes[1], bytes[2], bytes[3]);
  }
}
