// The start-year town snapshot "Data/Snaps/Town/<year>", read whole and
// through the bounded reader:
//   0   12          magic "TOWNSNAP_037", no terminator
//   12  85 x 454    one block per town in index order: these fields of the
//                   town record (record offset, bytes), in this file order
// The fields' sizes add up to 454 bytes a block.
#include <cstring>

#include "entity/entity.h"
#include "runtime/arena.h"
#include "runtime/byte_reader.h"
#include "runtime/log.h"
#include "runtime/random.h"
#include "world/image_vars.h"
#include "world/officer_names.h"
#include "world/town_cycle.h"
#include "world/town_records.h"
#include "world/town_routes.h"
#include "world/snapshot_file.h"
#include "world/town_snapshot.h"

namespace {

struct SnapshotField {
  uint16_t offset, bytes;
};

// Record offset, bytes.
constexpr SnapshotField kTownSnapshotFields[] = {
    {0, 4},     {4, 4},     {8, 4},     {12, 4},   {16, 1},   {24, 1},   {28, 4},   {32, 4},  {36, 1},
    {37, 1},    {38, 1},    {39, 1},    {40, 8},   {48, 8},   {102, 14}, {116, 56}, {172, 56}, {228, 56},
    {284, 4},   {296, 2},   {300, 2},   {302, 2},  {306, 2},  {308, 2},  {310, 2},  {312, 1}, {313, 1},
    {320, 2},   {322, 2},   {324, 2},   {326, 2},  {344, 26}, {370, 160}, {304, 2}, {96, 6},  {340, 4},
    {298, 2},
};

constexpr uint32_t BlockBytes() {
  uint32_t sum = 0;
  for (const SnapshotField& field : kTownSnapshotFields) sum += field.bytes;
  return sum;
}
static_assert(BlockBytes() == kTownSnapshotBlockBytes);

void FreeCandidates(OriginalTownRecord& town) {
  if (town.recruitProfiles != 0) OriginalFree(EntityFromLink<void>(town.recruitProfiles));
  town.recruitProfiles = 0;
}

void ReadBlock(ByteReader* reader, OriginalTownRecord& town) {
  auto* record = reinterpret_cast<uint8_t*>(&town);
  for (const SnapshotField& field : kTownSnapshotFields) ByteReaderBytes(reader, record + field.offset, field.bytes);
}

// Pirate towns draw from column 0 here (the yearly candidates use column 6).
// Mended: a nation past the name columns uses column 0, inside the tables.
uint32_t NameColumn(uint8_t nation) {
  return nation == kPirateNation || nation >= kOfficerNameColumns ? 0 : nation;
}

void RebuildCandidates(uint32_t index) {
  OriginalTownRecord& town = g_townRecords[index];
  town.recruitProfiles = 0;
  if (town.recruitCount == 0) return;
  uint32_t bytes = static_cast<uint32_t>(town.recruitCount) * sizeof(OriginalRecruitProfile);
  auto* profiles = static_cast<OriginalRecruitProfile*>(OriginalMalloc(bytes));
  if (profiles == nullptr) return;
  memset(profiles, 0, bytes);
  town.recruitProfiles = EntityLink(profiles);
  for (uint16_t i = 0; i < town.recruitCount; ++i)
    BuildOriginalTownCandidate(&profiles[i], NameColumn(town.nation), town.recruitCount);
}

void ReadTowns(ByteReader* reader, const char* path) {
  for (uint32_t index = 0; index < kTownCount; ++index) {
    FreeCandidates(g_townRecords[index]);
    // Mended: a short file leaves the towns it does not hold as they were
    // reset, rather than half overwritten with zeros.
    if (ByteReaderLeft(reader) < kTownSnapshotBlockBytes) {
      ReferenceLog("town snapshot: %s ends inside town %u; the rest keep their reset", path, index);
      for (uint32_t rest = index + 1; rest < kTownCount; ++rest) FreeCandidates(g_townRecords[rest]);
      return;
    }
    ReadBlock(reader, g_townRecords[index]);
  }
}

}  // namespace

int32_t LoadOriginalTownSnapshotFile() {
  char path[64];
  ByteReader reader;
  int foreign = 0;
  uint8_t* data = LoadOriginalStartYearSnapshot("Data/Snaps/Town/%d", kTownSnapshotMagic, kTownSnapshotMagicBytes,
                                                &reader, &foreign, path, sizeof path);
  if (data == nullptr) return 0;
  if (!foreign) {
    ReadTowns(&reader, path);
    // The route tables are read again after the snapshot; the old ones are
    // freed here rather than forgotten (a second new game leaked them).
    ReleaseOriginalTownRouteTables();
    for (uint32_t index = 0; index < kTownCount; ++index) RebuildCandidates(index);
  }
  OriginalFree(data);
  return foreign ? 0 : 1;
}
