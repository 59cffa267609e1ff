#include "world/town_damage.h"

#include <cstring>
#include <vector>

#include "entity/entity.h"
#include "gfx/whole_file.h"
#include "runtime/arena.h"
#include "runtime/byte_reader.h"
#include "runtime/file_descriptors.h"
#include "runtime/file_entries.h"
#include "runtime/format.h"
#include "runtime/random.h"
#include "world/building_kinds.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kPathBytes = 32;
constexpr int kWriteFlags = kOpenBinary | kOpenTruncate | kOpenCreate | kOpenWriteOnly;
constexpr int kFilePermission = kPermissionRead | kPermissionWrite;
constexpr char kDamageTag[4] = {'D', 'A', 'M', 0};
constexpr char kEndTag[4] = {'E', 'N', 'D', 0};
constexpr int kRebuildRoll = 11;
constexpr int kRebuildDraw = 5;
constexpr uint32_t kRepairPopulationDivisor = 15;

OriginalTownDamageRecord ReadRecord(ByteReader* reader) {
  OriginalTownDamageRecord record{};
  record.x = ByteReaderI32(reader);
  record.y = ByteReaderI32(reader);
  record.kind = ByteReaderI32(reader);
  record.damage = static_cast<int16_t>(ByteReaderU16(reader));
  ByteReaderBytes(reader, record.tag, sizeof record.tag);
  record.halfDamaged = ByteReaderU16(reader);
  return record;
}

// Every record before the "END" record and the end of the file, in order,
// until visit answers false; a record whose x is 0 is the last visited.
template <typename Visit>
void ForEachDamageRecord(int32_t town, Visit visit) {
  char path[kPathBytes];
  if (!FormatOriginalTownDamagePath(town, path, sizeof path)) return;
  uint32_t size = 0;
  uint8_t* bytes = LoadWholeFile(path, &size);
  if (bytes == nullptr) return;
  ByteReader reader = ByteReaderOver(bytes, size);
  while (ByteReaderLeft(&reader) >= kTownDamageRecordBytes) {
    OriginalTownDamageRecord record = ReadRecord(&reader);
    if (memcmp(record.tag, kEndTag, sizeof kEndTag) == 0) break;
    if (!visit(record) || record.x == 0) break;
  }
  ReleaseOriginalAllocation(bytes);
}

OriginalTownDamageRecord EndRecord() {
  OriginalTownDamageRecord record{};
  memcpy(record.tag, kEndTag, sizeof kEndTag);
  return record;
}

// Mended: the file is written through the save guard, which replaces the
// old file only after a whole write, so a failed write leaves no half file.
int WriteDamageFile(int32_t town, const std::vector<OriginalTownDamageRecord>& records) {
  char path[kPathBytes];
  if (!FormatOriginalTownDamagePath(town, path, sizeof path)) return 0;
  int descriptor = OriginalOpen(path, kWriteFlags, kFilePermission);
  if (descriptor < 0) return 0;
  for (const OriginalTownDamageRecord& record : records) OriginalWrite(descriptor, &record, sizeof record);
  OriginalTownDamageRecord end = EndRecord();
  OriginalWrite(descriptor, &end, sizeof end);
  OriginalClose(descriptor);
  return 1;
}

// Kinds of 188 and above have no row: not destructible.
bool Repairable(int32_t kind) {
  return kind >= 0 && static_cast<uint32_t>(kind) < kBuildingKindCount &&
         g_buildingKindRepairFlags[static_cast<uint32_t>(kind) * kBuildingKindRowBytes] == 1;
}

// The scene's class-6 list, its count taken at the start.
std::vector<OriginalTownDamageRecord> DamagedBuildings() {
  std::vector<OriginalTownDamageRecord> records;
  const OriginalEntityClassSlot& slot = g_entityClassSlots[kBuildingClass];
  auto* building = static_cast<OriginalBuilding*>(slot.head);
  for (uint32_t i = 0, count = slot.count; i < count && building != nullptr; ++i) {
    if (Repairable(building->kind) && building->damage != 0) {
      OriginalTownDamageRecord record{};
      record.x = static_cast<int32_t>(building->header.x);
      record.y = static_cast<int32_t>(building->header.y);
      record.kind = building->kind;
      record.damage = static_cast<int16_t>(building->damage);
      memcpy(record.tag, kDamageTag, sizeof kDamageTag);
      record.halfDamaged = building->damageLimit / 2 <= building->damage ? 1 : 0;
      records.push_back(record);
    }
    building = static_cast<OriginalBuilding*>(building->header.classNext);
  }
  return records;
}

