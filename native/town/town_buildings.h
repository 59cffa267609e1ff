// Buildings and decorations of the town scene: their kinds' names, the kind
// groups with rules of their own, and the building list's box lookups.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Kinds 0-178 have a display name; 179 and 180-187 none (null or past the table).
constexpr uint32_t kBuildingKindNameCount = 180;
extern const char* const g_buildingKindNames[kBuildingKindNameCount];

constexpr int32_t kChurchKind = 5;
constexpr int32_t kGovernorKind = 9;
constexpr int32_t kGunTurretKind = 48;
constexpr int32_t kPowderBarrelKind = 65;
constexpr int32_t kFlagPoleKind = 73;

// The wall kinds 45, 46, 47 and 49-54 (the turret 48 between them is not one).
bool IsOriginalBuildingVariantKind(int32_t kind);
// The kinds whose heading comes from the record's angle in quarter turns
// (37, 38, 45, 49 and 74-79); every other kind turns in eighths.
bool IsOriginalBuildingFourWayKind(int32_t kind);

// The first building of the building list whose box holds the point, or null.
OriginalBuilding* LookupOriginalBuildingAtPoint(int32_t x, int32_t y);
// The first building of the building list whose box holds the entity's
// position, or null. Box edges count as inside.
OriginalBuilding* FindOriginalBuildingContainingEntity(const OriginalEntity* entity);
// The first wall-kind building whose box holds the point, or null.
OriginalBuilding* FindOriginalVariantBuildingAtPoint(int32_t x, int32_t y);
// The first gun turret (kind 48) whose box holds the point, or null.
OriginalBuilding* FindOriginalKind30BuildingAtPoint(int32_t x, int32_t y);
