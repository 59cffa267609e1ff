// The game's raw tables from outside: the palette prefix read of
// "data/palette.dat" and the cached translucency table "data/trans.dat",
// both through the game's file access. A table of the wrong length must be
// replaced by a full one, never indexed past the file's end.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fixtures/raw_table_writer.h"
#include "gfx/whole_file.h"
#include "scratch.h"
#include "seed.h"
#include "shell/image_vars.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  std::vector<uint32_t> colours;
  for (uint32_t i = 0; i < 256; ++i) colours.push_back(i * 0x010203);
  const std::vector<uint8_t> seeds[] = {WriteRawPalette(colours), WriteRawPalette(colours, 0, 10),
                                        WriteRawTable(65536, 1, 3), WriteRawTable(300)};
  int n = 0;
  for (const std::vector<uint8_t>& seed : seeds) SmWriteSeed(directory, n++, "dat", seed.data(), seed.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* path = SmFuzzScratchFile("table.dat", data, size);
  if (path == nullptr) return 0;
  memset(g_gamePaletteEntries, 0xee, sizeof g_gamePaletteEntries);
  ReadOriginalFilePrefix004f1ba0(path, g_gamePaletteEntries, kPaletteBytes);
  size_t read = size < kPaletteBytes ? size : kPaletteBytes;
  if (memcmp(g_gamePaletteEntries, data, read) != 0) abort();
  // A null palette rebuilds an all-zero table: the reader is what is fuzzed here.
  LoadOrBuildTransparencyLookupTable(path, nullptr);
  const uint8_t* table = g_transparencyRemapTable;
  if (table == nullptr) abort();
  bool kept = size == kTranslucencyTableBytes;
  for (uint32_t i = 0; i < kTranslucencyTableBytes; ++i)
    if (table[i] != (kept ? data[i] : 0)) abort();
  return 0;
}
