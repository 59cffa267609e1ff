// The battle view's teardown: the sound, the mission's fleet, the fate of
// every ship, the trees and the people tables, the booty and the town's
// exit steps, the terrain.
#include "audio/audio_streams.h"
#include "audio/image_vars.h"
#include "entity/entity.h"
#include "entity/image_vars.h"
#include "entity/object_panels.h"
#include "entity/world_geometry.h"
#include "frontend/loading_screen.h"
#include "gfx/attached_animation.h"
#include "gfx/control_destroy.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "runtime/arena.h"
#include "runtime/image_vars.h"
#include "runtime/log.h"
#include "screens/battle/battle_panel_links.h"
#include "screens/battle/battle_ticker.h"
#include "screens/battle/battle_view.h"
#include "screens/battle/image_vars.h"
#include "shell/image_vars.h"
#include "shell/software_cursor.h"
#include "shell/view.h"
#include "ships/image_vars.h"
#include "ships/ship.h"
#include "ships/ship_condition.h"
#include "ships/ship_update.h"
#include "terrain/battle_terrain.h"
#include "terrain/image_vars.h"
#include "terrain/map_bits.h"
#include "town/image_vars.h"
#include "world/endgame_outcome.h"
#include "world/image_vars.h"
#include "world/letters_of_marque.h"

namespace {

constexpr int32_t kMusicFadeLevel = 100;
constexpr uint32_t kActionFlagsAtExit = 8;
constexpr uint32_t kActionDepthAppend = 0xffffffffu;  // -1: after the current orders
constexpr uint32_t kProtectedPruneDepth = 2;
constexpr uint32_t kJewelsSlot = 12;
// Classes 2, 3, 7, 8, 14 and 15: the battle's shots, effects, town objects and markers.
constexpr uint32_t kBattleEntityClasses = 0xc18c;

bool VictoryPending() { return OriginalViewIsPending(kViewVictory); }

bool Live(const OriginalShip* ship) { return ship != nullptr && (ship->header.flags & kEntityReleased) == 0; }

bool Leads(const OriginalShip* ship) { return (ship->header.flags & kShipFleetLeader) != 0; }

void StopSound() {
  StopOriginalFourAudioChannels();
  if (g_audioEnabled == 1 && g_primaryAudioStreamActive == 1) ForwardOriginalPrimaryAudioFade(kMusicFadeLevel);
  ReleaseOriginalSoundTable(g_soundTable);
}

void EndOrders(OriginalShip* ship) {
  auto* current = static_cast<OriginalEntityActionNode*>(ship->header.actionRoot.current);
  if (current == nullptr || static_cast<int32_t>(current->value) != kShipKindProtected) return;
  PruneOriginalEntityActionsAtDepth(&ship->header.actionRoot, kProtectedPruneDepth);
  if (ship->header.allegiance != kAllegiancePlayer) return;
  AddOriginalShipCallbackAction(ship, kActionFlagsAtExit, kActionDepthAppend, RunOriginalShipAction004c5840 /* hold */,
                                kShipKindPopupOrder);
  AddOriginalShipCallbackAction(ship, kActionFlagsAtExit, kActionDepthAppend, RunOriginalShipAction004c4c70 /* stop */,
                                kShipKindPopupOrder);
}

void Keep(OriginalShip* ship) {
  ship->header.flags &= ~kShipBattleRestoreCleared;
  OriginalFree(ship->targetTable);
  ship->targetTable = nullptr;
  ReleaseOriginalObjectUi(&ship->objectUi);
  ship->header.updateCallback = reinterpret_cast<void*>(&UpdateOriginalShipVisualState);
  ship->panelPartner = nullptr;
}

void DecideFate(OriginalShip* ship) {
  bool sinking = ship->header.updateCallback == reinterpret_cast<void*>(&UpdateShipSinkingState);
  // The countdown reads unsigned: a whole ship holds -1 and is kept.
  if (sinking || static_cast<uint32_t>(ship->battleSlot) < kBattleKeptCondition) {
    // An enemy that goes down stays for the victory screen to count.
    if (VictoryPending() && ship->header.allegiance != kAllegiancePlayer)
      Keep(ship);
    else
      ReleaseOriginalEntity(&ship->header);
    return;
  }
  if (ship->shipType == kShipTypeRowingBoat) {
    uint8_t exit = ResolveBattleRowboatExit(ship);
    if (exit == kRowboatStays) Keep(ship);
    if (exit == kRowboatRelease) ReleaseOriginalEntity(&ship->header);
    return;
  }
  EndOrders(ship);
  Keep(ship);
}

}  // namespace

