// The mission file, little-endian:
//   "MIS0"
//   u32 n (<= 52), n bytes of the header
//   group A, when header byte 16 is set; group B, when byte 32 is set:
//     u32 g, u32 m (<= 108), then g times m bytes of a fleet group and its
//     ships: for each of the group's ship count (i16 at 64): u32 length
//     (<= 136) and a ship record, then its 60-byte records (count: ship
//     byte 124) and 96-byte records (count: byte 132), each with a u32
//     length before it (read past)
//   block X, when header byte 40 is set: u32 length (<= 96), the bytes
//   block Y, when header byte 48 is set: u32 length (<= 60), the bytes
// Beside it, in the folder named like the file up to its first ".", the
// four texts "MissionBrief.txt", "MissionCompleted.txt",
// "MissionCompleted1.txt" and "MissionFailed.txt".
//
// Mended: every length above its fixed size, a count beyond the file, a text
// of 8,000 bytes or more and a path of 200 characters or more refuse the
// mission (one log line); the whole file and its texts are checked before the
// record or the world changes, and bytes beyond a shorter length are zero.
#include "world/mission_file.h"

#include <cstring>

#include "entity/entity.h"
#include "gfx/whole_file.h"
#include "runtime/arena.h"
#include "runtime/byte_reader.h"
#include "runtime/format.h"
#include "runtime/log.h"
#include "runtime/random.h"
#include "world/image_vars.h"
#include "world/missions.h"
#include "world/town_records.h"
#include "world/world_services.h"

namespace {

constexpr uint32_t kMissionMagic = 0x3053494d;  // "MIS0"
constexpr uint32_t kSubRecordSmall = 60, kSubRecordLarge = 96;
constexpr uint32_t kTownDraws = 1000;
constexpr const char* kTextNames[kMissionTextCount] = {"MissionBrief.txt", "MissionCompleted.txt",
                                                       "MissionCompleted1.txt", "MissionFailed.txt"};

// A u32 length of at most limit, then that many bytes into a zeroed buffer.
int ReadSized(ByteReader* reader, uint8_t* out, uint32_t limit) {
  uint32_t length = ByteReaderU32(reader);
  if (!ByteReaderOk(reader) || length > limit) return 0;
  std::memset(out, 0, limit);
  return ByteReaderBytes(reader, out, length);
}

int SkipSized(ByteReader* reader, uint32_t limit) {
  uint32_t length = ByteReaderU32(reader);
  if (!ByteReaderOk(reader) || length > limit) return 0;
  return ByteReaderSkip(reader, length);
}

// A ship record and the sub-records behind it.
int ReadShip(ByteReader* reader, uint8_t* ship) {
  if (!ReadSized(reader, ship, kMissionShipBytes)) return 0;
  for (uint32_t i = 0; i < ship[kMissionShipSmallCount]; ++i)
    if (!SkipSized(reader, kSubRecordSmall)) return 0;
  for (uint32_t i = 0; i < ship[kMissionShipLargeCount]; ++i)
    if (!SkipSized(reader, kSubRecordLarge)) return 0;
  return 1;
}

int ReadGroups(ByteReader* reader, MissionGroupView* view) {
  uint32_t count = ByteReaderU32(reader);
  uint32_t length = ByteReaderU32(reader);
  if (!ByteReaderOk(reader) || length > kMissionGroupBytes) return 0;
  if (static_cast<uint64_t>(count) * length > ByteReaderLeft(reader)) return 0;
  // Empty groups hold no ships and read nothing: one stands for them all.
  if (length == 0 && count > 1) count = 1;
  uint8_t group[kMissionGroupBytes];
  uint8_t ship[kMissionShipBytes];
  for (uint32_t g = 0; g < count; ++g) {
    std::memset(group, 0, sizeof group);
    if (!ByteReaderBytes(reader, group, length)) return 0;
    int32_t ships = MissionGroupShipCount(group);
    if (static_cast<uint64_t>(ships) * 4 > ByteReaderLeft(reader)) return 0;
    if (g == 0) {
      view->present = 1;
      std::memcpy(view->group, group, sizeof group);
      view->shipsOffset = reader->position;
    }
    for (int32_t s = 0; s < ships; ++s)
      if (!ReadShip(reader, ship)) return 0;
  }
  return 1;
}

const char* ReadBody(ByteReader* reader, MissionFileView* view) {
  if (ByteReaderU32(reader) != kMissionMagic || !ByteReaderOk(reader)) return "not a mission file";
  if (!ReadSized(reader, view->header, kMissionHeaderBytes)) return "header";
  if (view->header[kMissionHeaderGroupA] != 0 && !ReadGroups(reader, &view->groupA)) return "group A";
  if (view->header[kMissionHeaderGroupB] != 0 && !ReadGroups(reader, &view->groupB)) return "group B";
  if (view->header[kMissionHeaderBlockX] != 0) {
    if (!ReadSized(reader, view->blockX, kMissionBlockXBytes)) return "block X";
    view->hasBlockX = 1;
  }
  if (view->header[kMissionHeaderBlockY] != 0) {
    if (!ReadSized(reader, view->blockY, kMissionBlockYBytes)) return "block Y";
    view->hasBlockY = 1;
  }
  return nullptr;
}

// The folder: the path up to its first ".".
void TextPath(const char* path, uint32_t text, char* out, uint32_t size) {
  const char* dot = std::strchr(path, '.');
  int folder = static_cast<int>(dot != nullptr ? dot - path : std::strlen(path));
  OriginalSnprintf(out, size, "%.*s/%s", folder, path, kTextNames[text]);
}

const char* ReadTexts(const char* path, MissionFileView* view) {
  char textPath[kMissionPathLimit + 32];
  for (uint32_t i = 0; i < kMissionTextCount; ++i) {
    TextPath(path, i, textPath, sizeof textPath);
    uint32_t size = 0;
    uint8_t* bytes = LoadWholeFile(textPath, &size);
    if (bytes == nullptr) continue;
    if (size == 0) {
      OriginalFree(bytes);
      continue;
    }
    view->texts[i] = bytes;
    view->textSizes[i] = size;
    if (size >= kMissionTextLimit) return "text too long";
  }
  return nullptr;
}

const char* Refuse(const char* path, const char* reason) {
  ReferenceLog("mission: \"%s\" refused: %s", path, reason);
  return reason;
}

}  // namespace

