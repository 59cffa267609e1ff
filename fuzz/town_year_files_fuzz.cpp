// The yearly town and governor files on arbitrary files: the slots hold the
// file when it has the one right size and are empty otherwise.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/town_year_writer.h"
#include "seed.h"
#include "world/image_vars.h"
#include "world/town_records.h"
#include "world/town_snapshot.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  std::vector<OriginalTownYearRecord> years(40);
  years[35] = PeopledYear(300, 2);
  const std::vector<uint8_t> seeds[] = {WriteTownYearFile(years), WriteTownYearFile(years, 99), WriteTownYearFile({})};
  int n = 0;
  for (const auto& bytes : seeds) SmWriteSeed(directory, n++, "bin", bytes.data(), bytes.size());
}

const char* const kDirs[] = {"Data", "Data/Econ", "Data/Econ/TownFilesBin", "Data/Econ/GovernorBin", nullptr};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ScratchDirectory scratch("sm_town_year_files_fuzz", kDirs);
  if (!scratch.Entered() || size > 1 << 15) return 0;
  const uint32_t town = 0;
  std::string path = std::string("Data/Econ/TownFilesBin/") + g_townNames[town] + ".bin";
  FILE* file = fopen(path.c_str(), "wb");
  if (file == nullptr) return 0;
  fwrite(data, 1, size, file);
  fclose(file);
  memset(g_townYearEconomyRecords, 0xab, kTownYearSlots * sizeof(OriginalTownYearRecord));
  ReloadOriginalTownAndGovernorEconomyFiles();
  const uint32_t bytes = kTownFileYears * sizeof(OriginalTownYearRecord);
  const auto* slots = reinterpret_cast<const uint8_t*>(&g_townYearEconomyRecords[0]);
  for (uint32_t i = 0; i < bytes; ++i)
    if (slots[i] != (size == bytes ? data[i] : 0)) __builtin_trap();
  remove(path.c_str());
  return 0;
}
