// The ship class behaviour table of "data/normal.txt": seven sections of
// six rows (ship types 0 to 5) of up to 32 entries, each a keyword and two
// integers. Loaded once at start-up and kept; nothing reads it yet.
#pragma once

#include <cstdint>

constexpr uint32_t kShipBehaviorSections = 7;
constexpr uint32_t kShipBehaviorRows = 6;
constexpr uint32_t kShipBehaviorEntries = 32;
// An entry in g_shipClassBehaviorTable: the second integer, the first, the
// keyword index.
constexpr uint32_t kShipBehaviorEntryWords = 3;
constexpr uint32_t kShipBehaviorTableWords =
    kShipBehaviorSections * kShipBehaviorRows * kShipBehaviorEntries * kShipBehaviorEntryWords;

// The first word of entry e of row r of section s.
int32_t* OriginalShipBehaviorEntry(uint32_t section, uint32_t row, uint32_t entry);
// Fills g_shipClassBehaviorTable from the file (all zero first); 0 when the
// file cannot be read, which leaves the table all zero.
int LoadOriginalShipClassBehaviorTable(const char* path);
