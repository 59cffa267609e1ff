// The town surface's set-up when a scene loads.
#include <vector>

#include "entity/entity.h"
#include "town/image_vars.h"
#include "town/town_surface.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kTownSurfaceHalfSpan = 40960;
constexpr int32_t kPowderBarrelKind = 65;

ShimSurface* TownSurface() { return static_cast<ShimSurface*>(g_townBuildingSurface); }

void StampBuildings() {
  // Taken first: a barrel leaves the ring and its live barrel joins it.
  std::vector<OriginalBuilding*> buildings;
  auto* entity = static_cast<OriginalEntity*>(og_alias_g_activeEntityHead);
  for (uint32_t n = 0, count = og_alias_g_activeEntityCount; n < count && entity != nullptr; ++n) {
    if (entity->entityClass == kBuildingClass) buildings.push_back(reinterpret_cast<OriginalBuilding*>(entity));
    entity = static_cast<OriginalEntity*>(entity->ringNext);
  }
  for (OriginalBuilding* b : buildings) {
    StampOriginalTownObjectPolygons(TownSurface(), b, b->placeX, b->placeY);
    ExtractOriginalTownObjectFeaturePositions(b, b->placeX, b->placeY);
    if (b->kind == kPowderBarrelKind) {
      EraseOriginalBuildingWithEffect(b);
      ReleaseOriginalEntity(&b->header);
    }
  }
}

void StampDecorations() {
  auto* entity = static_cast<OriginalEntity*>(g_entityClassSlots[kTownDecorationClass].head);
  for (uint32_t n = 0, count = g_entityClassSlots[kTownDecorationClass].count; n < count && entity != nullptr; ++n) {
    StampOriginalTownDecorationPolygons(TownSurface(), reinterpret_cast<OriginalTownDecoration*>(entity),
                                        EntityX(entity), EntityY(entity));
    entity = static_cast<OriginalEntity*>(entity->classNext);
  }
}

}  // namespace

void SetupOriginalTownObjectSurfaces() {
  uint32_t town = og_alias_g_battleTownIndex;
  if (town >= kTownCount) return;
  g_townDrawOriginX = static_cast<int32_t>(g_townIconPositionsX[town].x) - kTownSurfaceHalfSpan;
  g_townDrawOriginY = static_cast<int32_t>(g_townIconPositionsX[town].y) - kTownSurfaceHalfSpan;
  StampBuildings();
  StampDecorations();
  LinkOriginalTownBuildingNeighbors();
}
