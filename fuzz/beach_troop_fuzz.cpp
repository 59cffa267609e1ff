// The two binary readers on arbitrary files, chosen by the first input
// byte: "Data/Beaches.dat" keeps only a count of sites the file held, and a
// troop file only a count of records it held.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "fixtures/econ_table_writer.h"
#include "runtime/arena.h"
#include "seed.h"
#include "world/economy_tables.h"
#include "world/image_vars.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  const std::vector<uint8_t> seeds[] = {WriteBeachSites({{10, 20, 7}, {30, 40, 8}, {50, 60, 7}}),
                                        WriteBeachSites({{1, 1, 1}}, 5), WriteTroopFile(2),
                                        WriteTroopFile(1, "TF03", -1), WriteTroopFile(1, "XF03")};
  int n = 0;
  for (const auto& bytes : seeds) {
    std::vector<uint8_t> input = {static_cast<uint8_t>(n < 2 ? 0 : 1)};
    input.insert(input.end(), bytes.begin(), bytes.end());
    SmWriteSeed(directory, n++, "dat", input.data(), input.size());
  }
}

const char* const kData[] = {"Data", nullptr};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ScratchDirectory scratch("sm_beach_troop_fuzz", kData);
  if (!scratch.Entered() || size < 1 || size > 1 << 16) return 0;
  const bool beaches = (data[0] & 1) == 0;
  const char* path = beaches ? kBeachSiteFilePath : "Data/troops.dat";
  FILE* file = fopen(path, "wb");
  if (file == nullptr) return 0;
  fwrite(data + 1, 1, size - 1, file);
  fclose(file);
  uint64_t body = size - 1;
  if (beaches) {
    LoadOriginalBeachCoordinateData();
    if (g_beachSiteCount != 0 && (4 + uint64_t{g_beachSiteCount} * kBeachRecordBytes > body || g_beachSiteTable == nullptr))
      __builtin_trap();
    ReleaseOriginalBeachSites();
  } else {
    OriginalTownSceneRecordHolder holder = {0, nullptr};
    if (LoadOriginalTownSceneObjectRecords(path, &holder) == 1 &&
        (holder.count < 0 || 8 + uint64_t(holder.count) * kTroopRecordBytes > body))
      __builtin_trap();
    if (holder.records != nullptr) OriginalFree(holder.records);
  }
  remove(path);
  return 0;
}
