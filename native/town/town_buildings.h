// Buildings and decorations of the town scene: their kinds' names.
#pragma once

#include <cstdint>

// Kinds 0-178 have a display name; 179 and 180-187 none (null or past the table).
constexpr uint32_t kBuildingKindNameCount = 180;
extern const char* const g_buildingKindNames[kBuildingKindNameCount];
