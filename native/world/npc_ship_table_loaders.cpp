// The five loader patterns of the NPC ship tables. The scanner's results are
// not checked: a number that cannot be read stores the loader's last value
// (0 before the first), so every table is filled whole.
#include "runtime/file_fault.h"
#include "runtime/file_streams.h"
#include "runtime/qsort.h"
#include "world/economy_tables.h"
#include "world/image_vars.h"
#include "world/npc_ship_tables.h"

namespace {

constexpr uint32_t kMaxOutcomes = 8;
constexpr uint32_t kGenerationFields = 7;
constexpr uint32_t kReinforcementFields = 6;

// One loader's reading state: the file, the value variable every "%d"
// shares, and how many numbers could not be read.
struct TableReader {
  File32Shell* file;
  int value;
  uint32_t misses;
};

int ReadNumber(TableReader* reader) {
  if (OriginalFscanf(reader->file, "%d", &reader->value) != 1) ++reader->misses;
  return reader->value;
}

uint16_t ReadWord(TableReader* reader) { return static_cast<uint16_t>(ReadNumber(reader)); }
uint8_t ReadByte(TableReader* reader) { return static_cast<uint8_t>(ReadNumber(reader)); }

// A file that ends early or holds a word where a number belongs is still
// taken whole, as the game does, and named once in the log.
void CloseTable(TableReader* reader, const char* path) {
  OriginalFclose(reader->file);
  if (reader->misses > 0)
    LogFileFault("NPC ship tables", path, "lacks %lu of its numbers; each keeps the last number read",
                 reader->misses);
}

// Mended: a label is read into its cell and the rest of a long token skipped.
void SkipLabel(TableReader* reader) {
  char label[kNpcLabelCharacters];
  OriginalFscanf(reader->file, "%63s", label);
  OriginalFscanf(reader->file, "%*[^ \t\r\n\v\f]");
}

void SortIndices(uint16_t* indices, uint32_t count, OriginalCompare compare) {
  for (uint32_t i = 0; i < count; ++i) indices[i] = static_cast<uint16_t>(i);
  OriginalQSort(indices, count, sizeof(uint16_t), compare);
}

// Pattern 1: outcomes, then six rows of a label and a weight per outcome;
// the rank order (when the table has one) is rebuilt per type.
void LoadOutcomeTable(const char* path, uint32_t count, uint16_t* outcomes, uint16_t* weights, uint16_t* rank,
                      OriginalCompare compare) {
  if (path == nullptr) return;
  TableReader reader = {OriginalFopen(path, "r"), 0, 0};
  if (reader.file == nullptr) return;
  for (uint32_t i = 0; i < count; ++i) outcomes[i] = ReadWord(&reader);
  for (uint32_t type = 0; type < kNpcShipTypes; ++type) {
    SkipLabel(&reader);
    for (uint32_t i = 0; i < count; ++i) weights[type * count + i] = ReadWord(&reader);
  }
  CloseTable(&reader, path);
  if (rank == nullptr) return;
  for (uint32_t type = 0; type < kNpcShipTypes; ++type) {
    uint16_t indices[kMaxOutcomes];
    g_rankTableRowCursor = type;
    SortIndices(indices, count, compare);
    for (uint32_t i = 0; i < count; ++i) rank[type * count + i] = indices[i];
  }
}

// Opens a file whose first line is a header; null when it does not open.
File32Shell* OpenPastHeader(const char* path) {
  if (path == nullptr) return nullptr;
  File32Shell* file = OriginalFopen(path, "r");
  if (file != nullptr) SkipOriginalTextLine(file);
  return file;
}

// Pattern 2: a header, six rows of a label and count numbers.
void LoadCountTable(const char* path, uint32_t count, uint16_t* table) {
  TableReader reader = {OpenPastHeader(path), 0, 0};
  if (reader.file == nullptr) return;
  for (uint32_t type = 0; type < kNpcShipTypes; ++type) {
    SkipLabel(&reader);
    for (uint32_t i = 0; i < count; ++i) table[type * count + i] = ReadWord(&reader);
  }
  CloseTable(&reader, path);
}

// Pattern 3: a header, six rows of a label and three weights; the column
// maxima are stored after every value, then each column's rank is rebuilt.
void LoadTypeMixTable(const char* path, uint16_t* grid, uint16_t* maxima, uint16_t* (*rankRow)(uint32_t),
                      OriginalCompare compare) {
  TableReader reader = {OpenPastHeader(path), 0, 0};
  if (reader.file == nullptr) return;
  uint16_t largest[kTypeMixColumns] = {};
  for (uint32_t type = 0; type < kNpcShipTypes; ++type) {
    SkipLabel(&reader);
    for (uint32_t column = 0; column < kTypeMixColumns; ++column) {
      uint16_t weight = ReadWord(&reader);
      grid[type * kTypeMixColumns + column] = weight;
      if (weight > largest[column]) largest[column] = weight;
      maxima[column] = largest[column];
    }
  }
  CloseTable(&reader, path);
  for (uint32_t column = 0; column < kTypeMixColumns; ++column) {
    uint16_t types[kNpcShipTypes];
    g_rankTableRowCursor = column;
    SortIndices(types, kNpcShipTypes, compare);
    for (uint32_t rank = 0; rank < kNpcShipTypes; ++rank) rankRow(rank)[column] = types[rank];
  }
}

// Pattern 4: lines of a label and a (base, extra) byte pair.
void LoadBudgetPairs(const char* path, uint8_t* bytes, uint32_t pairs) {
  if (path == nullptr) return;
  TableReader reader = {OriginalFopen(path, "r"), 0, 0};
  if (reader.file == nullptr) return;
  for (uint32_t pair = 0; pair < pairs; ++pair) {
    SkipLabel(&reader);
    bytes[pair * 2] = ReadByte(&reader);
    bytes[pair * 2 + 1] = ReadByte(&reader);
  }
  CloseTable(&reader, path);
}

// Pattern 5: a header, 14 records of two populations and the fleet counts.
template <typename Record>
void LoadSchedule(const char* path, Record* records, uint32_t fields) {
  TableReader reader = {OpenPastHeader(path), 0, 0};
  if (reader.file == nullptr) return;
  for (uint32_t i = 0; i < kScheduleRecords; ++i) {
    records[i].lowestPopulation = ReadWord(&reader);
    records[i].highestPopulation = ReadWord(&reader);
    for (uint32_t fleet = 0; fleet + 2 < fields; ++fleet) records[i].fleetCounts[fleet] = ReadByte(&reader);
  }
  CloseTable(&reader, path);
}

}  // namespace

