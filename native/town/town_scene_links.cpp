#include "town/town_scene_links.h"

#include "entity/effects.h"
#include "town/image_vars.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kTownSurfaceHalfSpan = 40960;

}  // namespace

void SetupOriginalTownObjectSurfaces() {
  uint32_t town = og_alias_g_battleTownIndex;
  if (town >= kTownCount) return;
  g_townDrawOriginX = static_cast<int32_t>(g_townIconPositionsX[town].x) - kTownSurfaceHalfSpan;
  g_townDrawOriginY = static_cast<int32_t>(g_townIconPositionsX[town].y) - kTownSurfaceHalfSpan;
}

void UpdateOriginalBuildingPolygonExtents(OriginalBuilding*) {}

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
