// The towns whose details the player knows from the start: one line of
// "Data/Econ/PortInfo.txt" per five-year period.
#include <cstring>

#include "runtime/file_fault.h"
#include "runtime/file_streams.h"
#include "runtime/image_vars.h"
#include "world/economy_tables.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kYearsPerLine = 5;
constexpr uint8_t kTownDetailsKnown = 0x01;
constexpr uint32_t kKnownNameCharacters = 32;

int32_t StartYear() {
  uint16_t year = 0;
  memcpy(&year, g_startupDefaults, sizeof year);
  return year;
}

}  // namespace

void CopyOriginalTownKnownDetails(uint32_t town) {
  OriginalTownRecord& record = g_townRecords[town];
  record.knownExport = record.commodityOrder[0];
  record.knownImport = record.commodityOrder[kCommodityCount - 1];
  record.knownSizeTier = static_cast<uint8_t>(QueryOriginalTownTradeTier(town));
  record.knownGoldTier = static_cast<uint8_t>(QueryOriginalTownGoldTier(town));
  record.knownStatusTier = RemapOriginalTownStatusTier(town);
  record.knownNation = record.nation;
  int32_t slot = OriginalTownYearSlot(town, g_currentDate.year);
  record.knownGarrisonLevel = g_townYearEconomyRecords[slot].garrisonLevel;
  strncpy(record.knownGovernorName, g_governorRecords[slot].name, kKnownNameCharacters);
  record.knownGovernorName[kKnownNameCharacters] = 0;
}

namespace {

void LearnTown(uint32_t town) {
  CopyOriginalTownKnownDetails(town);
  g_townRecords[town].townFlags |= kTownDetailsKnown;
}

// One line: a count and that many towns. 0 at the end of the file, -1 when
// the line ends before its towns.
int32_t ApplyLine(File32Shell* file) {
  int count = 0;
  // Mended: a count that cannot be read ends the file instead of looping on it.
  if (OriginalFscanf(file, "%d", &count) != 1) return 0;
  for (int i = 0; i < count; ++i) {
    int town = 0;
    // Mended: the towns end with the file, and a number outside 0-84 is skipped.
    if (OriginalFscanf(file, "%d", &town) != 1) return -1;
    if (town >= 0 && static_cast<uint32_t>(town) < kTownCount) LearnTown(static_cast<uint32_t>(town));
  }
  return 1;
}

}  // namespace

int32_t ProcessOriginalTownPortInfoQueue() {
  File32Shell* file = OriginalFopen(kPortInfoFilePath, "rt");
  if (file == nullptr) return 0;
  int32_t period = (StartYear() - kFirstTownYear) / static_cast<int32_t>(kYearsPerLine);
  int32_t applied = 0, outcome = 1;
  for (;;) {
    int32_t skipped = 1;
    for (int32_t line = 0; line < period && skipped; ++line) skipped = SkipOriginalTextLine(file);
    if (!skipped || (outcome = ApplyLine(file)) != 1) break;
    ++applied;
  }
  OriginalFclose(file);
  // The towns read are known all the same.
  if (outcome < 0)
    LogFileFault("known towns", kPortInfoFilePath, "has a line that ends before its towns; the rest stay unknown");
  else if (applied == 0)
    LogFileFault("known towns", kPortInfoFilePath, "holds no line for the start year; no town is known");
  return 1;
}