void CreditOriginalBattleBooty(OriginalShip* ship) {
  ship->shipGold += static_cast<uint32_t>(ship->lootGold);
  float& jewels = ship->cargoAmounts[kJewelsSlot];
  jewels = static_cast<float>(static_cast<double>(jewels) + static_cast<double>(ship->lootJewels));
  ship->lootGold = 0;
  ship->lootJewels = 0.0f;
}

namespace {

void ReleaseScreen() {
  DestroyAllOriginalControlRoots();
  g_viewportNode = nullptr;
  ResetAllOriginalEntityViewAnimations();
  UnloadOriginalAnimationDescriptorChain(g_battleAnimationDescriptors);
  ReleaseOriginalSpriteDescriptorList(g_battleSpriteDescriptors);
}

void ReleaseTerrain() {
  ReleaseBattleScreenTerrain();
  for (MapBitsChunk* chunk : g_mapBitsChunk) ReleaseMapBitsChunk(chunk);
}

// The fleet slots of the mission record: the guard byte (bit 0) and the leader.
struct FleetSlot {
  uint8_t OriginalMissionRecord::*flag;
  uint32_t OriginalMissionRecord::*leader;
};
constexpr FleetSlot kFleetSlots[] = {
    {&OriginalMissionRecord::trackedShipSlotAStale, &OriginalMissionRecord::trackedShipSlotA},
    {&OriginalMissionRecord::trackedShipSlotCStale, &OriginalMissionRecord::trackedShipSlotC},
    {&OriginalMissionRecord::trackedShipSlotBStale, &OriginalMissionRecord::trackedShipSlotB},
};

}  // namespace

void TeardownBattleScreenView(void*) {
  DrawOriginalLoadingScreen();
  StopSound();
  DisbandOriginalBattleScreenFleetGroup(&g_missionEntity);
  ReleaseAllOriginalBattleMessages();
  UpdateOriginalTownResourceLevels();
  ReleaseAllOriginalAttachedAnimations();
  g_hoveredEntity = nullptr;
  ForEachOriginalBattleShip(DecideFate);
  ReleaseScreen();
  if (!VictoryPending()) {
    ForEachOriginalBattleShip(CreditOriginalBattleBooty);
    DispatchOriginalTownExitSteps(0);
    ReleaseOriginalTownSceneResources();
  }
  ResetOriginalTownSceneBuildingState();
  g_lastNearbyShip = nullptr;
  ReleaseSpriteBundleHandle(&g_battleSprites);
  ReleaseOriginalEntitiesByClassMask(kBattleEntityClasses);
  ReleaseTerrain();
  SelectOriginalCursor(kCursorNormal);
  UpdateOriginalLoyaltyScore();
}

uint8_t ResolveBattleRowboatExit(OriginalShip* boat) {
  auto* source = static_cast<OriginalShip*>(boat->boatChain);
  if (!Live(source)) source = Leads(boat) ? nullptr : static_cast<OriginalShip*>(boat->fleetLeader);
  if (Live(source)) {
    TransferOriginalShipStateAndRelease(source, boat);
    return (boat->header.flags & kEntityReleased) != 0 ? kRowboatFolded : kRowboatStays;
  }
  bool lastPlayerBoat = boat == OriginalPrimaryShip() && boat->header.allegiance == kAllegiancePlayer && Leads(boat);
  if (lastPlayerBoat && !OriginalViewIsPending(kViewEndgame)) {
    ReferenceLog("battle-exit: last player boat has no live source or fleet owner; no-ships ending");
    g_endgameOutcomeCode = kEndgameNoShips;
    // The teardown runs inside the switch, so this redirects the switch under way.
    SetOriginalPendingView(kViewEndgame);
  }
  return kRowboatRelease;
}

void DisbandOriginalBattleScreenFleetGroup(OriginalMissionRecord* mission) {
  if (mission == nullptr) return;
  for (const FleetSlot& slot : kFleetSlots) {
    if ((mission->*slot.flag & 1) == 0) continue;
    auto* leader = EntityFromLink<OriginalShip>(mission->*slot.leader);
    while (leader != nullptr) {
      uint32_t count = OriginalFleetMemberCount(leader);
      auto* next = static_cast<OriginalShip*>(leader->fleetNext);
      // Mended: the walk stops at a ring that comes back to its leader.
      if (count <= 1 || next == nullptr || next == leader) break;
      ReleaseOriginalEntity(&next->header);
      auto* again = EntityFromLink<OriginalShip>(mission->*slot.leader);
      // Mended: a release that leaves the count as it was would loop for ever.
      if (again == leader && OriginalFleetMemberCount(again) == count) break;
      leader = again;
    }
    mission->*slot.leader = 0;
    return;
  }
}

void UnloadOriginalAnimationDescriptorChain(OriginalAnimationDescriptor* table) {
  for (OriginalAnimationDescriptor* row = table; row != nullptr && row->slot != nullptr; ++row)
    ReleaseAnimationBundleHandle(row->slot);
}
