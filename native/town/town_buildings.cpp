// The building kinds' groups and the box lookups over the building list.
#include "town/town_buildings.h"

#include "entity/entity.h"

namespace {

bool BoxHolds(const OriginalBuilding* building, int32_t x, int32_t y) {
  return building->boxLeft <= x && x <= building->boxRight && building->boxTop <= y && y <= building->boxBottom;
}

// The first of the list's buildings that the filter admits and whose box
// holds the point; the count is taken at the start.
template <typename Filter>
OriginalBuilding* FirstBuildingAt(int32_t x, int32_t y, Filter admits) {
  auto* building = static_cast<OriginalBuilding*>(og_alias_g_buildingListHead);
  for (uint32_t n = 0, count = og_alias_g_buildingListCount; n < count && building != nullptr; ++n) {
    if (admits(building) && BoxHolds(building, x, y)) return building;
    building = static_cast<OriginalBuilding*>(building->header.classNext);
  }
  return nullptr;
}

}  // namespace

bool IsOriginalBuildingVariantKind(int32_t kind) { return (kind >= 45 && kind <= 47) || (kind >= 49 && kind <= 54); }

bool IsOriginalBuildingFourWayKind(int32_t kind) {
  return kind == 37 || kind == 38 || kind == 45 || kind == 49 || (kind >= 74 && kind <= 79);
}

OriginalBuilding* LookupOriginalBuildingAtPoint(int32_t x, int32_t y) {
  return FirstBuildingAt(x, y, [](const OriginalBuilding*) { return true; });
}

OriginalBuilding* FindOriginalBuildingContainingEntity(const OriginalEntity* entity) {
  if (entity == nullptr) return nullptr;
  return LookupOriginalBuildingAtPoint(EntityX(entity), EntityY(entity));
}

OriginalBuilding* FindOriginalVariantBuildingAtPoint(int32_t x, int32_t y) {
  return FirstBuildingAt(x, y, [](const OriginalBuilding* b) { return IsOriginalBuildingVariantKind(b->kind); });
}

OriginalBuilding* FindOriginalKind30BuildingAtPoint(int32_t x, int32_t y) {
  return FirstBuildingAt(x, y, [](const OriginalBuilding* b) { return b->kind == kGunTurretKind; });
}
