// The battle view's step: the mission's message, the arrow keys and Tab,
// then the world while the battle clock runs (or the world queued as it
// stands), the upper panel and what the pointer shows.
#include "screens/battle/battle_update.h"

#include "audio/audio_streams.h"
#include "audio/image_vars.h"
#include "entity/entity.h"
#include "entity/entity_render.h"
#include "entity/entity_update.h"
#include "entity/image_vars.h"
#include "entity/object_panels.h"
#include "entity/world_geometry.h"
#include "gfx/animation_player.h"
#include "gfx/attached_animation.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "platform/replay/recorded_hooks.h"
#include "screens/battle/battle_camera.h"
#include "screens/battle/battle_panel_links.h"
#include "screens/battle/right_hand_info.h"
#include "shell/image_vars.h"
#include "shell/shortcuts.h"
#include "ships/ambient_ship_effect.h"
#include "ships/ship_actions.h"
#include "terrain/battle_terrain.h"
#include "town/image_vars.h"
#include "world/fleet_gold.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"
#include "world/missions.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kKeyLeft = 0x25, kKeyUp = 0x26, kKeyRight = 0x27, kKeyDown = 0x28;
constexpr uint8_t kHeadingUp = 0, kHeadingRight = 64, kHeadingDown = 128, kHeadingLeft = 192;
constexpr uint32_t kShipTypesWithRates = 6;
constexpr uint32_t kStraightAheadFlags = 0x8;
constexpr uint32_t kSteeringCleared = 0x20100;
constexpr uint32_t kChestPanelTemplate = 10;

uint32_t Cadence() { return static_cast<uint32_t>(og_pack_g_currentEntityCadence); }
bool KeyReported(uint32_t key) { return GetAsyncKeyState(key) != 0; }
bool Following() { return (g_presentationFlags & kPresentationSingleSelection) != 0; }

OriginalShip* PlayerShip(OriginalEntity* entity) {
  if (entity == nullptr || entity->entityClass != kShipClass || entity->allegiance != kAllegiancePlayer) return nullptr;
  return reinterpret_cast<OriginalShip*>(entity);
}

// Mended: the rate table holds the six ship types; the rowing boat and any
// type past the table take the other rate instead of reading beyond it.
uint8_t TurnStep(const OriginalShip* ship) {
  return ship->shipType < kShipTypesWithRates ? og_alias_g_shipHeadingRates[ship->shipType]
                                              : og_alias_g_shipTurnRateOther;
}

bool SailsStraightAhead(const OriginalShip* ship) {
  auto* current = static_cast<const OriginalEntityActionNode*>(ship->header.actionRoot.current);
  return current != nullptr && current->callback == reinterpret_cast<void*>(&RunOriginalShipAction004c5cc0);
}

void Steer(OriginalShip* ship, int32_t direction) {
  ship->wantedHeading = static_cast<uint8_t>(ship->header.heading + direction * TurnStep(ship));
  if (SailsStraightAhead(ship)) return;
  AddOriginalShipCallbackAction(ship, kStraightAheadFlags, ship->header.actionRoot.depth,
                                RunOriginalShipAction004c5cc0, kShipKindPlain);
  ship->header.flags = (ship->header.flags | kShipUnderWay) & ~kSteeringCleared;
  if (ship->objectUi != nullptr && GetOriginalObjectUiTemplateIndex(ship->objectUi) == kChestPanelTemplate)
    ReleaseOriginalObjectUi(&ship->objectUi);
}

void ReadArrowKeys() {
  int32_t turn = KeyReported(kKeyRight) ? 1 : KeyReported(kKeyLeft) ? -1 : 0;
  if (turn != 0) {
    if (!Following())
      MoveOriginalBattleCamera(turn > 0 ? kHeadingRight : kHeadingLeft);
    else if (OriginalShip* ship = PlayerShip(g_selectedEntity))
      Steer(ship, turn);
  }
  if (Following()) return;
  if (KeyReported(kKeyUp))
    MoveOriginalBattleCamera(kHeadingUp);
  else if (KeyReported(kKeyDown))
    MoveOriginalBattleCamera(kHeadingDown);
}

// Held Tab walks the fleet ring once every 16th step.
void CycleWithTab() {
  if ((g_heldShortcutKeys & kHeldTab) == 0 || (Cadence() & 15) != 0) return;
  OriginalShip* ship = Following() ? PlayerShip(g_selectedEntity) : nullptr;
  if (ship != nullptr) {
    void* next = (g_heldShortcutKeys & kHeldShift) != 0 ? ship->fleetPrev : ship->fleetNext;
    if (next != nullptr) g_selectedEntity = static_cast<OriginalEntity*>(next);
  } else {
    OriginalShip* flagship = OriginalPrimaryShip();
    g_selectedEntity = flagship != nullptr ? &flagship->header : nullptr;
    __atomic_or_fetch(&g_presentationFlags, kPresentationSingleSelection, __ATOMIC_ACQ_REL);
  }
  ClearOriginalEntitySelection();
  SelectOriginalEntity(g_selectedEntity);
}

void AdvanceMarkerAnimations() {
  for (AnimationInstance& animation : g_buildingMarkerAnimations) AdvanceAnimationInstance(&animation);
}

void PreloadNearTown() {
  uint32_t town = FindOriginalNearestEligibleTown(g_cameraTargetX, g_cameraTargetY, kTownSceneRange);
  if (town == kNoTown || town == og_alias_g_battleTownIndex) return;
  StartOriginalTownScenePreload();
}

void RunBattleWorld() {
  if (g_battleCrewEventActive == 1) TickOriginalBattleCrewMoraleEvent();
  UpdateOriginalBattleCameraTracking();
  UpdateActiveEntitiesAndAnimations();
  AdvanceMarkerAnimations();
  UpdateOriginalAttachedAnimations();
  UpdateOriginalSoundTable(g_soundTable);
  if ((__atomic_fetch_and(&g_presentationFlags, ~kPresentationBattleRosterChanged, __ATOMIC_ACQ_REL) &
       kPresentationBattleRosterChanged) != 0)
    BuildOriginalBattleRightHandInfo();
  CreateOriginalAmbientShipEffect();
  UpdateBattleScreenTerrainWaves();
  if ((Cadence() & 63) == 63) ComputeOriginalFleetPlunderTotal();
  if ((Cadence() & 15) == 0) RefreshOriginalBattleActionButtons();
  UpdateOriginalObjectUi();
  if ((Cadence() & 255) == 0) PreloadNearTown();
}

}  // namespace

void UpdateBattleScreenView(void*) {
  if (TryOriginalUnitActionTransition(&og_alias_g_missionEntity))
    ActivateOriginalControlRoot(g_missionMessageBoxRoot, kPlaceCentred);
  ReadArrowKeys();
  CycleWithTab();
  {
    TownSceneGuard guard;
    if (g_activeSimState == kSimBattle)
      RunBattleWorld();
    else
      QueueOriginalActiveEntitiesUnchanged(InsertEntityIntoBattleDrawQueue);
  }
  UpdateOriginalBattleUpperPanel();
  UpdateOriginalBattlePointerInfo();
}
