// The save list: the seven slot rows the load and save panels show, filled
// from the headers of "SavedGames/%02d.sav", and the slot they share as the
// selection. The header of a slot file is 248 bytes: the magic "SAL5" at 0,
// the NUL-terminated name at 4 (64 bytes), the description at 68 (128).
#pragma once

#include <cstdint>

#include "runtime/records.h"

constexpr uint32_t kSaveSlotRowCount = 7;
constexpr uint32_t kSaveSlotNameBytes = 64;
constexpr uint32_t kSaveSlotDescriptionBytes = 128;
constexpr uint32_t kSaveHeaderBytes = 248;
constexpr uint32_t kSaveHeaderNameOffset = 4;
constexpr uint32_t kSaveHeaderDescriptionOffset = 68;
constexpr const char* kSaveSlotPathFormat = "SavedGames/%02d.sav";
constexpr const char* kEmptySaveSlotName = "<Save Slot Empty>";
constexpr int8_t kNoSaveSlotSelected = -1;

// Slot n's name buffer (kSaveSlotNameBytes, null before the log book's
// resources exist) and its description (kSaveSlotDescriptionBytes); a slot
// past the last reads as slot 0.
char* OriginalSaveSlotName(uint32_t slot);
char* OriginalSaveSlotDescription(uint32_t slot);
// For each slot: the name and description of its file's header (texts end
// at their NUL, at the latest at the field's last byte; a short file shows
// zeros beyond), or
// "<Save Slot Empty>" and an empty description when the file does not open.
// A row without a name buffer gets only its description.
void PopulateOriginalSaveList();
// The row's name and description from the first bytes of a slot file.
void FillOriginalSaveSlotRow(uint32_t slot, const uint8_t* header, uint32_t count);
