// The percent roll and the reset of entity animations at a view's teardown.
#include <cstring>

#include "entity/entity.h"
#include "entity/world_geometry.h"
#include "runtime/random.h"

int OriginalRandomThreshold(uint8_t percent) {
  if (percent >= 100) return 1;
  if (percent == 0) return 0;
  int32_t roll;
  // Kept: redrawn while the low seven bits exceed 100, so each of 0 to 100
  // is equally likely and the chance is percent / 101.
  do roll = OriginalRand() & 0x7f;
  while (roll > 100);
  return roll < percent;
}

void ResetOriginalEntityViewAnimations(OriginalEntity* entity) {
  if (entity == nullptr) return;
  std::memset(&entity->animation, 0, sizeof entity->animation);
  if (entity->entityClass == 1) {
    auto* ship = reinterpret_cast<OriginalShip*>(entity);
    std::memset(ship->overlayRecords, 0, sizeof ship->overlayRecords);
  } else if (entity->entityClass == 6) {
    auto* building = reinterpret_cast<OriginalBuilding*>(entity);
    std::memset(&building->iconAnimation, 0, sizeof building->iconAnimation);
    std::memset(&building->destructionAnimation, 0, sizeof building->destructionAnimation);
  }
}

void ResetAllOriginalEntityViewAnimations() {
  void* heads[2] = {og_alias_g_activeEntityHead, og_alias_g_inactiveEntityHead};
  uint32_t counts[2] = {og_alias_g_activeEntityCount, og_alias_g_inactiveEntityCount};
  for (int ring = 0; ring < 2; ++ring) {
    auto* e = static_cast<OriginalEntity*>(heads[ring]);
    for (uint32_t i = 0; i < counts[ring] && e != nullptr; ++i, e = static_cast<OriginalEntity*>(e->ringNext))
      ResetOriginalEntityViewAnimations(e);
  }
}
