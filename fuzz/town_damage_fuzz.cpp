// The damage file reader on arbitrary files: queries answer, and after the
// monthly repair the town's count matches a file of that many records and
// its end record, or no file at all.
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "fixtures/wind_supply_writer.h"
#include "seed.h"
#include "world/image_vars.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  const std::vector<uint8_t> seeds[] = {WriteTownDamageFile({{1, 2, 20, 50, 1}, {3, 4, 30, 5, 0}}),
                                        WriteTownDamageFile({{0, 0, 0, 1}}), WriteTownDamageFile({{9, 9, 9, -3}}, false)};
  int n = 0;
  for (const auto& bytes : seeds) SmWriteSeed(directory, n++, "nrh", bytes.data(), bytes.size());
}

const char* const kTemp[] = {"Data", "Data/Temp", nullptr};
constexpr int16_t kTown = 7;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ScratchDirectory scratch("sm_town_damage_fuzz", kTemp);
  if (!scratch.Entered() || size > 1 << 17) return 0;
  char path[32];
  FormatOriginalTownDamagePath(kTown, path, sizeof path);
  FILE* file = fopen(path, "wb");
  if (file == nullptr) return 0;
  fwrite(data, 1, size, file);
  fclose(file);
  og_alias_g_currentTownIndex = kTown;
  OriginalTownRecord& town = g_townRecords[kTown];
  town.population = size >= 2 ? static_cast<uint16_t>(data[0] | data[1] << 8) : 0;
  town.damageRecordCount = static_cast<uint32_t>(size / kTownDamageRecordBytes + 1);
  QueryOriginalTownObjectStoredValue(kTown, 1, 2, 20);
  SyncOriginalTownTempRecordFile();
  struct stat st {};
  bool exists = stat(path, &st) == 0;
  if (town.damageRecordCount > kTownDamageSurvivorLimit) __builtin_trap();
  if (exists != (town.damageRecordCount != 0)) __builtin_trap();
  if (exists && static_cast<uint64_t>(st.st_size) != (town.damageRecordCount + 1) * uint64_t{kTownDamageRecordBytes})
    __builtin_trap();
  remove(path);
  return 0;
}
