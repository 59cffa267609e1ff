// The map-year reader on arbitrary files: every entry it keeps holds a
// year list within its storage, and a release empties the table.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fixtures/world_data_writer.h"
#include "runtime/vector.h"
#include "seed.h"
#include "world/image_vars.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  const std::vector<uint8_t> seeds[] = {WriteMapYearData({{12, {1650, 1700}}, {40, {}}}),
                                        WriteMapYearData({{5, {}, -3}, {6, {1691}}}),
                                        WriteMapYearData({{1, {1, 2, 3}}}, 9)};
  int n = 0;
  for (const auto& bytes : seeds) SmWriteSeed(directory, n++, "dat", bytes.data(), bytes.size());
}

const char* const kData[] = {"Data", nullptr};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ScratchDirectory scratch("sm_map_year_data_fuzz", kData);
  if (!scratch.Entered() || size > 1 << 14) return 0;
  FILE* file = fopen(kMapYearDataPath, "wb");
  if (file == nullptr) return 0;
  fwrite(data, 1, size, file);
  fclose(file);
  LoadOriginalMapYearRevisionData();
  const OriginalVector& table = og_vector_g_mapYearRevisionRecordsTag;
  for (int32_t i = 0; i < QueryOriginalVectorElementCount(&table); ++i) {
    uint32_t address = *reinterpret_cast<uint32_t*>(uintptr_t{GetOriginalPointerVectorElement(&table, i)});
    auto* entry = reinterpret_cast<OriginalMapYearRevisionRecord*>(uintptr_t{address});
    if (entry != nullptr && entry->yearsEnd > entry->yearsCapacityEnd) __builtin_trap();
  }
  ReleaseOriginalMapYearRevisionData();
  if (QueryOriginalVectorElementCount(&table) != 0) __builtin_trap();
  return 0;
}
