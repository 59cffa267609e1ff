#include "town/town_scene_links.h"

#include "entity/effects.h"
#include "entity/entity.h"

int UpdateOriginalBuilding(OriginalEntity*) { return 1; }

void DrawOriginalBuilding(OriginalEntity* building, int32_t x, int32_t y) {
  DrawOriginalEffectCelsWithoutRemap(building, x, y);
}

void InitializeOriginalBuildingMarkerAnimations() {}
void ReleaseOriginalBuildingMarkers(OriginalBuilding*) {}
int32_t LoadOriginalTownBeacons(int32_t, int32_t) { return 0; }
int32_t PopulateOriginalTownSceneObjectsFromFile(int32_t, int32_t) { return 0; }
void TallyOriginalUnitActionCounts() {}
void TallyOriginalUnitTypeCounts() {}
void UpdateOriginalTownResourceLevels() {}
void DispatchOriginalTownExitSteps(int32_t) {}
