#include "ships/ship_battle_setup.h"

#include "entity/entity.h"
#include "runtime/records.h"

void PrepareOriginalShipsForBattle() {
  auto* ship = static_cast<OriginalShip*>(og_alias_g_activeShipHead);
  for (uint32_t i = 0; ship != nullptr && i < og_alias_g_activeShipCount; ++i) {
    ship->header.flags &= ~kShipBattleStartCleared;
    ship->frameAccumulator = 0;
    ship->headingAccumulator = 0;
    ship = static_cast<OriginalShip*>(ship->header.classNext);
  }
}
