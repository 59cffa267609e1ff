// The neighbourhood searches: the entities of one class near a point.
#include "entity/entity.h"
#include "entity/point_distance.h"
#include "entity/world_geometry.h"

namespace {

uint32_t CollectNear(int32_t x, int32_t y, uint32_t entityClass, const OriginalEntity* skip, OriginalEntity** out,
                     uint32_t maximum, uint32_t radius) {
  if (entityClass > kEntityClassCount) return 0;
  uint32_t stored = 0;
  auto* e = static_cast<OriginalEntity*>(g_entityClassSlots[entityClass].head);
  for (; e != nullptr && stored < maximum; e = static_cast<OriginalEntity*>(e->classNext)) {
    if (e != skip && ApproximatePointDistance(x, y, EntityX(e), EntityY(e)) < radius) out[stored++] = e;
  }
  return stored;
}

}  // namespace

uint32_t QueryOriginalEntitiesNearPoint(const OriginalPoint* point, uint32_t entityClass, OriginalEntity** out,
                                        uint32_t maximum, uint32_t radius) {
  return CollectNear(point->x, point->y, entityClass, nullptr, out, maximum, radius);
}

uint32_t CollectOriginalNearbyClassEntities(const OriginalEntity* entity, uint32_t entityClass, OriginalEntity** out,
                                            uint32_t maximum, uint32_t radius) {
  return CollectNear(EntityX(entity), EntityY(entity), entityClass, entity, out, maximum, radius);
}
