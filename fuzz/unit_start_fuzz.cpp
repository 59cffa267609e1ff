// The start-position reader on arbitrary files: it always ends, sets the
// camera only from a whole pair and places at most one unit per whole
// record.
#include <cstdint>
#include <vector>

#include "entity/entity.h"
#include "entity/image_vars.h"
#include "fixtures/unit_start_writer.h"
#include "scratch.h"
#include "seed.h"
#include "town/spawn.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  const std::vector<uint8_t> seeds[] = {
      WriteUnitStartFile(10, 20, {{"Pirate", 13, 1, 2}, {"Anne", 16, 3, 4, 25, 0, 5}}),
      WriteUnitStartFile(0, 0, {{"Gun", 19, 0, 0, 24}}, false, 30), WriteUnitStartFile(5, 5, {})};
  int n = 0;
  for (const auto& bytes : seeds) SmWriteSeed(directory, n++, "txt", bytes.data(), bytes.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 16) return 0;
  const char* path = SmFuzzScratchFile("Unit_Start_Pos_Fuzz1.txt", data, size);
  if (path == nullptr) return 0;
  if (LoadOriginalUnitSaveRecords(path) != 1) __builtin_trap();
  uint64_t records = size < 8 ? 0 : (size - 8) / kUnitStartRecordBytes;
  if (g_entityClassSlots[4].count > records) __builtin_trap();
  ReleaseAllOriginalEntities();
  return 0;
}
