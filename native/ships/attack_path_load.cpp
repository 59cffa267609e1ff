// "data/normal.path", little-endian, kept whole in g_shipAttackPathData:
//
// Header (16 bytes):
//   0   4  magic "PN02" (u32 0x32304E50)
//   4   4  u32 offset of the record array from the file's start
//   8   4  u32 record count (at least 1)
//   12  4  u32 offset of the waypoint array from the file's start
// Record (20 bytes):
//   0   4  u32 index of the record's first waypoint in the waypoint array
//   4   4  u32 waypoint count
//   8   4  u32 record number (its position; saved games store it)
//   12  1  u8 wind key (a byte heading)
//   13  1  u8 bearing key (the attacker seen from the target's heading)
//   14  1  u8 attack order key (low byte of attackOrder)
//   15  1  u8 cannon key (low byte of cannonCount)
//   16  4  not read
// Waypoint (12 bytes):
//   0   4  u32 code 1 to 12
//   4   4  u32 distance from the target
//   8   1  u8 angle relative to the target's heading
//   9   3  not read
//
// Once loaded the two header offsets and each record's first index are
// rewritten in place as 32-bit references (the data lives in the game heap).
#include "ships/attack_paths.h"

#include <cstring>

#include "entity/entity.h"
#include "gfx/whole_file.h"
#include "platform/window_messages.h"
#include "runtime/arena.h"
#include "runtime/byte_reader.h"
#include "runtime/log.h"
#include "shell/loader_status.h"
#include "ships/image_vars.h"

namespace {

constexpr uint64_t kHeaderBytes = 16;

void FreeAttackPathData() {
  if (g_shipAttackPathData != nullptr) OriginalFree(g_shipAttackPathData);
  g_shipAttackPathData = nullptr;
}

uint32_t U32At(const uint8_t* data, uint64_t offset) { return ReadOriginalU32LittleEndian(data + offset); }

void PutU32(uint8_t* at, uint32_t value) {
  const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                            static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
  memcpy(at, bytes, 4);
}

// Mended: the offsets and counts come from the file, so each one is checked
// against it; a file reaching outside itself counts as no data. Records may
// not lie over the header either: its offsets are rewritten in place, and a
// record there would then read its first waypoint and count from them.
bool PathDataFits(const uint8_t* data, uint32_t size) {
  if (size < kHeaderBytes) return false;
  uint32_t records = U32At(data, 4), count = U32At(data, 8), waypoints = U32At(data, 12);
  if (count == 0 || records < kHeaderBytes) return false;
  if (!RangeFits(records, uint64_t{count} * kShipAttackPathRecordBytes, size)) return false;
  if (!RangeFits(waypoints, 0, size)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    uint64_t record = records + uint64_t{i} * kShipAttackPathRecordBytes;
    uint64_t first = waypoints + uint64_t{U32At(data, record)} * kShipAttackWaypointBytes;
    if (!RangeFits(first, uint64_t{U32At(data, record + 4)} * kShipAttackWaypointBytes, size)) return false;
  }
  return true;
}

void ResolveReferences(uint8_t* data) {
  uint8_t* records = data + U32At(data, 4);
  uint8_t* waypoints = data + U32At(data, 12);
  uint32_t count = U32At(data, 8);
  PutU32(data + 4, EntityLink(records));
  PutU32(data + 12, EntityLink(waypoints));
  for (uint32_t i = 0; i < count; ++i) {
    uint8_t* record = records + uint64_t{i} * kShipAttackPathRecordBytes;
    PutU32(record, EntityLink(waypoints + uint64_t{U32At(record, 0)} * kShipAttackWaypointBytes));
  }
}

}  // namespace

int LoadOriginalShipAttackPathData(const char* path) {
  FreeAttackPathData();
  uint32_t size = 0;
  uint8_t* data = LoadWholeFile(path, &size);
  if (data == nullptr) return 0;
  g_shipAttackPathData = data;
  if (size < 4 || U32At(data, 0) != kShipAttackPathMagic) {
    SendOriginalLoaderStatus("Ship attack paths are out of date.");
    MessageBeep(0xFFFFFFFF);
    FreeAttackPathData();
    return 0;
  }
  if (!PathDataFits(data, size)) {
    ReferenceLog("attack paths: %s reaches outside its %u bytes; no paths", path, size);
    FreeAttackPathData();
    return 0;
  }
  ResolveReferences(data);
  return 1;
}

