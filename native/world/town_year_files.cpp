// The towns' yearly files, read whole:
//   "Data/Econ/TownFilesBin/<town>.bin"  100 records of 68 bytes (6,800)
//   "Data/Econ/GovernorBin/<town>.bin"   100 records of 79 bytes (7,900)
// for the years 1625-1724, in the layouts of OriginalTownYearRecord and
// OriginalGovernorYearRecord; the governors are read only for a town whose
// economy file was there.
#include <cstring>

#include "gfx/whole_file.h"
#include "runtime/arena.h"
#include "runtime/format.h"
#include "runtime/log.h"
#include "world/image_vars.h"
#include "world/town_records.h"
#include "world/town_snapshot.h"

namespace {

// Bayaha, Bayamo, Borburata, Florida Channel, Gran Granada, Grand Bahama,
// La Vega, Monte Christi, Panama, Puerto Principe, St. Vincent, Villa Hermosa.
constexpr uint8_t kTownsWithoutFiles[] = {6, 7, 12, 24, 27, 28, 33, 39, 43, 53, 65, 78};

// Mended: the slots are cleared before they are read, and a file of any
// other size is refused (its slots stay empty) instead of being read
// short over the old records. 1 when the file was there.
int ReadSlots(const char* format, uint32_t town, void* slots, uint32_t bytes) {
  char path[128];
  OriginalSnprintf(path, sizeof path, format, g_townNames[town]);
  uint32_t size = 0;
  uint8_t* data = LoadWholeFile(path, &size);
  if (data == nullptr) return 0;
  memset(slots, 0, bytes);
  if (size == bytes) memcpy(slots, data, bytes);
  else ReferenceLog("yearly files: %s holds %u bytes, not %u; its years stay empty", path, size, bytes);
  OriginalFree(data);
  return 1;
}

}  // namespace

int IsOriginalTownWithoutYearFiles(uint32_t town) {
  for (uint8_t skipped : kTownsWithoutFiles)
    if (skipped == town) return 1;
  return 0;
}

int32_t ReloadOriginalTownAndGovernorEconomyFiles() {
  for (uint32_t town = 0; town < kTownCount; ++town) {
    if (IsOriginalTownWithoutYearFiles(town)) continue;
    uint32_t first = town * kTownYearSlots;
    if (!ReadSlots(kTownYearFileFormat, town, &g_townYearEconomyRecords[first],
                   kTownFileYears * sizeof(OriginalTownYearRecord)))
      continue;
    ReadSlots(kGovernorYearFileFormat, town, &g_governorRecords[first],
              kTownFileYears * sizeof(OriginalGovernorYearRecord));
  }
  return 1;
}
