// The map-year revision data, "Data/MapYearData.dat" (little-endian): i32
// entry count N (low 16 bits, signed), then N entries of i16 chunk number,
// i32 year count M (low 16 bits, signed) and M i16 years. Loaded into
// g_mapYearRevisionRecords: a vector of entry addresses in file order.
#pragma once

#include <cstdint>

#include "runtime/records.h"

constexpr const char* kMapYearDataPath = "Data/MapYearData.dat";

// Appends one entry per file entry; nothing when the file is missing. A
// negative count reads as 0; a truncated file stops at its end.
void LoadOriginalMapYearRevisionData();
// Frees every entry and empties the table (its storage stays).
void ReleaseOriginalMapYearRevisionData();
// Frees the entry's year list and clears its three addresses.
void ReleaseOriginalMapYearRevisionEntryBuffer(OriginalMapYearRevisionRecord* entry);
// The number of years in the entry's list, 0 without storage.
int32_t ComputeOriginalInt16SpanElementCount(const OriginalMapYearRevisionRecord* entry);
// Copies [first, last) to destination and returns the destination's end; a
// null destination is advanced without writing.
uint16_t* CopyOriginalUint16Range(const uint16_t* first, const uint16_t* last, uint16_t* destination);
// Writes count copies of *value; a null destination is advanced only.
uint16_t* FillOriginalInt16RangeFromScalar(uint16_t* destination, uint32_t count, const int16_t* value);
