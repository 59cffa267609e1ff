// Timed holds: a ship held for some hours waits them out; a dormant ship's
// hold ends at once.
#include "entity/action_tree.h"
#include "entity/entity.h"
#include "world/game_clock.h"

namespace {

constexpr uint32_t kHoldFlags = 0x2 | kEntityNoTerrainHeight;
constexpr int32_t kHoldActionKind = 21;

void EndHold(OriginalShip* ship) {
  ship->voyageWord = 0;
  ship->header.flags &= ~kHoldFlags;
  auto* current = static_cast<OriginalEntityActionNode*>(ship->header.actionRoot.current);
  if (current != nullptr && static_cast<int32_t>(current->value) == kHoldActionKind)
    ReleaseOriginalEntityActionNode(current);
}

}  // namespace

void CountDownOriginalShipTimedHolds(uint32_t hoursElapsed) {
  auto* ship = static_cast<OriginalShip*>(og_alias_g_activeShipHead);
  for (uint32_t i = 0; ship != nullptr && i < og_alias_g_activeShipCount; ++i) {
    auto* next = static_cast<OriginalShip*>(ship->header.classNext);
    if (ship->voyageWord != 0) {
      if ((ship->header.flags & kEntityDormant) == 0 && ship->voyageWord > static_cast<int32_t>(hoursElapsed))
        ship->voyageWord -= static_cast<int32_t>(hoursElapsed);
      else
        EndHold(ship);
    }
    ship = next;
  }
}
