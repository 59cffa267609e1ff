// The NPC ship tables of "Data/Econ/NPCTables/": per ship kind (cargo,
// merchant, warship, guard) the outcomes and weights of cannons, gunners
// per cannon and officers by ship type 0-5, the sailor and marine numbers,
// the officer skills, the type mixes, the fleet budgets and the fleet
// schedules by town population. Each loader takes its file's path; a file
// that does not open leaves its tables as they were (the built-in contents
// until the first file replaces them). A weighted table's rank order lists,
// per type, its outcome indices by ascending weight as the game's quicksort
// leaves them.
#pragma once

#include <cstdint>

inline constexpr const char* kNpcTableFolder = "Data/Econ/NPCTables/";
inline constexpr uint32_t kNpcShipTypes = 6;
inline constexpr uint32_t kTypeMixColumns = 3;
inline constexpr uint32_t kFleetTypes = 5;
inline constexpr uint32_t kGuardFleetTypes = 4;
inline constexpr uint32_t kScheduleRecords = 14;
// Labels are read into a cell of this many characters with the NUL.
inline constexpr uint32_t kNpcLabelCharacters = 64;

// Type-mix tables (a header line, six rows of a label and three weights).
void LoadOriginalGuardClassWeightTable(const char* path);
void LoadOriginalTypeTradeTable(const char* path);
// Outcome tables (the outcomes, then six rows of a label and a weight per outcome).
void LoadOriginalCargoCannonCountTable(const char* path);
void LoadOriginalCargoGunnerCountTable(const char* path);
void LoadOriginalCargoOfficerCountTable(const char* path);
void LoadOriginalCargoOfficerSkillTable(const char* path);
void LoadOriginalMerchantCannonRankTable(const char* path);
void LoadOriginalMerchantGunnerRankTable(const char* path);
void LoadOriginalMerchantOfficerCountTable(const char* path);
void LoadOriginalMerchantOfficerSkillTable(const char* path);
void LoadOriginalWarshipCannonTable(const char* path);
void LoadOriginalWarshipGunnerTable(const char* path);
void LoadOriginalWarshipOfficerTable(const char* path);
void ReadOriginalWarshipOfficerSkillWeights(const char* path);
void ReadOriginalGuardCannonClassWeights(const char* path);
void LoadOriginalGuardGunnerCountTable(const char* path);
void LoadOriginalGuardOfficerCountTable(const char* path);
// Count tables (a header line, six rows of a label and two numbers; the
// cargo marine table three).
void LoadOriginalCargoSailorCountTable(const char* path);
void LoadOriginalWarshipMarineCountTable(const char* path);
void LoadOriginalMerchantSailorCountTable(const char* path);
void LoadOriginalMerchantMarineCountTable(const char* path);
void LoadOriginalWarshipSailorTable(const char* path);
void ReadOriginalWarshipMarineTable(const char* path);
void LoadOriginalGuardSailorCountTable(const char* path);
void LoadOriginalGuardMarineCountTable(const char* path);
// Budget records: three (base, extra) lines of fleet type row 0-4, one line
// of guard fleet type row 0-3.
void LoadOriginalShipTypeStatRow(const char* path, uint32_t row);
void ReadOriginalGuardShipTypeStatRow(const char* path, uint32_t row);
// Schedules (a header line, 14 records without labels).
void LoadOriginalShipGenerationTable(const char* path);
void ReadOriginalGuardShipGenerationTable(const char* path);

// The rank orders' comparators over two 16-bit outcome indices (ship types
// for the two type-mix tables) of row (column) g_rankTableRowCursor: -1, 0
// or 1 as the first weight is smaller, equal or larger.
int32_t CompareOriginalRankTable7d5c(const void* a, const void* b);
int32_t CompareOriginalGuardClassWeight(const void* a, const void* b);
int32_t CompareOriginalRankTable7d2c(const void* a, const void* b);
int32_t CompareOriginalRankTable7bdc(const void* a, const void* b);
int32_t CompareOriginalMerchantCannonRank(const void* a, const void* b);
int32_t CompareOriginalMerchantGunnerRank(const void* a, const void* b);
int32_t CompareOriginalRankedEntry537c98(const void* a, const void* b);
int32_t CompareOriginalWarshipGunnerCountEntries(const void* a, const void* b);
int32_t RankOriginalGuardCannonClassWeight(const void* a, const void* b);
int32_t RankOriginalGuardAttributeClassWeight(const void* a, const void* b);

// Rank row k (0-5) of the two type-mix tables.
uint16_t* OriginalShipTypeRankRow(uint32_t rank);
uint16_t* OriginalShipKindRankRow(uint32_t rank);
