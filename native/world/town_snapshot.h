// A new game's towns from the start year's town snapshot, and the towns'
// yearly economy and governor files.
#pragma once

#include <cstdint>

inline constexpr const char* kTownSnapshotMagic = "TOWNSNAP_037";
inline constexpr uint32_t kTownSnapshotMagicBytes = 12;
inline constexpr uint32_t kTownSnapshotBlockBytes = 454;
// The yearly files hold the years 1625-1724, one record each.
inline constexpr uint32_t kTownFileYears = 100;
inline constexpr const char* kTownYearFileFormat = "Data/Econ/TownFilesBin/%s.bin";
inline constexpr const char* kGovernorYearFileFormat = "Data/Econ/GovernorBin/%s.bin";

// Reads the snapshot of the clock's year into the town records and builds
// every town's officer candidates anew (route tables are freed for the
// caller to reload); 1 when it was read, 0 when missing or foreign.
int32_t LoadOriginalTownSnapshotFile();
// The yearly economy and governor records of every town but the twelve
// that have none; 1.
int32_t ReloadOriginalTownAndGovernorEconomyFiles();
// 1 for the twelve towns without yearly files (they never have people).
int IsOriginalTownWithoutYearFiles(uint32_t town);
