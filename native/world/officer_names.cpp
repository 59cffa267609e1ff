#include "world/officer_names.h"

#include <cstring>

#include "runtime/file_fault.h"
#include "runtime/file_streams.h"
#include "runtime/format.h"
#include "runtime/random.h"
#include "shell/image_vars.h"
#include "world/image_vars.h"
#include "world/town_records.h"

const char* const kOfficerNameLanguages[kOfficerNameColumns] = {"ENGLISH", "FRENCH", "SPANISH", "DUTCH",
                                                                 "DANISH",  "PLAYER", "PIRATE",  "LOCAL"};

namespace {

// Reads up to rows words into the column; stops at the end of the file, and
// the rows it did not reach keep their names.
void ReadNameColumn(const char* format, uint32_t column, uint32_t rows, char* (*cell)(uint32_t, uint32_t)) {
  char path[260];
  OriginalSnprintf(path, sizeof path, format, kOfficerNameLanguages[column]);
  File32Shell* file = OriginalFopen(path, "r");
  if (file == nullptr) return;
  uint32_t row = 0;
  for (; row < rows; ++row) {
    char word[kOfficerNameCell];
    // Mended: a word is cut to its cell and the rest of it skipped.
    if (OriginalFscanf(file, "%19s", word) != 1) break;
    OriginalFscanf(file, "%*[^ \t\r\n\v\f]");
    memcpy(cell(row, column), word, strlen(word) + 1);
  }
  OriginalFclose(file);
  if (row < rows) LogFileFault("officer names", path, "holds %lu of its %lu names; the rest keep theirs", row, rows);
}

}  // namespace

char* OriginalOfficerFirstName(uint32_t row, uint32_t column) {
  return g_officerFirstNames + (row * kOfficerNameColumns + column) * kOfficerNameCell;
}

char* OriginalOfficerSurname(uint32_t row, uint32_t column) {
  return g_officerSurnames + (row * kOfficerNameColumns + column) * kOfficerNameCell;
}

void LoadOriginalOfficerNameTables() {
  for (uint32_t column = 0; column < kOfficerNameColumns; ++column) {
    ReadNameColumn("Data/OfficerNames/%s_OfficersFornames.txt", column, kOfficerFirstNameRows,
                   OriginalOfficerFirstName);
    ReadNameColumn("Data/OfficerNames/%s_OfficersSurnames.txt", column, kOfficerSurnameRows,
                   OriginalOfficerSurname);
  }
}

int32_t HasOriginalRecentNameTableMatch(const char* name) {
  const char* history = og_alias_g_governorNameHistory;
  for (uint32_t i = 0; i < kGovernorNameHistoryEntries; ++i)
    if (strncmp(history + i * kGovernorNameHistoryEntryBytes, name, kGovernorNameHistoryEntryBytes) == 0) return 1;
  return 0;
}

OriginalGovernorYearRecord* GenerateOriginalRandomPrisonerRecord(uint32_t town, uint8_t nation) {
  const char* surname = OriginalOfficerSurname(static_cast<uint32_t>(OriginalRand()) % kOfficerSurnameRows, 0);
  // Mended: the current town and its nation column are bounded.
  const OriginalTownRecord* current = FindOriginalTownRecord(static_cast<uint32_t>(og_alias_g_currentTownIndex));
  uint32_t column = current != nullptr ? current->nation : 0;
  if (column >= kOfficerNameColumns) column = kLocalNation;
  const char* first = OriginalOfficerFirstName(static_cast<uint32_t>(OriginalRand()) % kOfficerFirstNameRows, column);
  int32_t slot = OriginalTownYearSlot(town, g_currentDate.year);
  if (slot < 0) return g_governorRecords;
  OriginalGovernorYearRecord& record = g_governorRecords[slot];
  OriginalSnprintf(record.name, sizeof record.name, "%s %s", first, surname);
  record.nation = nation;
  record.attitude = static_cast<uint8_t>(-5 - static_cast<int32_t>(static_cast<uint32_t>(OriginalRand()) % 5));
  record.topicKind = static_cast<uint8_t>(static_cast<uint32_t>(OriginalRand()) % 5);
  record.topicFlag = nation == kLocalNation ? 1 : 0;
  record.f68 = 0;
  record.cooldownYear = 0;
  record.cooldownMonth = 0;
  record.f72 = 0;
  uint32_t term = 2 + static_cast<uint32_t>(OriginalRand()) % 4;
  record.termYears = static_cast<int8_t>(term + static_cast<uint32_t>(OriginalRand()) % 4);
  record.traitFlags = 0;
  return g_governorRecords;
}

uint8_t PickOriginalOfficerPortrait() {
  // Mended: without portraits the draw would divide by zero.
  if (g_officerPortraitCount == 0) return 0;
  return static_cast<uint8_t>(static_cast<uint32_t>(OriginalRand()) % g_officerPortraitCount);
}