// The month's repair of one town's records; the survivors in their order.
std::vector<OriginalTownDamageRecord> RepairRecords(int32_t town, int16_t repair) {
  std::vector<OriginalTownDamageRecord> survivors;
  ForEachDamageRecord(town, [&](OriginalTownDamageRecord record) {
    record.damage = static_cast<int16_t>(record.damage - repair);
    // Kept: survivors beyond 4,096 are dropped.
    if (record.damage > 0 && survivors.size() < kTownDamageSurvivorLimit) survivors.push_back(record);
    return true;
  });
  return survivors;
}

void RepairTown(int32_t town) {
  OriginalTownRecord& record = g_townRecords[town];
  if (OriginalRand() % kRebuildRoll == kRebuildDraw) record.portDestroyed = record.specialistsDestroyed = 0;
  uint32_t count = record.damageRecordCount;
  if (count == 0) return;
  auto repair = static_cast<int16_t>(record.population != 0 ? record.population / kRepairPopulationDivisor / count + 1 : 0);
  std::vector<OriginalTownDamageRecord> survivors = RepairRecords(town, repair);
  record.damageRecordCount = static_cast<uint32_t>(survivors.size());
  if (survivors.empty()) {
    char path[kPathBytes];
    FormatOriginalTownDamagePath(town, path, sizeof path);
    OriginalUnlink(path);
    record.portDestroyed = record.specialistsDestroyed = 0;
  } else {
    WriteDamageFile(town, survivors);
  }
  bool spawnLocking = false;
  for (const OriginalTownDamageRecord& survivor : survivors)
    spawnLocking = spawnLocking || survivor.kind == kBuildingKindSpawnLocking;
  if (!spawnLocking) record.shipSpawnLocked = 0;
}

}  // namespace

// Mended: the index is signed, and beach sites lie at 85 and above; only
// towns 0-79 have a file.
int FormatOriginalTownDamagePath(int32_t town, char* path, uint32_t size) {
  if (town < 0 || town >= static_cast<int32_t>(kCaribbeanTownCount)) return 0;
  OriginalSnprintf(path, size, kTownDamagePathFormat, town);
  return 1;
}

void SaveOriginalTownUnitManifest(int32_t town) {
  std::vector<OriginalTownDamageRecord> records = DamagedBuildings();
  if (!WriteDamageFile(town, records)) return;
  uint32_t locking = 0;
  for (const OriginalTownDamageRecord& record : records)
    if (record.kind == kBuildingKindSpawnLocking && record.halfDamaged == 1) ++locking;
  g_townRecords[town].damageRecordCount = static_cast<uint32_t>(records.size());
  if (locking > 0) g_townRecords[town].shipSpawnLocked = 1;
}

int16_t QueryOriginalTownObjectStoredValue(int32_t town, int32_t x, int32_t y, int32_t kind) {
  int16_t value = 0;
  ForEachDamageRecord(town, [&](const OriginalTownDamageRecord& record) {
    if (record.x != x || record.y != y || record.kind != kind) return true;
    value = static_cast<int16_t>(record.damage + (record.halfDamaged == 1 ? kTownDamageHalfBonus : 0));
    return false;
  });
  return value;
}

void SyncOriginalTownTempRecordFile() {
  for (int32_t town = 0; town < static_cast<int32_t>(kCaribbeanTownCount); ++town) RepairTown(town);
}

void DeleteOriginalEndGameTempFiles() {
  char path[kPathBytes];
  for (int32_t town = 0; town < static_cast<int32_t>(kCaribbeanTownCount); ++town)
    if (FormatOriginalTownDamagePath(town, path, sizeof path)) OriginalUnlink(path);
}
