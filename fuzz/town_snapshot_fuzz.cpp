// The start-year town snapshot on arbitrary files: a town has candidates
// exactly when it has a candidate count, and none keeps a route table.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "entity/entity.h"
#include "fixtures/town_snapshot_writer.h"
#include "runtime/arena.h"
#include "seed.h"
#include "world/image_vars.h"
#include "world/town_snapshot.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  std::vector<OriginalTownRecord> towns(85);
  towns[3].recruitCount = 2;
  towns[3].nation = 6;
  towns[4].recruitCount = 1;
  towns[4].nation = 200;
  std::vector<uint8_t> whole = WriteTownSnapshot(towns);
  std::vector<uint8_t> shortFile(whole.begin(), whole.begin() + 12 + 4 * kTownSnapshotBlockBytes + 40);
  const std::vector<uint8_t> seeds[] = {whole, shortFile, WriteTownSnapshot({}, "TOWNSNAP_036")};
  int n = 0;
  for (const auto& bytes : seeds) SmWriteSeed(directory, n++, "snap", bytes.data(), bytes.size());
}

const char* const kDirs[] = {"Data", "Data/Snaps", "Data/Snaps/Town", nullptr};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ScratchDirectory scratch("sm_town_snapshot_fuzz", kDirs);
  if (!scratch.Entered() || size > 1 << 17) return 0;
  g_currentDate.year = 1660;
  FILE* file = fopen("Data/Snaps/Town/1660", "wb");
  if (file == nullptr) return 0;
  fwrite(data, 1, size, file);
  fclose(file);
  LoadOriginalTownSnapshotFile();
  for (OriginalTownRecord& town : g_townRecords) {
    if ((town.recruitProfiles != 0) != (town.recruitCount != 0)) __builtin_trap();
    if (town.recruitProfiles != 0) OriginalFree(EntityFromLink<void>(town.recruitProfiles));
    town = OriginalTownRecord{};
  }
  for (OriginalTownRoute* table : g_townRouteTables)
    if (table != nullptr) __builtin_trap();
  remove("Data/Snaps/Town/1660");
  return 0;
}
