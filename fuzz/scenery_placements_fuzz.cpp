// The sailing view's scenery placement reader on arbitrary files, as
// "Data/Beaches.dat", "Data/Mountains.dat" or "Data/Towns.dat" by the first
// input byte: it reads no more records than the file holds whole, hands
// every record on, and makes no more entities than records (towns only
// within the placed ones, the town records left as they are).
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "entity/entity.h"
#include "fixtures/econ_table_writer.h"
#include "screens/sea/sailing_effects.h"
#include "seed.h"
#include "world/image_vars.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  const std::vector<uint8_t> seeds[] = {WriteBeachSites({{10, 20, 7, 1, 0x04}, {30, 40, 8, 2, 0x04}}),
                                        WriteBeachSites({{50, 60, 3, 0, 0x02}}, 4),
                                        WriteBeachSites({{1, 2, 79, 1, 0x10}, {3, 4, 85, 0, 0x10}}),
                                        WriteBeachSites({{1, 2, -1, 1, 0x10}}, -3)};
  int n = 0;
  for (const auto& bytes : seeds) {
    std::vector<uint8_t> input = {static_cast<uint8_t>(n % 3)};
    input.insert(input.end(), bytes.begin(), bytes.end());
    SmWriteSeed(directory, n++, "dat", input.data(), input.size());
  }
}

namespace {

const char* const kData[] = {"Data", nullptr};
const char* const kPaths[] = {kBeachPlacementsPath, kMountainPlacementsPath, kTownPlacementsPath};

void Count(const SceneryPlacementRecord&, int32_t position, void* context) {
  auto* taken = static_cast<int32_t*>(context);
  if (position != *taken) __builtin_trap();
  ++*taken;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ScratchDirectory scratch("sm_scenery_placements_fuzz", kData);
  if (!scratch.Entered() || size < 1 || size > 1 << 16) return 0;
  for (const char* path : kPaths) remove(path);
  const char* path = kPaths[data[0] % 3];
  FILE* file = fopen(path, "wb");
  if (file == nullptr) return 0;
  fwrite(data + 1, 1, size - 1, file);
  fclose(file);
  uint64_t whole = size - 1 < 4 ? 0 : (size - 5) / kSceneryPlacementSize;
  int32_t taken = 0;
  int32_t read = ReadOriginalSceneryPlacements(path, Count, &taken);
  if (read < 0 || read != taken || static_cast<uint64_t>(read) > whole) __builtin_trap();
  g_townRecords[3].population = 100;
  int32_t made = LoadOriginalSailingSceneryEntities();
  if (made < 0 || made > read || g_entityClassSlots[kSceneryClass].count != static_cast<uint32_t>(made))
    __builtin_trap();
  ReleaseOriginalEntitiesByClassMask(1u << kSceneryClass);
  remove(path);
  return 0;
}
