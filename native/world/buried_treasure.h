// Buried treasures on the player record's circular list, one record per
// site (0-84 a town, 85 and up beach site - 85), at most 1,000 records.
#pragma once

#include <cstdint>

#include "runtime/records.h"

constexpr int32_t kTreasureFirstBeachSite = 85;
constexpr uint32_t kTreasureRecordLimit = 1000;

// Merges the record into the site's record (the record is not linked and
// keeps a null next link; its caller frees it), or links it just before the
// head unless the list is full. Null does nothing.
void InsertOriginalBuriedTreasureRecord(OriginalBuriedTreasureRecord* record);
// Unlinks the record and clears its links; the record, or null for null.
// The caller frees it.
OriginalBuriedTreasureRecord* RemoveOriginalBuriedTreasureRecord(OriginalBuriedTreasureRecord* record);
// A random treasure for a governor's map, sized by the fame, inserted.
void CreateOriginalBuriedTreasureRecord();
// Each treasure may be dug up by somebody else: a chance of 20 less the
// captain's level in the divisor.
void UpdateOriginalBuriedTreasureValue(int32_t divisor);
