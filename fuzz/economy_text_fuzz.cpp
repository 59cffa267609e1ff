// The economy's text-table readers on arbitrary text, the file chosen by
// the first input byte: the readers end, and the arrival slots they keep
// name their own town.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/econ_table_writer.h"
#include "runtime/image_vars.h"
#include "seed.h"
#include "world/economy_tables.h"
#include "world/image_vars.h"

namespace {

const char* const kFiles[] = {kRelationFilePath,     kMapIconFilePath,         kOrientationFilePath,
                              kBeachPositionFilePath, kTownPositionFilePath,    kTownIconPositionFilePath,
                              kPortInfoFilePath,      kDockingNodeFilePath,     kSailingBeachFilePath};
constexpr size_t kFileCount = sizeof kFiles / sizeof kFiles[0];

void Load(size_t which, int32_t year) {
  switch (which) {
    case 0: InitializeOriginalEconomyRelationTable(kFiles[0], year); break;
    case 1: LoadOriginalConfigByteBlock(kFiles[1]); break;
    case 2: LoadOriginalOrientationTable(kFiles[2]); break;
    case 3: LoadOriginalBeachCoordinateTable(kFiles[3]); break;
    case 4: LoadOriginalWorldRecordTable(kFiles[4]); break;
    case 5: LoadOriginalConfigVectorTable(kFiles[5]); break;
    case 6: ProcessOriginalTownPortInfoQueue(); break;
    case 7: LoadOriginalTownDockingNodeTable(kFiles[7]); break;
    default: LoadOriginalBeachCoordinateData(); break;
  }
}

void WriteSeed(const char* directory, int index, uint8_t which, const std::string& text) {
  std::string bytes = std::string(1, static_cast<char>(which)) + text;
  SmWriteSeed(directory, index, "txt", bytes.data(), bytes.size());
}

}  // namespace

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  std::string docking = "0 2 120 3 1 130 0 0\n";
  for (int town = 1; town < 85; ++town) docking += std::to_string(town) + " 0\n";
  WriteSeed(directory, 0, 0, WriteTextTable({NumberRow({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), NumberRow({2, 2, 2})}));
  WriteSeed(directory, 1, 6, WriteTextTable({NumberRow({2, 4, 5}), NumberRow({1, 84}), NumberRow({3, 1, 90, -1})}));
  WriteSeed(directory, 2, 7, docking);
  WriteSeed(directory, 3, 4, WriteTextTable({NumberRow({0, 10, 20, 1, 3}), NumberRow({1, 5, 5, 0, 2})}));
  WriteSeed(directory, 4, 8, WriteTextTable({NumberRow({7, 700, 701})}));
  WriteSeed(directory, 5, 5, WriteTextTable({NumberRow({0, 4000000000LL, 2, 3})}));
}

const char* const kData[] = {"Data", "Data/Econ", nullptr};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ScratchDirectory scratch("sm_economy_text_fuzz", kData);
  if (!scratch.Entered() || size < 2 || size > 1 << 14) return 0;
  size_t which = data[0] % kFileCount;
  FILE* file = fopen(kFiles[which], "wb");
  if (file == nullptr) return 0;
  fwrite(data + 2, 1, size - 2, file);
  fclose(file);
  uint16_t year = static_cast<uint16_t>(1624 + data[1] % 101);
  memcpy(g_startupDefaults, &year, sizeof year);
  g_currentDate.year = static_cast<int16_t>(year);
  Load(which, year);
  for (uint32_t town = 0; town < 85; ++town) {
    uint32_t count = 0;
    OriginalShipArrivalSlot* slots = FindOriginalTownArrivalSlots(town, &count);
    for (uint32_t i = 0; i < count; ++i)
      if (slots[i].town != town || slots[i].occupied != 0) __builtin_trap();
  }
  ReleaseOriginalMapViewResourceSlots();
  ReleaseOriginalBeachSites();
  remove(kFiles[which]);
  return 0;
}
