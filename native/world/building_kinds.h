// The building kind table g_buildingKindRepairGate: one 12-byte row per
// object kind (BuildingKindRecord). g_buildingKindRepairFlags is the same
// table from each row's destructible byte on, so that byte 0 of a flags row
// is 1 for a kind whose damage outlives the town scene.
#pragma once

#include <cstdint>

#include "runtime/records.h"

constexpr uint32_t kBuildingKindRowBytes = 12;
constexpr uint32_t kBuildingKindCount = 188;
// The kind whose heavy damage stops the town spawning ships.
constexpr int32_t kBuildingKindSpawnLocking = 20;

// The kind's row, or null for a kind outside 0-187.
const BuildingKindRecord* OriginalBuildingKindRecord(int32_t kind);
