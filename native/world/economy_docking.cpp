// The towns' arrival slots from "Data/Econ/DockingNodes.txt": per town its
// number, a slot count and, per slot, world node, heading and direction.
#include <cstring>

#include "runtime/arena.h"
#include "runtime/file_streams.h"
#include "runtime/log.h"
#include "world/economy_tables.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kHeadingUnit = 32;
constexpr uint64_t kMaxSlotBytes = 0x10000000;

struct TownSlots {
  OriginalShipArrivalSlot* slots;
  uint32_t count;
};

// Reads one number; 0 when the file holds none here.
int32_t ReadNumber(File32Shell* file, int* value) { return OriginalFscanf(file, "%d", value) == 1; }

// The slot counts of every town, each checked against what the file holds;
// 0 at the first town whose count is negative or whose slots are not all
// there, -1 when the file is missing.
int32_t CountSlots(const char* path, uint32_t* counts) {
  File32Shell* file = OriginalOpenFile(path, "r");
  if (file == nullptr) return -1;
  int32_t ok = 1;
  for (uint32_t town = 0; town < kTownCount && ok; ++town) {
    int number = 0, count = 0, value = 0;
    ok = ReadNumber(file, &number) && ReadNumber(file, &count) && count >= 0;
    for (int64_t i = 0; ok && i < static_cast<int64_t>(count) * 3; ++i) ok = ReadNumber(file, &value);
    counts[town] = ok ? static_cast<uint32_t>(count) : 0;
  }
  OriginalCloseFile(file);
  return ok;
}

void FillSlots(File32Shell* file, uint32_t town, const TownSlots& entry) {
  int number = 0, count = 0;
  ReadNumber(file, &number);
  ReadNumber(file, &count);
  for (uint32_t i = 0; i < entry.count; ++i) {
    int node = 0, heading = 0, direction = 0;
    ReadNumber(file, &node);
    ReadNumber(file, &heading);
    ReadNumber(file, &direction);
    OriginalShipArrivalSlot& slot = entry.slots[i];
    slot.town = static_cast<uint8_t>(town);
    slot.node = node;
    slot.heading = static_cast<uint8_t>(static_cast<uint32_t>(heading) * kHeadingUnit);
    slot.occupied = 0;
    slot.direction = static_cast<uint8_t>(direction);
  }
}

void FreeSlots(uint32_t entry) {
  OriginalTownArrivalSlots& slots = g_shipArrivalSlots[entry];
  if (slots.slots != nullptr) OriginalFree(slots.slots);
  slots.slots = nullptr;
  slots.slotCount = 0;
}

int32_t AllocateAll(const uint32_t* counts, TownSlots* towns) {
  for (uint32_t town = 0; town < kTownCount; ++town) {
    uint64_t bytes = static_cast<uint64_t>(counts[town]) * sizeof(OriginalShipArrivalSlot);
    void* slots = bytes <= kMaxSlotBytes ? OriginalAllocate(static_cast<uint32_t>(bytes)) : nullptr;
    towns[town] = {static_cast<OriginalShipArrivalSlot*>(slots), counts[town]};
    if (slots == nullptr) {
      for (uint32_t done = 0; done < town; ++done) OriginalFree(towns[done].slots);
      return 0;
    }
    memset(slots, 0, static_cast<size_t>(bytes));
  }
  return 1;
}

}  // namespace

int32_t LoadOriginalTownDockingNodeTable(const char* path) {
  uint32_t counts[kTownCount] = {};
  int32_t counted = CountSlots(path, counts);
  if (counted < 0) return 0;
  // Mended: the counts are checked before anything is allocated; a bad one
  // (or a failed allocation) leaves every town's slots as they were.
  TownSlots towns[kTownCount] = {};
  if (counted == 0 || !AllocateAll(counts, towns)) {
    ReferenceLog("docking nodes: %s has a slot count the file does not hold; slots kept", path);
    return 0;
  }
  File32Shell* file = OriginalOpenFile(path, "r");
  if (file == nullptr) return 0;
  for (uint32_t town = 0; town < kTownCount; ++town) {
    FillSlots(file, town, towns[town]);
    // Mended: a reload frees the slots it replaces.
    FreeSlots(town);
    g_shipArrivalSlots[town].slots = towns[town].slots;
    g_shipArrivalSlots[town].slotCount = towns[town].count;
  }
  OriginalCloseFile(file);
  return 1;
}

OriginalShipArrivalSlot* FindOriginalTownArrivalSlots(uint32_t town, uint32_t* count) {
  if (town >= kArrivalSlotEntries || g_shipArrivalSlots[town].slots == nullptr) {
    if (count != nullptr) *count = 0;
    return nullptr;
  }
  if (count != nullptr) *count = g_shipArrivalSlots[town].slotCount;
  return static_cast<OriginalShipArrivalSlot*>(g_shipArrivalSlots[town].slots);
}

uint32_t ReleaseOriginalMapViewResourceSlots() {
  for (uint32_t entry = 0; entry < kArrivalSlotEntries; ++entry) FreeSlots(entry);
  return kArrivalSlotEntries;
}
