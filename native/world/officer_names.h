// Officer and governor names: a first name and a surname from the name
// tables, one column per nation code (0 English ... 7 local), loaded from
// "Data/OfficerNames/<COLUMN>_OfficersFornames.txt" and "..._OfficersSurnames.txt"
// (whitespace-separated words, one name per word).
#pragma once

#include <cstdint>

#include "runtime/records.h"

inline constexpr uint32_t kOfficerNameColumns = 8;
inline constexpr uint32_t kOfficerFirstNameRows = 84;
inline constexpr uint32_t kOfficerSurnameRows = 224;
inline constexpr uint32_t kOfficerNameCell = 20;
inline constexpr uint32_t kGovernorNameHistoryEntries = 64;
inline constexpr uint32_t kGovernorNameHistoryEntryBytes = 64;

// The column names by nation code.
extern const char* const kOfficerNameLanguages[kOfficerNameColumns];

// The cell of a row and column; rows and columns are taken as given.
char* OriginalOfficerFirstName(uint32_t row, uint32_t column);
char* OriginalOfficerSurname(uint32_t row, uint32_t column);

// Fills both tables for the eight columns. A missing file leaves its column
// as it was, a short one the rest of its column; a word longer than 19
// characters is cut to the cell and the rest of it skipped.
void LoadOriginalOfficerNameTables();
// 1 when one of the 64 remembered governor names equals the name exactly.
int32_t HasOriginalRecentNameTableMatch(const char* name);
// Names a new governor for the town (0-84) in the current year: attitude
// -9..-5, term 2-8 years. The nation picks no column; the first name comes
// from the column of the current town's nation. Returns g_governorRecords;
// a town outside 0-84 writes nothing.
OriginalGovernorYearRecord* GenerateOriginalRandomPrisonerRecord(uint32_t town, uint8_t nation);
// The portrait of a new officer: 0 when no portraits are loaded.
uint8_t PickOriginalOfficerPortrait();
