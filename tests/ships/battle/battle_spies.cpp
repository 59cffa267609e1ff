#include "battle_spies.h"

#include "ships/ship_contact_hooks.h"
#include "ships/ship_scene_services.h"

BattleSpies& Spies() {
  static BattleSpies spies;
  return spies;
}

namespace {

SoundVoiceSlot* SpySound(SoundTableEntry*, int32_t entry, OriginalEntity* entity, int32_t, int32_t volume, int32_t) {
  Spies().sounds.push_back({entry, entity, volume});
  return nullptr;
}

SoundVoiceSlot* NoPlayingSound(SoundTableEntry*, int32_t) { return nullptr; }

void SpyShotAtLand(OriginalShip*, int32_t x, int32_t y, int32_t targetX, int32_t targetY, int32_t startHeight) {
  Spies().projectiles.push_back({x, y, targetX, targetY, startHeight});
}

ShipContactHooks g_spyHooks;

}  // namespace

void ResetSpies() {
  Spies() = BattleSpies{};
  g_spyHooks = ShipHooks();
  g_spyHooks.requestEntitySound = SpySound;
  g_spyHooks.findPlayingSoundSlot = NoPlayingSound;
  SetShipContactHooksForTest(&g_spyHooks);
  ShipSceneServices scene = ShipScene();
  scene.fireAtLand = SpyShotAtLand;
  SetShipSceneServices(scene);
}

void ForgetSpies() {
  SetShipContactHooksForTest(nullptr);
  ShipSceneServices scene = ShipScene();
  scene.fireAtLand = nullptr;
  SetShipSceneServices(scene);
}
