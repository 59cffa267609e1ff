// "Data/ScriptFleets/ScriptFleets.txt", a text file read with scanf:
//   count              "%d"; 0 is an empty fleet (no name, values 255, 255)
//   sep, '"', name'"'  three "%c": the separator, the opening quote and the
//                      name's first character; the name runs to the next '"'
//   first, second      "%d" "%d"; the second is stored minus 1
// then count - 1 member lines, each read the same way from the line end
// before it: '\n', '"', name '"', first, second. At most 100 fleets.
#include "world/script_fleets.h"

#include <cstring>

#include "runtime/arena.h"
#include "runtime/file_fault.h"
#include "runtime/file_streams.h"
#include "runtime/vector.h"
#include "world/image_vars.h"

namespace {

constexpr uint8_t kEmptyFleetValue = 255;

template <typename T>
T* At(uint32_t address) {
  return reinterpret_cast<T*>(static_cast<uintptr_t>(address));
}

uint32_t AddressOf(const void* pointer) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pointer)); }

OriginalSiteNameRecord* NewRecord() {
  auto* record = static_cast<OriginalSiteNameRecord*>(OriginalOperatorNew(sizeof(OriginalSiteNameRecord)));
  if (record != nullptr) memset(record, 0, sizeof *record);
  return record;
}

// Appends the record's address; a record the list cannot take is freed.
OriginalSiteNameRecord* Append(OriginalVector* list, OriginalSiteNameRecord* record) {
  if (record == nullptr) return nullptr;
  uint32_t address = AddressOf(record);
  if (InsertOriginalPointerVectorElement(list, list->end, &address) == 0) {
    OriginalOperatorDelete(record);
    return nullptr;
  }
  return record;
}

// The name after its first character, up to the closing quote or the end
// of the file; characters past the buffer are read and dropped.
void ReadName(File32Shell* file, char first, char* name) {
  uint32_t length = 0;
  for (char c = first; c != '"';) {
    // Mended: a longer name is cut at the buffer instead of running past it.
    if (length < kScriptFleetNameLimit) name[length++] = c;
    if (OriginalFscanf(file, "%c", &c) != 1) break;
  }
  name[length] = 0;
}

char* CopyName(const char* name) {
  size_t length = strlen(name);
  auto* copy = static_cast<char*>(OriginalOperatorNew(static_cast<uint32_t>(length + 1)));
  if (copy != nullptr) memcpy(copy, name, length + 1);
  return copy;
}

// Three characters, the name and the two values into the record; 0 when
// not even the three characters could be read. *cut is set when the values
// were not there.
int ReadShip(File32Shell* file, OriginalSiteNameRecord* record, bool* cut) {
  char separator = 0, quote = 0, first = 0;
  if (OriginalFscanf(file, "%c%c%c", &separator, &quote, &first) != 3) return 0;
  char name[kScriptFleetNameLimit + 1];
  ReadName(file, first, name);
  int32_t values[2] = {0, 0};
  if (OriginalFscanf(file, "%d", &values[0]) != 1 || OriginalFscanf(file, "%d", &values[1]) != 1) *cut = true;
  if (record == nullptr) return 1;
  record->name = AddressOf(CopyName(name));
  record->firstValue = static_cast<uint8_t>(values[0]);
  record->secondValue = static_cast<uint8_t>(values[1] - 1);
  return 1;
}

// Member lines stop at the end of the file: a failed read makes no member.
// *cut is set when the file ended before the count's members.
void ReadMembers(File32Shell* file, OriginalSiteNameRecord* fleet, int32_t count, bool* cut) {
  for (int32_t i = 1; i < count; ++i) {
    OriginalSiteNameRecord* member = NewRecord();
    if (!ReadShip(file, member, cut)) {
      if (member != nullptr) OriginalOperatorDelete(member);
      *cut = true;
      return;
    }
    if (fleet == nullptr) {
      if (member != nullptr) {
        if (member->name != 0) OriginalOperatorDelete(At<void>(member->name));
        OriginalOperatorDelete(member);
      }
      continue;
    }
    Append(&fleet->members, member);
  }
}

void FreeRecord(OriginalSiteNameRecord* record) {
  if (record->name != 0) OriginalOperatorDelete(At<void>(record->name));
  ReleaseOriginalSiteNameEntryChildren(record);
  OriginalOperatorDelete(record);
}

}  // namespace

int LoadOriginalSiteNameRecords(const char* path) {
  if (path == nullptr) return 0;
  File32Shell* file = OriginalFopen(path, "rt");
  if (file == nullptr) return 0;
  OriginalVector* list = &og_vector_g_siteNameRecordsTag;
  bool cut = false;
  uint32_t read = 0, cutFleet = 0;
  for (; read < kScriptFleetLimit; ++read) {
    int32_t count = 0;
    if (OriginalFscanf(file, "%d", &count) != 1) break;
    OriginalSiteNameRecord* fleet = Append(list, NewRecord());
    if (count <= 0) {
      if (fleet != nullptr) fleet->firstValue = fleet->secondValue = kEmptyFleetValue;
      continue;
    }
    bool wasCut = cut;
    bool shipRead = ReadShip(file, fleet, &cut) != 0;
    if (shipRead) ReadMembers(file, fleet, count, &cut);
    cut = cut || !shipRead;
    if (cut && !wasCut) cutFleet = read + 1;
    if (!shipRead) break;
  }
  OriginalFclose(file);
  // The fleets and ships read are kept.
  if (cut)
    LogFileFault("script fleets", path, "is cut inside fleet %lu; what it lacks is left out", cutFleet);
  else if (read == 0)
    LogFileFault("script fleets", path, "holds no fleet");
  return 1;
}

void ReleaseOriginalSiteNameEntryChildren(OriginalSiteNameRecord* record) {
  if (record->members.begin != 0) OriginalOperatorDelete(At<void>(record->members.begin));
  record->members.begin = record->members.end = record->members.capacityEnd = 0;
}

void ReleaseOriginalSiteNameRecords() {
  OriginalVector* list = &og_vector_g_siteNameRecordsTag;
  for (uint32_t at = list->begin; at != 0 && at < list->end; at += 4) {
    auto* record = At<OriginalSiteNameRecord>(*At<uint32_t>(at));
    if (record == nullptr) continue;
    for (uint32_t m = record->members.begin; m != 0 && m < record->members.end; m += 4)
      if (auto* member = At<OriginalSiteNameRecord>(*At<uint32_t>(m))) FreeRecord(member);
    FreeRecord(record);
  }
  list->end = list->begin;
}

OriginalSiteNameRecord* OriginalSiteNameRecordAt(uint32_t index) {
  const OriginalVector* list = &og_vector_g_siteNameRecordsTag;
  if (index >= static_cast<uint32_t>(QueryOriginalVectorElementCount(list))) return nullptr;
  return At<OriginalSiteNameRecord>(*At<uint32_t>(GetOriginalPointerVectorElement(list, index)));
}
