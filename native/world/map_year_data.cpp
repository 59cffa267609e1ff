#include "world/map_year_data.h"

#include <cstdint>

#include "runtime/arena.h"
#include "runtime/file_fault.h"
#include "runtime/file_streams.h"
#include "runtime/vector.h"
#include "world/image_vars.h"

namespace {

template <typename T>
T* At(uint32_t address) {
  return reinterpret_cast<T*>(static_cast<uintptr_t>(address));
}

uint32_t AddressOf(const void* pointer) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pointer)); }

// The destination's end after count values, taken as an integer position so
// a null destination moves on without pointer arithmetic on null.
uint16_t* AdvancedDestination(uint16_t* destination, uint32_t count) {
  return reinterpret_cast<uint16_t*>(reinterpret_cast<uintptr_t>(destination) + uintptr_t{count} * 2);
}

// A 16-bit signed count taken from the low bits of an i32; negative reads as
// 0 (and, when asked, is told).
int ReadCount(File32Shell* file, int32_t* count, bool* negative = nullptr) {
  int32_t value = 0;
  if (OriginalFread(&value, 4, 1, file) != 1) return 0;
  int16_t low = static_cast<int16_t>(value);
  *count = low < 0 ? 0 : low;
  if (negative != nullptr) *negative = low < 0;
  return 1;
}

// Appends one year, growing the list to size + max(size, 1) values when full.
int AppendYear(OriginalMapYearRevisionRecord* entry, int16_t year) {
  if (entry->yearsEnd == entry->yearsCapacityEnd) {
    uint32_t size = static_cast<uint32_t>(ComputeOriginalInt16SpanElementCount(entry));
    uint32_t capacity = size + (size > 1 ? size : 1);
    auto* block = static_cast<uint16_t*>(OriginalOperatorNew(capacity * 2));
    if (block == nullptr) return 0;
    uint16_t* end = CopyOriginalUint16Range(At<uint16_t>(entry->yearsBegin), At<uint16_t>(entry->yearsEnd), block);
    if (entry->yearsBegin != 0) OriginalOperatorDelete(At<void>(entry->yearsBegin));
    entry->yearsBegin = AddressOf(block);
    entry->yearsEnd = AddressOf(end);
    entry->yearsCapacityEnd = AddressOf(block + capacity);
  }
  entry->yearsEnd = AddressOf(FillOriginalInt16RangeFromScalar(At<uint16_t>(entry->yearsEnd), 1, &year));
  return 1;
}

// Reads past count years; 0 at the end of the file.
int SkipYears(File32Shell* file, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    int16_t year = 0;
    if (OriginalFread(&year, 2, 1, file) != 1) return 0;
  }
  return 1;
}

// One entry; 0 at the end of the file.
int ReadEntry(File32Shell* file) {
  int16_t chunk = 0;
  int32_t years = 0;
  if (OriginalFread(&chunk, 2, 1, file) != 1 || !ReadCount(file, &years)) return 0;
  auto* entry = static_cast<OriginalMapYearRevisionRecord*>(OriginalOperatorNew(sizeof(OriginalMapYearRevisionRecord)));
  if (entry != nullptr) *entry = {};
  OriginalVector* table = &og_vector_g_mapYearRevisionRecordsTag;
  uint32_t address = AddressOf(entry);
  int32_t before = QueryOriginalVectorElementCount(table);
  InsertOriginalVectorElements(table, table->end, 1, &address);
  if (QueryOriginalVectorElementCount(table) == before && entry != nullptr) {
    OriginalOperatorDelete(entry);
    entry = nullptr;
  }
  // An entry that could not be had leaves a null address; its years are
  // read past so the next entry is read from its own place.
  if (entry == nullptr) return SkipYears(file, years);
  entry->chunk = chunk;
  for (int32_t i = 0; i < years; ++i) {
    int16_t year = 0;
    if (OriginalFread(&year, 2, 1, file) != 1) return 0;
    AppendYear(entry, year);
  }
  return 1;
}

}  // namespace

int32_t ComputeOriginalInt16SpanElementCount(const OriginalMapYearRevisionRecord* entry) {
  if (entry->yearsBegin == 0) return 0;
  return static_cast<int32_t>(entry->yearsEnd - entry->yearsBegin) / 2;
}

uint16_t* CopyOriginalUint16Range(const uint16_t* first, const uint16_t* last, uint16_t* destination) {
  uint32_t count = first < last ? static_cast<uint32_t>(last - first) : 0;
  if (destination != nullptr)
    for (uint32_t i = 0; i < count; ++i) destination[i] = first[i];
  return AdvancedDestination(destination, count);
}

uint16_t* FillOriginalInt16RangeFromScalar(uint16_t* destination, uint32_t count, const int16_t* value) {
  if (destination != nullptr)
    for (uint32_t i = 0; i < count; ++i) destination[i] = static_cast<uint16_t>(*value);
  return AdvancedDestination(destination, count);
}

void LoadOriginalMapYearRevisionData() {
  File32Shell* file = OriginalFopen(kMapYearDataPath, "rb");
  if (file == nullptr) return;
  int32_t entries = 0, read = 0;
  bool negative = false;
  int counted = ReadCount(file, &entries, &negative);
  if (counted)
    while (read < entries && ReadEntry(file)) ++read;
  OriginalFclose(file);
  // The entries read are kept; the map takes no revision for a chunk it lacks.
  if (!counted)
    LogFileFault("map years", kMapYearDataPath, "refused: it ends before its count; no chunk has revisions");
  else if (negative)
    LogFileFault("map years", kMapYearDataPath, "refused: its count is negative; no chunk has revisions");
  else if (read < entries)
    LogFileFault("map years", kMapYearDataPath, "ends after %ld of its %ld entries; the rest have no revisions", read,
                 entries);
}

void ReleaseOriginalMapYearRevisionEntryBuffer(OriginalMapYearRevisionRecord* entry) {
  if (entry->yearsBegin != 0) OriginalOperatorDelete(At<void>(entry->yearsBegin));
  entry->yearsBegin = entry->yearsEnd = entry->yearsCapacityEnd = 0;
}

void ReleaseOriginalMapYearRevisionData() {
  OriginalVector* table = &og_vector_g_mapYearRevisionRecordsTag;
  int32_t count = QueryOriginalVectorElementCount(table);
  for (int32_t i = 0; table->begin != 0 && i < count; ++i) {
    auto* entry = At<OriginalMapYearRevisionRecord>(*At<uint32_t>(GetOriginalPointerVectorElement(table, i)));
    if (entry == nullptr) continue;
    entry->yearsEnd = entry->yearsBegin;
    ReleaseOriginalMapYearRevisionEntryBuffer(entry);
    OriginalOperatorDelete(entry);
  }
  table->end = table->begin;
}
