// The relations between the nations, reloaded from "Data/Econ/AtWar.txt"
// every new year: line year - 1624 holds the ten European pairs.
#include <iterator>

#include "runtime/file_fault.h"
#include "runtime/file_streams.h"
#include "world/economy_tables.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr uint8_t kPairs[10][2] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};

uint8_t DefaultRelation(uint32_t a, uint32_t b) {
  return a == kNationLocal || b == kNationLocal ? kRelationLocalDefault : kRelationDefault;
}

void SetDefaults(int32_t year) {
  for (uint32_t a = 0; a < kNationCount; ++a)
    for (uint32_t b = 0; b < kNationCount; ++b) {
      uint8_t& cell = g_diplomacyRelations[a * kNationCount + b];
      g_diplomacyPriorLevels[a * kNationCount + b] = year == kFirstOrientationYear ? DefaultRelation(a, b) : cell;
      cell = DefaultRelation(a, b);
    }
}

}  // namespace

int32_t InitializeOriginalEconomyRelationTable(const char* path, int32_t year) {
  SetDefaults(year);
  File32Shell* file = OriginalFopen(path, "r");
  if (file == nullptr) return 0;
  for (int32_t line = kFirstOrientationYear; line < year; ++line)
    if (!SkipOriginalTextLine(file)) break;
  for (uint32_t nation = 0; nation < kEuropeanNationCount; ++nation)
    g_diplomacyRelations[nation * kNationCount + nation] = kRelationSelf;
  int value = 0;
  uint32_t read = 0;
  for (const auto& pair : kPairs) {
    read += OriginalFscanf(file, "%d", &value) == 1;
    g_diplomacyRelations[pair[0] * kNationCount + pair[1]] = static_cast<uint8_t>(value);
    g_diplomacyRelations[pair[1] * kNationCount + pair[0]] = static_cast<uint8_t>(value);
  }
  OriginalFclose(file);
  // Kept: a pair the line does not give takes the last value read.
  if (read < std::size(kPairs))
    LogFileFault("relations", path, "gives %lu of the %lu pairs for %ld; the rest repeat the last value", read,
                 static_cast<uint32_t>(std::size(kPairs)), year);
  return 1;
}
