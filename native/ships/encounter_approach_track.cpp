// The flagship's track points, which the Caribbean map draws its track
// through.
#include "entity/entity.h"
#include "entity/point_distance.h"
#include "ships/encounter_approach.h"
#include "ships/ship.h"
#include "ships/ship_fleet_marks.h"

void SpawnOriginalClass13NearPrimaryShip() {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  auto* newest = static_cast<OriginalEntity*>(g_entityClassSlots[kTrackPointClass].head);
  if (newest != nullptr && ApproximatePointDistance(EntityX(newest), EntityY(newest), ShipX(flagship),
                                                    ShipY(flagship)) <= kTrackPointSpacing)
    return;
  OriginalEntity* point = AllocateOriginalEntityByClass(kTrackPointClass);
  if (point == nullptr) return;
  point->x = flagship->header.x;
  point->y = flagship->header.y;
}
