// The sine-table reader on arbitrary files: the table it gives always
// holds 320 entries within -32,768..32,768, the file's own when it has them
// all in that range.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fixtures/raw_table_writer.h"
#include "runtime/arena.h"
#include "scratch.h"
#include "seed.h"
#include "shell/heading_tables.h"

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  const std::vector<uint8_t> seeds[] = {WriteSinTable(), WriteSinTable(319), WriteSinTable(400, -7),
                                        WriteSinTableWith(64, 32769)};
  int n = 0;
  for (const auto& bytes : seeds) SmWriteSeed(directory, n++, "dat", bytes.data(), bytes.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 14) return 0;
  const char* path = SmFuzzScratchFile("SinTable.dat", data, size);
  if (path == nullptr) return 0;
  int32_t* table = LoadOriginalSinCosineTable(path);
  if (table == nullptr) __builtin_trap();
  bool own = size >= kSinTableEntries * 4;
  for (uint32_t h = 0; h < kSinTableEntries; ++h) {
    if (table[h] < -32768 || table[h] > 32768) __builtin_trap();
    int32_t value = 0;
    if (own) memcpy(&value, data + h * 4, 4);
    if (value < -32768 || value > 32768) own = false;
  }
  if (own && memcmp(table, data, kSinTableEntries * 4) != 0) __builtin_trap();
  OriginalFree(table);
  return 0;
}
