// The battle view (view 0x4): its initializer with the 52 trees of the
// battle layout, the people tables, the ships reset and moved clear of land
// and of each other, the town scene, the music and the pending landing; its
// teardown with the ships' fates, the boats folded back and the booty; the
// modal state that stops the battle clock while a panel is up.
#pragma once

#include <cstdint>

#include "entity/entity.h"
#include "gfx/animation_bundle.h"
#include "gfx/sprite_bundle.h"
#include "runtime/records.h"

constexpr const char* kBattleLayoutPath = "gfx/bs/bs.qxt";
constexpr const char* kBattleSpritesPath = "gfx/bs/bs.spb";
constexpr const char* kBattleFontsPath = "gfx/bs/fonts.spb";
constexpr const char* kBattleFontTablePath = "gfx/bs/bs.fst";
constexpr const char* kBattleMusicPath = "Audio\\Music\\warbfla.wav";
constexpr const char* kBattleCannonAdviserMovie = "gfx/ad/cm/mcann.smk";
constexpr uint32_t kBattleFrameRate = 20;
constexpr int32_t kBattleMapTileScale = 1024;
// The town scene is loaded for the nearest town within this of the camera.

// Controls of "BattleScreen".
constexpr int32_t kBattleMapButton = 12;
constexpr int32_t kBattleSailingButton = 13;
constexpr int32_t kBattlePortButton = 14;
constexpr int32_t kBattleDetailsButton = 20;
constexpr int32_t kBattleDateControl = 1;
constexpr int32_t kBattleWindControl = 2;
constexpr int32_t kBattleFameControl = 15;
constexpr int32_t kBattleInfamyControl = 16;
constexpr int32_t kBattleHoardControl = 17;
constexpr int32_t kBattleNeedleControl = 40;
constexpr int32_t kBattleOverviewControl = 50;
constexpr int32_t kBattleViewportControl = 100;
// Controls of "Deploy1".
constexpr int32_t kDeploy1Cancel = 39;
constexpr int32_t kDeploy1Ok = 40;

// Ship flags of the battle (the bit kShipMayTakeChest names on the map).
constexpr uint32_t kShipAtLandingPlace = 0x20000;
constexpr uint32_t kShipBattleRestoreCleared = 0x10000;  // cleared on the ships that stay
constexpr uint32_t kShipBattleEntryCleared = 0x100;      // cleared on the player's ships at entry
// A ship whose condition countdown is below this is not kept after a battle.
constexpr uint32_t kBattleKeptCondition = 135;
// The people tables: 111 animation rows, 103 of them with sprites of their own.
constexpr uint32_t kBattleAnimationRows = 111;
constexpr uint32_t kBattleSpriteRows = 103;
// Tries of the placement search before a ship stays where it was asked.
constexpr uint32_t kBattlePlacementTries = 4096;

// What ResolveBattleRowboatExit tells the teardown.
constexpr uint8_t kRowboatStays = 0;
constexpr uint8_t kRowboatFolded = 1;
constexpr uint8_t kRowboatRelease = 2;

// Visits every ship of the class list in list order; the next ship is taken
// before the visit, which may release the current one.
template <typename Visit>
void ForEachOriginalBattleShip(Visit visit) {
  auto* ship = static_cast<OriginalShip*>(og_alias_g_activeShipHead);
  for (uint32_t i = 0, count = og_alias_g_activeShipCount; ship != nullptr && i < count; ++i) {
    auto* next = static_cast<OriginalShip*>(ship->header.classNext);
    visit(ship);
    ship = next;
  }
}

// The ship's pending battle gold into its shipGold and pending jewels into
// its jewels cargo (commodity 12); both pending amounts become 0.
void CreditOriginalBattleBooty(OriginalShip* ship);

// The people tables, each ended by a row without a slot.
extern OriginalSpriteDescriptor g_battleSpriteDescriptors[kBattleSpriteRows + 1];
extern OriginalAnimationDescriptor g_battleAnimationDescriptors[kBattleAnimationRows + 1];

// The view callbacks. The initializer and the teardown are the view's; the
// restore callback is the terrain's (RestoreBattleTerrainSurfaces).
void InitializeBattleScreenView(void* unused);
void TeardownBattleScreenView(void* unused);

// The clock stops around a modal panel: enter acts only in the battle state
// (3), leave only in the stopped one (0); the screen and right-hand roots
// take no pointer input meanwhile. Calls do not nest.
void EnterOriginalBattleModalState();
void LeaveOriginalBattleModalState();

// The sprite table's names: every animation row's path with ".spb", in the
// animation table's order, leaving out the rows without sprites of their own.
void BuildOriginalBattleSpriteDescriptors();
// Releases every animation bundle of the table through its slot, up to the
// first row without a slot.
void UnloadOriginalAnimationDescriptorChain(OriginalAnimationDescriptor* table);

// Moves a ship the battle placed on land or on another ship outward along a
// spiral to free water; a player's ship logs a "battle-entry:" line.
void PlaceOriginalBattleShip(OriginalShip* ship);
// The battle-state reset of every ship at entry.
void ResetOriginalBattleShips();

// A rowing boat at the battle's end: kRowboatStays, kRowboatFolded (taken
// back aboard its source and released) or kRowboatRelease; the flagship
// as the last boat without a source redirects the switch to the end game.
uint8_t ResolveBattleRowboatExit(OriginalShip* boat);
// Releases the followers of the first flagged fleet slot of the mission
// record and clears the slot; the leader stays.
void DisbandOriginalBattleScreenFleetGroup(OriginalMissionRecord* mission);