int32_t MissionGroupShipCount(const uint8_t* group) {
  int16_t count;
  std::memcpy(&count, group + kMissionGroupShipCount, 2);
  return count < 0 ? 0 : count;
}

int ReadOriginalMissionFile(const char* path, MissionFileView* view) {
  std::memset(view, 0, sizeof *view);
  if (path == nullptr) return 0;
  if (std::strlen(path) >= kMissionPathLimit) return Refuse(path, "path too long"), 0;
  uint32_t size = 0;
  view->file = LoadWholeFile(path, &size);
  if (view->file == nullptr) return 0;
  view->size = size;
  ByteReader reader = ByteReaderOver(view->file, size);
  const char* reason = ReadBody(&reader, view);
  if (reason == nullptr) reason = ReadTexts(path, view);
  if (reason == nullptr) return 1;
  Refuse(path, reason);
  ReleaseOriginalMissionFile(view);
  return 0;
}

void ReleaseOriginalMissionFile(MissionFileView* view) {
  OriginalFree(view->file);
  view->file = nullptr;
  for (uint32_t i = 0; i < kMissionTextCount; ++i) {
    OriginalFree(view->texts[i]);
    view->texts[i] = nullptr;
  }
}

int CheckOriginalMissionDefinition(const char* path) {
  MissionFileView view;
  if (!ReadOriginalMissionFile(path, &view)) return 0;
  ReleaseOriginalMissionFile(&view);
  return 1;
}

