// First versions of the town battle's services the battle view and the
// scene load call, each replaced by its own: the building behaviour and
// markers, the posts and troops, the
// tallies, the burned goods and the exit steps.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// A building's step: nothing happens to it yet; 1, it stays.
int UpdateOriginalBuilding(OriginalEntity* building);
// Draws the building's current animation step.
void DrawOriginalBuilding(OriginalEntity* building, int32_t x, int32_t y);
// The building markers' animations and a building's markers; none yet.
void InitializeOriginalBuildingMarkerAnimations();
void ReleaseOriginalBuildingMarkers(OriginalBuilding* building);
// The yearly posts and troops of a town; no file is found yet (0).
int32_t LoadOriginalTownBeacons(int32_t town, int32_t year);
int32_t PopulateOriginalTownSceneObjectsFromFile(int32_t town, int32_t year);
// The town battle's tallies; they count nothing yet.
void TallyOriginalUnitActionCounts();
void TallyOriginalUnitTypeCounts();
// The goods lost to burned buildings; no building burns yet.
void UpdateOriginalTownResourceLevels();
// The town battle's exit steps (every caller passes 0); no pools, party or
// terms exist yet.
void DispatchOriginalTownExitSteps(int32_t flag);
