#include "shell/heading_tables.h"

#include <cmath>

#include "gfx/whole_file.h"
#include "runtime/arena.h"
#include "runtime/log.h"
#include "runtime/file_fault.h"

namespace {

constexpr double kQ15One = 32768.0;
constexpr double kStepsPerTurn = 256.0;
constexpr int32_t kQ15Limit = 32768;

int32_t* ComputeSinTable() {
  auto* table = static_cast<int32_t*>(OriginalMalloc(kSinTableEntries * sizeof(int32_t)));
  if (table == nullptr) return nullptr;
  for (uint32_t h = 0; h < kSinTableEntries; ++h)
    table[h] = static_cast<int32_t>(std::lround(std::sin(h * 2.0 * M_PI / kStepsPerTurn) * kQ15One));
  return table;
}

// The first entry outside -1..1 in Q15, or kSinTableEntries.
uint32_t FirstOutOfRange(const int32_t* table) {
  for (uint32_t h = 0; h < kSinTableEntries; ++h)
    if (table[h] < -kQ15Limit || table[h] > kQ15Limit) return h;
  return kSinTableEntries;
}

}  // namespace

int32_t* LoadOriginalSinCosineTable(const char* path) {
  uint32_t size = 0;
  uint8_t* file = LoadWholeFile(path, &size);
  if (file == nullptr) {
    ReferenceLog("sine table: '%s' is missing; computing the table", path);
    return ComputeSinTable();
  }
  // Mended: a short table would be read past its end by every heading
  // routine, and a value beyond one in Q15 overflows their products; either
  // is computed instead.
  auto* table = reinterpret_cast<int32_t*>(file);
  if (size < kSinTableEntries * sizeof(int32_t)) {
    LogFileFault("sine table", path, "refused: %lu bytes, not the %lu of its %lu entries; computing the table",
                   size, kSinTableEntries * 4, kSinTableEntries);
  } else if (uint32_t h = FirstOutOfRange(table); h < kSinTableEntries) {
    LogFileFault("sine table", path, "refused: entry %lu is %ld, outside -32,768..32,768; computing the table", h,
                   table[h]);
  } else {
    return table;
  }
  OriginalFree(file);
  return ComputeSinTable();
}

uint8_t* LoadOriginalTerrainShadeTable(const char* path) {
  uint32_t size = 0;
  uint8_t* file = LoadWholeFile(path, &size);
  // Mended: a short shade table is treated as missing.
  if (file != nullptr && size < kTerrainShadeTableBytes) {
    OriginalFree(file);
    return nullptr;
  }
  return file;
}
