#include "town/town_scene_links.h"

#include "entity/effects.h"
#include "entity/entity.h"
#include "terrain/map_bits.h"
#include "town/image_vars.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kTownSurfaceHalfSpan = 40960;
constexpr int32_t kDetailUnit = 16;

// The box of the building's wall outline around its place, unrotated (one
// detail unit is 16 world units); a kind without a wall outline keeps none.
void TakeWallBox(OriginalBuilding* b) {
  const MapBitsChunk* chunk = OriginalTownDetailVector(static_cast<uint32_t>(b->kind), b->nation);
  const int32_t* bounds = chunk->bounds;
  if (bounds[0] > bounds[2] || bounds[1] > bounds[3]) return;
  int32_t x = EntityX(&b->header), y = EntityY(&b->header), cx = bounds[2] / 2, cy = bounds[3] / 2;
  b->boxLeft = x + kDetailUnit * (bounds[0] - cx), b->boxRight = x + kDetailUnit * (bounds[2] - cx);
  b->boxTop = y + kDetailUnit * (bounds[1] - cy), b->boxBottom = y + kDetailUnit * (bounds[3] - cy);
}

}  // namespace

void SetupOriginalTownObjectSurfaces() {
  uint32_t town = og_alias_g_battleTownIndex;
  if (town >= kTownCount) return;
  g_townDrawOriginX = static_cast<int32_t>(g_townIconPositionsX[town].x) - kTownSurfaceHalfSpan;
  g_townDrawOriginY = static_cast<int32_t>(g_townIconPositionsX[town].y) - kTownSurfaceHalfSpan;
  auto* building = static_cast<OriginalBuilding*>(og_alias_g_buildingListHead);
  for (uint32_t n = 0, count = og_alias_g_buildingListCount; n < count && building != nullptr; ++n) {
    TakeWallBox(building);
    building = static_cast<OriginalBuilding*>(building->header.classNext);
  }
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
