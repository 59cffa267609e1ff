// The script fleets read at every new game from
// "Data/ScriptFleets/ScriptFleets.txt" (named fleets of named member ships,
// two small numbers each), held in g_siteNameRecords until the assets are
// released, and the release of a ship script record's lists.
#pragma once

#include <cstdint>

#include "runtime/records.h"

constexpr const char* kScriptFleetsPath = "Data/ScriptFleets/ScriptFleets.txt";
constexpr uint32_t kScriptFleetLimit = 100;
// A name is collected in a 64-byte buffer.
constexpr uint32_t kScriptFleetNameLimit = 63;

// Appends the file's fleets to g_siteNameRecords; 1 when the file was read,
// 0 for a null path or a file that cannot be opened.
int LoadOriginalSiteNameRecords(const char* path);
// Frees every fleet, member and name and empties g_siteNameRecords.
void ReleaseOriginalSiteNameRecords();
// Frees the storage of the record's member list and clears its addresses.
void ReleaseOriginalSiteNameEntryChildren(OriginalSiteNameRecord* record);
// Frees what a ship script record owns (its block and its step lists); the
// caller frees the record itself.
void ReleaseOriginalShipScriptRecordLists(uint8_t* record);

// The fleet at index in file order, or null.
OriginalSiteNameRecord* OriginalSiteNameRecordAt(uint32_t index);
