#include "battle_spies.h"

#include "ships/ship_contact_links.h"
#include "ships/ship_firing_links.h"

BattleSpies& Spies() {
  static BattleSpies spies;
  return spies;
}

void ResetSpies() { Spies() = BattleSpies{}; }

void* RequestOriginalEntitySound(void*, int32_t entry, OriginalEntity* entity, int32_t, int32_t volume, int32_t) {
  Spies().sounds.push_back({entry, entity, volume});
  return nullptr;
}

void* FindOriginalPlayingSoundSlot(void*, int32_t) { return nullptr; }

void CreateOriginalType24Effect(OriginalShip*, int32_t x, int32_t y, int32_t targetX, int32_t targetY,
                                int32_t startHeight) {
  Spies().projectiles.push_back({x, y, targetX, targetY, startHeight});
}