void LoadOriginalGuardClassWeightTable(const char* path) {
  LoadTypeMixTable(path, g_shipKindWeightTable45, g_shipKindDivisorTable, OriginalShipKindRankRow,
                   CompareOriginalGuardClassWeight);
}
void LoadOriginalTypeTradeTable(const char* path) {
  LoadTypeMixTable(path, g_shipTypeTradePriceGrid, g_shipTypePriceMaxByPort, OriginalShipTypeRankRow,
                   CompareOriginalRankTable7d5c);
}

void LoadOriginalCargoCannonCountTable(const char* path) {
  LoadOutcomeTable(path, 4, g_cargoCannonOutcomes, g_cargoCannonThresholds, g_shipCannonRankIndexAttr0,
                   CompareOriginalRankTable7d2c);
}
void LoadOriginalCargoGunnerCountTable(const char* path) {
  LoadOutcomeTable(path, 5, g_cargoGunnerOutcomes, g_cargoGunnerThresholds, g_cargoGunnerRankOrder,
                   CompareOriginalRankTable7bdc);
}
void LoadOriginalCargoOfficerCountTable(const char* path) {
  LoadOutcomeTable(path, 3, g_cargoOfficerOutcomes, g_rankTable7a08, nullptr, nullptr);
}
// The skill tables' rows are read and not used.
void LoadOriginalCargoOfficerSkillTable(const char* path) {
  uint16_t unused[kNpcShipTypes * 5];
  LoadOutcomeTable(path, 5, g_cargoOfficerSkillHeader, unused, nullptr, nullptr);
}
void LoadOriginalMerchantCannonRankTable(const char* path) {
  LoadOutcomeTable(path, 3, g_merchantCannonOutcomes, g_merchantCannonThresholds, g_merchantCannonRankOrder,
                   CompareOriginalMerchantCannonRank);
}
void LoadOriginalMerchantGunnerRankTable(const char* path) {
  LoadOutcomeTable(path, 5, g_merchantGunnerOutcomes, g_merchantGunnerThresholds, g_merchantGunnerRankIndex,
                   CompareOriginalMerchantGunnerRank);
}
void LoadOriginalMerchantOfficerCountTable(const char* path) {
  LoadOutcomeTable(path, 3, g_merchantOfficerOutcomes, g_merchantOfficerThresholds, nullptr, nullptr);
}
void LoadOriginalMerchantOfficerSkillTable(const char* path) {
  uint16_t unused[kNpcShipTypes * 5];
  LoadOutcomeTable(path, 5, g_merchantOfficerSkillHeader, unused, nullptr, nullptr);
}
void LoadOriginalWarshipCannonTable(const char* path) {
  LoadOutcomeTable(path, 8, g_warshipCannonOutcomes, g_warshipCannonThresholds, g_warshipCannonRankOrder,
                   CompareOriginalRankedEntry537c98);
}
void LoadOriginalWarshipGunnerTable(const char* path) {
  LoadOutcomeTable(path, 5, g_warshipGunnerOutcomes, g_warshipGunnerThresholds, g_warshipGunnerRankIndex,
                   CompareOriginalWarshipGunnerCountEntries);
}
void LoadOriginalWarshipOfficerTable(const char* path) {
  LoadOutcomeTable(path, 3, g_warshipOfficerHeader, g_warshipOfficerTable, nullptr, nullptr);
}
void ReadOriginalWarshipOfficerSkillWeights(const char* path) {
  uint16_t unused[kNpcShipTypes * 5];
  LoadOutcomeTable(path, 5, g_warshipOfficerSkillHeader, unused, nullptr, nullptr);
}
void ReadOriginalGuardCannonClassWeights(const char* path) {
  LoadOutcomeTable(path, 8, g_guardCannonOutcomes, g_guardCannonThresholds, g_guardCannonRankOrder,
                   RankOriginalGuardCannonClassWeight);
}
void LoadOriginalGuardGunnerCountTable(const char* path) {
  LoadOutcomeTable(path, 5, g_guardGunnerOutcomes, g_guardGunnerThresholds, g_guardGunnerRankOrder,
                   RankOriginalGuardAttributeClassWeight);
}
void LoadOriginalGuardOfficerCountTable(const char* path) {
  LoadOutcomeTable(path, 3, g_guardOfficerCountHeader, g_guardOfficerCounts, nullptr, nullptr);
}

