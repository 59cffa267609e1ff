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
// Block 26's form: the i32 count, then town, nation, response code and
// variant of each record from the head, one byte per write.
void WriteOriginalLetterHistory(int descriptor);
// Clears the list, then appends the stored records in their order; a short
// read ends the list there.
void RestoreOriginalLetterHistory(int descriptor);
