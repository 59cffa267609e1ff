// The mission list and the towns' mission slots, and choosing the mission a
// governor gives.
#include <cstring>

#include "entity/entity.h"
#include "runtime/arena.h"
#include "runtime/file_streams.h"
#include "runtime/format.h"
#include "runtime/vector.h"
#include "world/image_vars.h"
#include "world/missions.h"
#include "world/town_records.h"
#include "world/world_services.h"

namespace {

constexpr int16_t kEmptySlot = -1;
constexpr uint32_t kSlotsPerTown = 3;
constexpr uint32_t kNameWidth = 127;

// An entry of the list: its first word is the file name's address.
struct MissionListEntry {
  uint32_t name;
  uint32_t spare;
};
static_assert(sizeof(MissionListEntry) == 8);

OriginalVector* MissionList() { return &og_vector_g_missionRecordListEnabled; }

MissionListEntry* EntryAt(uint32_t index) {
  uint32_t word = 0;
  std::memcpy(&word, EntityFromLink<void>(GetOriginalPointerVectorElement(MissionList(), index)), 4);
  return EntityFromLink<MissionListEntry>(word);
}

int AppendEntry(const char* name) {
  size_t length = std::strlen(name) + sizeof ".mis";
  auto* text = static_cast<char*>(OriginalMalloc(static_cast<uint32_t>(length)));
  auto* entry = static_cast<MissionListEntry*>(OriginalOperatorNew(sizeof(MissionListEntry)));
  if (text == nullptr || entry == nullptr) {
    OriginalFree(text);
    OriginalOperatorDelete(entry);
    return 0;
  }
  OriginalSnprintf(text, length, "%s.mis", name);
  entry->name = EntityLink(text);
  entry->spare = 0;
  uint32_t word = EntityLink(entry);
  if (InsertOriginalPointerVectorElement(MissionList(), GetOriginalPointerVectorEnd(MissionList()), &word) != 0)
    return 1;
  OriginalFree(text);
  OriginalOperatorDelete(entry);
  return 0;
}

}  // namespace

uint32_t OriginalMissionListCount() {
  int32_t count = QueryOriginalVectorElementCount(MissionList());
  return count > 0 ? static_cast<uint32_t>(count) : 0;
}

const char* OriginalMissionListName(uint32_t index) {
  if (index >= OriginalMissionListCount()) return nullptr;
  return EntityFromLink<const char>(EntryAt(index)->name);
}

int LoadOriginalMissionRecordList() {
  File32Shell* file = OriginalFopen(kMissionListPath, "rt");
  if (file == nullptr) return 0;
  int number = 0;
  char name[kNameWidth + 1] = {};
  // Mended: names are scanned with a width (the rest of an overlong word is
  // skipped) and a line that is no number ends the list instead of looping.
  while (OriginalFscanf(file, "%d", &number) == 1 && OriginalFscanf(file, "%127s%*[^ \t\r\n\v\f]", name) == 1)
    if (AppendEntry(name) == 0) break;
  OriginalFclose(file);
  return 1;
}

void ReleaseOriginalMissionRecordList() {
  uint32_t count = OriginalMissionListCount();
  for (uint32_t i = 0; i < count; ++i) {
    MissionListEntry* entry = EntryAt(i);
    if (entry == nullptr) continue;
    OriginalFree(EntityFromLink<void>(entry->name));
    OriginalOperatorDelete(entry);
  }
  OriginalVector* list = MissionList();
  if (list->begin != 0)
    EraseOriginalPointerVectorRange(list, GetOriginalPointerVectorBegin(list), GetOriginalPointerVectorEnd(list));
}

int LoadOriginalMissionTownList() {
  File32Shell* file = OriginalFopen(kMissionTownListPath, "rt");
  if (file == nullptr) return 0;
  int town = 0, slots[kSlotsPerTown] = {};
  while (OriginalFscanf(file, "%d", &town) == 1 &&
         OriginalFscanf(file, "%d %d %d", &slots[0], &slots[1], &slots[2]) == static_cast<int>(kSlotsPerTown)) {
    // Mended: a town number outside 0-84 is skipped, not written past the towns.
    OriginalTownRecord* record = FindOriginalTownRecord(static_cast<uint32_t>(town));
    if (town < 0 || record == nullptr) continue;
    for (uint32_t i = 0; i < kSlotsPerTown; ++i) record->missionSlots[i] = static_cast<int16_t>(slots[i]);
  }
  OriginalFclose(file);
  return 1;
}

namespace {

// "Data/Missions/" and the entry's file name; 0 for a slot the list lacks.
int MissionPath(int16_t slot, char* path, uint32_t size) {
  const char* name = slot < 0 ? nullptr : OriginalMissionListName(static_cast<uint32_t>(slot));
  if (name == nullptr) return 0;
  OriginalSnprintf(path, size, "Data/Missions/%s", name);
  return 1;
}

}  // namespace

// The first load only tests the file: it fills nothing and puts no ship to
// sea, so the mission given is the only copy of its fleets in the world.
int PruneOriginalGovernorMissionSlots(OriginalMissionRecord* mission, uint32_t town) {
  OriginalTownRecord* record = FindOriginalTownRecord(town);
  if (mission == nullptr || record == nullptr) return 0;
  char path[kMissionPathLimit + 16] = {};
  int32_t remembered = -1, position = -1;
  for (uint32_t i = 0; i < kSlotsPerTown; ++i) {
    int16_t slot = record->missionSlots[i];
    if (slot == kEmptySlot) continue;
    // Mended: a slot number the mission list lacks reads as empty.
    if (MissionPath(slot, path, sizeof path) == 0) {
      record->missionSlots[i] = kEmptySlot;
      continue;
    }
    remembered = slot;
    position = static_cast<int32_t>(i);
    if (CheckOriginalMissionDefinition(path)) break;
    record->missionSlots[i] = kEmptySlot;
  }
  if (OriginalMissionListCount() == 0) return 0;
  if (WorldShips().releasePortSiteEntities != nullptr) WorldShips().releasePortSiteEntities(mission);
  if (remembered < 0 || MissionPath(static_cast<int16_t>(remembered), path, sizeof path) == 0) return 0;
  if (LoadOriginalMissionDefinition(mission, path) == 0) return 0;
  record->missionSlots[position] = kEmptySlot;
  return 1;
}
