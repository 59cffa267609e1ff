// The clean-up passes of a scene load: buildings outside the year, the
// second copy of a building a later yearly file lists again, and units
// standing inside walls or blocking outlines.
#include <cstdlib>

#include "entity/entity.h"
#include "town/image_vars.h"
#include "town/town_buildings.h"
#include "town/town_scene.h"

namespace {

constexpr int32_t kSameBuildingReach = 128;

// Calls release(entity) for every entity of the class on the active ring
// that the test picks; the ring is walked once, from its state at the start.
template <typename Test>
void ReleaseActiveOfClass(uint32_t entityClass, Test picks) {
  auto* entity = static_cast<OriginalEntity*>(og_alias_g_activeEntityHead);
  for (uint32_t n = 0, count = og_alias_g_activeEntityCount; n < count && entity != nullptr; ++n) {
    auto* next = static_cast<OriginalEntity*>(entity->ringNext);
    if (entity->entityClass == entityClass && picks(entity)) ReleaseOriginalEntity(entity);
    entity = next;
  }
}

}  // namespace

void ReleaseOriginalTownSceneActionEntities(int32_t year) {
  ReleaseActiveOfClass(kBuildingClass, [year](OriginalEntity* entity) {
    auto* building = reinterpret_cast<OriginalBuilding*>(entity);
    return !(building->firstYear <= year && year < building->lastYear);
  });
}

void ReleaseOriginalStaleTownSceneEntities() {
  ReleaseActiveOfClass(kBuildingClass, [](OriginalEntity* entity) {
    auto* building = reinterpret_cast<OriginalBuilding*>(entity);
    return QueryOriginalTownSceneEntityAtPosition(entity, building->kind, EntityX(entity), EntityY(entity));
  });
}

bool QueryOriginalTownSceneEntityAtPosition(const OriginalEntity* entity, int32_t kind, int32_t x, int32_t y) {
  const OriginalBuilding* other = LookupOriginalBuildingAtPoint(x, y);
  if (other == nullptr || &other->header == entity || other->kind != kind) return false;
  return std::abs(EntityX(&other->header) - x) < kSameBuildingReach &&
         std::abs(EntityY(&other->header) - y) < kSameBuildingReach;
}

void ReleaseOriginalTownUnitsAtExcludedPositions() {
  ReleaseActiveOfClass(kUnitClass, [](OriginalEntity* unit) {
    uint8_t spatial = ReadOriginalTownSpatialByte(EntityX(unit), EntityY(unit));
    return spatial == kTownWallClass || spatial == kTownBlockClass;
  });
}
