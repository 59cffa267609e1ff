#include "shell/heading_tables.h"

#include <cmath>

#include "gfx/whole_file.h"
#include "runtime/arena.h"
#include "runtime/log.h"

namespace {

constexpr double kQ15One = 32768.0;
constexpr double kStepsPerTurn = 256.0;

int32_t* ComputeSinTable() {
  auto* table = static_cast<int32_t*>(OriginalMalloc(kSinTableEntries * sizeof(int32_t)));
  if (table == nullptr) return nullptr;
  for (uint32_t h = 0; h < kSinTableEntries; ++h)
    table[h] = static_cast<int32_t>(std::lround(std::sin(h * 2.0 * M_PI / kStepsPerTurn) * kQ15One));
  return table;
}

}  // namespace

int32_t* LoadOriginalSinCosineTable(const char* path) {
  uint32_t size = 0;
  uint8_t* file = LoadWholeFile(path, &size);
  if (file != nullptr && size >= kSinTableEntries * sizeof(int32_t)) return reinterpret_cast<int32_t*>(file);
  // Mended: a short table would be read past its end by every heading
  // routine; it is computed instead.
  ReferenceLog("sine table: '%s' %s; computing the table", path, file == nullptr ? "is missing" : "is too short");
  if (file != nullptr) OriginalFree(file);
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