void LoadOriginalCargoSailorCountTable(const char* path) { LoadCountTable(path, 2, g_cargoSailorRollCutoffs); }
// Kept: the cargo marines come from the warship marine file, three numbers a row.
void LoadOriginalWarshipMarineCountTable(const char* path) { LoadCountTable(path, 3, g_cargoMarineCounts); }
void LoadOriginalMerchantSailorCountTable(const char* path) { LoadCountTable(path, 2, g_merchantSailorRollCutoffs); }
void LoadOriginalMerchantMarineCountTable(const char* path) { LoadCountTable(path, 2, g_merchantMarineCounts); }
void LoadOriginalWarshipSailorTable(const char* path) { LoadCountTable(path, 2, g_warshipSailorTable); }
void ReadOriginalWarshipMarineTable(const char* path) { LoadCountTable(path, 2, g_warshipMarineTable); }
void LoadOriginalGuardSailorCountTable(const char* path) { LoadCountTable(path, 2, g_guardSailorCounts); }
void LoadOriginalGuardMarineCountTable(const char* path) { LoadCountTable(path, 2, g_guardMarineCounts); }

void LoadOriginalShipTypeStatRow(const char* path, uint32_t row) {
  if (row < kFleetTypes) LoadBudgetPairs(path, &g_shipTypeSpawnBudgets[row].cargoBase, 3);
}
void ReadOriginalGuardShipTypeStatRow(const char* path, uint32_t row) {
  if (row < kGuardFleetTypes) LoadBudgetPairs(path, &g_guardShipSpawnBudgets[row].base, 1);
}

void LoadOriginalShipGenerationTable(const char* path) {
  LoadSchedule(path, g_shipGenerationSchedule, kGenerationFields);
}
void ReadOriginalGuardShipGenerationTable(const char* path) {
  LoadSchedule(path, g_townReinforcementSchedule, kReinforcementFields);
}
