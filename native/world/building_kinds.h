// The building kind table g_buildingKindRepairFlags: one row of 12 bytes per
// kind, byte 0 set for a kind whose damage outlives the town scene.
#pragma once

#include <cstdint>

constexpr uint32_t kBuildingKindRowBytes = 12;
constexpr uint32_t kBuildingKindRows = 256;
// The kind whose heavy damage stops the town spawning ships.
constexpr int32_t kBuildingKindSpawnLocking = 20;
