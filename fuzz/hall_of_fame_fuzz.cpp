// The hall of fame reader on arbitrary files: the rows either stay as they
// were or come whole from the file, and every text ends inside its field.
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "fixtures/hall_of_fame_writer.h"
#include "frontend/hall_of_fame.h"
#include "frontend/image_vars.h"
#include "seed.h"
#include "shell/image_vars.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  std::vector<HallOfFameFixtureRow> rows = DemoHallOfFameRows();
  std::vector<HallOfFameFixtureRow> long_texts = rows;
  long_texts[0].name = std::string(80, 'N');
  long_texts[9].flagship = std::string(64, 'F');
  const std::vector<uint8_t> seeds[] = {WriteHallOfFameFile(rows), WriteHallOfFameFile(long_texts),
                                        WriteHallOfFameFile(rows, 2039), WriteHallOfFameFile({})};
  int n = 0;
  for (const auto& bytes : seeds) SmWriteSeed(directory, n++, "dat", bytes.data(), bytes.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ScratchDirectory scratch("sm_hall_of_fame_fuzz");
  if (!scratch.Entered() || size > 4096) return 0;
  mkdir("SavedGames", 0700);
  FILE* file = fopen(kHallOfFamePath, "wb");
  if (file == nullptr) return 0;
  fwrite(data, 1, size, file);
  fclose(file);
  ResetOriginalHallOfFameDefaults();
  ReadOriginalHallOfFame();
  for (const HallOfFameRow& row : g_hallOfFameRows)
    if (memchr(row.name, 0, sizeof row.name) == nullptr || memchr(row.career, 0, sizeof row.career) == nullptr ||
        memchr(row.flagship, 0, sizeof row.flagship) == nullptr)
      __builtin_trap();
  return 0;
}
