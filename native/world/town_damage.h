// The towns' damage files "Data/Temp/%d.nrh" (towns 0-79): the damaged
// buildings of a town scene outlive it, are repaired month by month, and a
// badly damaged kind-20 building keeps the town from spawning ships.
//
// A file is a run of 20-byte records (OriginalTownDamageRecord), ended by
// one whose tag is "END" with every other byte zero:
//   offset size
//   0      i32  x, building position in the town scene
//   4      i32  y
//   8      i32  kind, building kind
//   12     i16  damage (never 0 in a written record)
//   14     4    tag, "DAM" or "END" with a NUL
//   18     u16  halfDamaged, 1 when damage is at least half the building's limit
#pragma once

#include <cstdint>

#include "runtime/records.h"

inline constexpr const char* kTownDamagePathFormat = "Data/Temp/%d.nrh";
constexpr uint32_t kTownDamageRecordBytes = 20;
constexpr uint32_t kTownDamageSurvivorLimit = 4096;
constexpr int16_t kTownDamageHalfBonus = 1000;

// Writes the town's file from the scene's repairable damaged buildings, and
// the town's record count and spawn lock; a town without a file (outside
// 0-79) is left alone.
void SaveOriginalTownUnitManifest(int32_t town);
// The stored damage (plus 1000 when half destroyed) of the building at the
// point and of the kind in the town's file, or 0.
int16_t QueryOriginalTownObjectStoredValue(int32_t town, int32_t x, int32_t y, int32_t kind);
// The monthly repair of every town's file.
void SyncOriginalTownTempRecordFile();
// Removes the files of towns 0-79, ignoring failures.
void DeleteOriginalEndGameTempFiles();

// The path of a town's file; 0 for a town outside 0-79, which has none.
int FormatOriginalTownDamagePath(int32_t town, char* path, uint32_t size);
