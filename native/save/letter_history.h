// The letter history: one short record per letter a governor handed the
// player in this career, on a circular list whose head is the oldest.
#pragma once

#include <cstdint>

// 24 bytes in the game heap: the links, then town, nation, response code
// and variant.
struct OriginalLetterHistoryRecord {
  OriginalLetterHistoryRecord* next;
  OriginalLetterHistoryRecord* previous;
  uint8_t town;
  uint8_t nation;
  uint8_t responseCode;
  uint8_t variant;
};

// Appends at the end (before the head); null and nothing changed when the
// record cannot be allocated.
OriginalLetterHistoryRecord* AppendOriginalLetterHistory(uint8_t town, uint8_t nation, uint8_t responseCode,
                                                         uint8_t variant);
// Unlinks and frees one record; nothing for null.
void ReleaseOriginalLetterHistoryRecord(OriginalLetterHistoryRecord* record);
// Releases the head record until the list is empty.
void ClearOriginalLetterHistory();