namespace {

void FillFromHeader(OriginalMissionRecord* mission, const uint8_t* header) {
  std::memcpy(&mission->reward, header + 0, 2);
  int16_t from, to;
  std::memcpy(&from, header + 4, 2);
  std::memcpy(&to, header + 6, 2);
  mission->span = static_cast<uint8_t>(static_cast<uint8_t>(to) - static_cast<uint8_t>(from));
  mission->status = 0;
  std::memcpy(&mission->kind, header + 2, 2);
  mission->flags32 = header[8];
  mission->byte33 = header[9];
  mission->stateFlags = header[10];
  mission->byte35 = header[49];
  mission->byte36 = header[50];
  mission->active = 1;
  // Mended: the stale marks of an earlier mission's released ships would
  // complete a new kind-8 mission at once.
  mission->trackedShipSlotAStale = mission->trackedShipSlotCStale = mission->trackedShipSlotBStale = 0;
}

void CopyGroup(uint8_t* to, const MissionGroupView* group) {
  if (group->present) std::memcpy(to, group->group, kMissionGroupBytes);
  std::memset(to + kMissionGroupShipArray, 0, 4);
}

// A populated town other than the current one; bounded draws, then a scan.
int32_t PickMissionTown(uint32_t current) {
  auto fits = [current](uint32_t town) { return town != current && g_townRecords[town].population != 0; };
  for (uint32_t draw = 0; draw < kTownDraws; ++draw) {
    uint32_t town = static_cast<uint32_t>(OriginalRand()) % kTownCount;
    if (fits(town)) return static_cast<int32_t>(town);
  }
  // Mended: without such a town the draws would never end.
  for (uint32_t town = 0; town < kTownCount; ++town)
    if (fits(town)) return static_cast<int32_t>(town);
  return -1;
}

void CopyBlocks(OriginalMissionRecord* mission, const MissionFileView* view) {
  if (view->hasBlockX) std::memcpy(mission->blockX, view->blockX, sizeof mission->blockX);
  if (!view->hasBlockY) return;
  std::memcpy(mission->blockY, view->blockY, sizeof mission->blockY);
  if ((mission->blockY[kMissionPersonFlagsOffset] & kMissionPersonRandomTown) == 0) return;
  int32_t town = PickMissionTown(static_cast<uint16_t>(og_alias_g_currentTownIndex));
  if (town >= 0) mission->blockY[kMissionPersonTownOffset] = static_cast<uint8_t>(town);
}

uint32_t* TextSlot(OriginalMissionRecord* mission, uint32_t text) {
  uint32_t* slots[kMissionTextCount] = {&mission->briefText, &mission->completedText, &mission->completed1Text,
                                        &mission->failedText};
  return slots[text];
}

// A heap copy up to the first NUL; a copy that cannot be had leaves null.
void StoreTexts(OriginalMissionRecord* mission, const MissionFileView* view) {
  for (uint32_t i = 0; i < kMissionTextCount; ++i) {
    if (view->texts[i] == nullptr) continue;
    uint32_t* slot = TextSlot(mission, i);
    if (*slot != 0) OriginalFree(EntityFromLink<void>(*slot));
    uint32_t length = static_cast<uint32_t>(strnlen(reinterpret_cast<const char*>(view->texts[i]), view->textSizes[i]));
    auto* copy = static_cast<char*>(OriginalMalloc(length + 1));
    if (copy != nullptr) {
      std::memcpy(copy, view->texts[i], length);
      copy[length] = '\0';
    }
    *slot = EntityLink(copy);
  }
}

}  // namespace

int LoadOriginalMissionDefinition(OriginalMissionRecord* mission, const char* path) {
  if (mission == nullptr) return 0;
  MissionFileView view;
  if (!ReadOriginalMissionFile(path, &view)) return 0;
  FillFromHeader(mission, view.header);
  CopyGroup(mission->groupA, &view.groupA);
  CopyGroup(mission->groupB, &view.groupB);
  std::memset(mission->thirdGroup + kMissionGroupShipArray, 0, 4);
  if (WorldShips().spawnMissionGroupShips != nullptr) {
    WorldShips().spawnMissionGroupShips(mission, &view, &view.groupA, kMissionFleetA);
    WorldShips().spawnMissionGroupShips(mission, &view, &view.groupB, kMissionFleetB);
  }
  CopyBlocks(mission, &view);
  StoreTexts(mission, &view);
  mission->town = og_alias_g_currentTownIndex;
  ReleaseOriginalMissionFile(&view);
  return 1;
}
