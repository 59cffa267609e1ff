// The battle view's initializer: the terrain, the people tables, the fonts,
// the 52 trees of the battle layout, the ships, the camera, the placement,
// the town scene, the music and the pending landing.
#include <cstring>

#include "audio/audio_streams.h"
#include "audio/image_vars.h"
#include "entity/entity_render.h"
#include "entity/image_vars.h"
#include "entity/world_geometry.h"
#include "entity/camera.h"
#include "gfx/control.h"
#include "gfx/draw_state.h"
#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "gfx/layout.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "runtime/arena.h"
#include "runtime/image_vars.h"
#include "screens/battle/battle_handler.h"
#include "screens/battle/battle_panel_links.h"
#include "screens/battle/battle_update.h"
#include "screens/battle/battle_view.h"
#include "screens/battle/boat_deploy.h"
#include "screens/battle/right_hand_info.h"
#include "screens/battle/ship_orders.h"
#include "screens/battle/unit_selection.h"
#include "screens/battle/image_vars.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/leaving_confirm.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"
#include "shell/palette_transition.h"
#include "ships/image_vars.h"
#include "ships/fleet.h"
#include "ships/ship.h"
#include "ships/ship_motion.h"
#include "terrain/battle_terrain.h"
#include "terrain/image_vars.h"
#include "terrain/terrain_contact.h"
#include "town/image_vars.h"
#include "world/image_vars.h"

namespace {

constexpr uint32_t kTooltipStyle = 2;
constexpr uint32_t kNoTown = 255;

struct BattleTree {
  const char* window;
  OriginalControlHandler handler;  // null: a container for the world-anchored panels
  OriginalUiRoot** root;
};

// window, handler, root variable; in the order they are created
constexpr BattleTree kTrees[52] = {
    {"BattleScreen", HandleBattleScreenEvent, &g_currentUiRoot},
    {"ActionContainer", nullptr, &g_actionContainerRoot},
    {"LootBuildingContainer", nullptr, &g_lootBuildingRoot},
    {"LootShipContainer", nullptr, &g_lootShipRoot},
    {"ShipOptionsContainer", nullptr, &g_shipOptionsRoot},
    {"SearchContainer", nullptr, &g_searchContainerRoot},
    {"TransferContainer", nullptr, &g_transferRoot},
    {"ShipMessageContainer", nullptr, &g_shipMessageRoot},
    {"FriendlyShipTransferContainer", nullptr, &g_friendlyShipTransferRoot},
    {"FriendlyShipOptionsContainer", nullptr, &g_friendlyShipOptionsRoot},
    {"GalleonAttack", HandleOriginalShipAttackPanel, &g_galleonAttackRoot},
    {"FrigateAttack", HandleOriginalShipAttackPanel, &g_frigateAttackRoot},
    {"FluyteAttack", HandleOriginalShipAttackPanel, &g_fluyteAttackRoot},
    {"BrigAttack", HandleOriginalShipAttackPanel, &g_brigAttackRoot},
    {"PinnaceAttack", HandleOriginalShipAttackPanel, &g_pinnaceAttackRoot},
    {"SloopAttack", HandleOriginalShipAttackPanel, &g_sloopAttackRoot},
    {"RowingBoatAttack", HandleOriginalShipAttackPanel, &g_rowingBoatAttackRoot},
    {"ShipMove", HandleOriginalShipMovePanel, &g_shipMoveRoot},
    {"FriendlyShipOrders", HandleOriginalFriendlyShipOrders, &g_friendlyShipOrdersRoot},
    {"RowingBoatOrders", HandleOriginalFriendlyShipOrders, &g_rowingBoatOrdersRoot},
    {"Officer_Commands", HandleOriginalOfficerCommands, &g_officerCommandsRoot},
    {"Pirate_Commands", HandleOriginalPirateCommands, &g_pirateCommandsRoot},
    {"Officer_Commands", HandleOriginalOfficerGroup, &g_officerGroupRoot},
    {"BuildingAttack", HandleOriginalBuildingAttack, &g_buildingAttackRoot},
    {"Land_Deployment", HandleOriginalLandDeployment, &g_landDeploymentRoot},
    {"Deploy1", HandleOriginalDeploy1, &g_deploy1PanelRoot},
    {"Deploy2", HandleOriginalDeploy2, &g_deploy2PanelRoot},
    {"RowingBoatDeploy", HandleOriginalRowingBoatDeploy, &g_rowingBoatDeployRoot},
    {"OfferTerms", HandleOriginalOfferTermsPanel, &g_offerTermsRoot},
    {"TermsGoods", HandleOriginalTermsGoodsPanel, &g_termsGoodsRoot},
    {"Envoy", HandleOriginalEnvoyPanel, &g_envoyPanelRoot},
    {"SurrenderSummary", HandleOriginalSurrenderSummaryPanel, &g_surrenderSummaryRoot},
    {"LeavingConfirm", HandleOriginalLeavingConfirm3008, &g_leaveWithEnemiesRoot},
    {"SelectOfficer", HandleOriginalSelectOfficer, &g_selectOfficerPanelRoot},
    {"LeavingConfirm", HandleOriginalLeavingConfirm3010, &g_declineSurrenderRoot},
    {"PressMen", HandleOriginalPressMenPanel, &g_pressMenRoot},
    {"LeavingConfirm", HandleOriginalLeavingConfirm3020, &g_battleLeaveConfirmRoot},
    {"TreasureChest", HandleOriginalTreasureChest, &g_treasureChestRoot},
    {"Surrendered", HandleOriginalSurrenderedUnits, &g_surrenderedUnitsRoot},
    {"Prisoner", HandleOriginalPrisoner, &g_prisonerRoot},
    {"AttachCannon", HandleOriginalAttachCannon, &g_attachCannonRoot},
    {"PostSeaBattle1", HandleOriginalPostSeaBattle1_0040b790, &g_postSeaBattleAutoRoot},
    {"PostSeaBattle2", HandleOriginalPostSeaBattle2Panel, &g_postSeaBattle2Root},
    {"PostSeaBattle1", HandleOriginalPostSeaBattle1_0040d210, &g_postSeaBattleLeaveRoot},
    {"ShipInfo", HandleOriginalShipInfoPanel, &g_shipInfoPanelRoot},
    {"RightHandInfo", HandleOriginalBattleRightHandInfo, &g_rightHandInfoRoot},
    {"LeavingConfirm", HandleOriginalLeavingConfirm0041c990, &g_leavingConfirmRoot},
    {"LeavingConfirm", HandleOriginalLeavingConfirm2fe0, &g_sailorShortageRoot},
    {"LeavingConfirm", HandleOriginalLeavingConfirm2fe4, &g_officerShortageRoot},
    {"DockShipWindow", HandleOriginalDockShipPanel, &g_dockShipWindowRoot},
    {"LeavingConfirm", HandleOriginalLeavingConfirm3024, &g_fleetFullRoot},
    {"MissionMessageBox", HandleOriginalMissionMessagePanel, &g_missionMessageBoxRoot},
};

bool Restoring() { return (__atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) & kPresentationRestoring) != 0; }

void InstallView() {
  g_targetFrameRate = kBattleFrameRate;
  __atomic_and_fetch(&g_presentationFlags, ~kPresentationNoSave, __ATOMIC_ACQ_REL);
  g_updateViewCallback = UpdateBattleScreenView;
  g_restoreViewCallback = RestoreBattleTerrainSurfaces;
  g_teardownViewCallback = TeardownBattleScreenView;
  g_activeViewId = kViewBattle;
  g_activeSimState = kSimBattle;
}

// Mended: bundles an earlier battle left (a view entered again without its
// teardown) are given back before the tables load over their slots.
void LoadPeople() {
  UnloadOriginalAnimationDescriptorChain(g_battleAnimationDescriptors);
  ReleaseOriginalSpriteDescriptorList(g_battleSpriteDescriptors);
  BuildOriginalBattleSpriteDescriptors();
  LoadOriginalSpriteDescriptorList(g_battleSpriteDescriptors, 1);
  LoadOriginalAnimationDescriptorList(g_battleAnimationDescriptors);
}

// The font table is read against the glyphs it replaces and bound to the
// new glyphs once they are in.
void LoadFonts() {
  g_tooltipFontStyle = kTooltipStyle;
  DirectDrawContext* context = g_uiRenderContext;
  if (context == nullptr) return;
  if (context->fontTable != nullptr) ReleaseFontTable(context->fontTable);
  context->fontTable =
      LoadFontTable(kBattleFontTablePath, context->fontSprites, OriginalPaletteEntries(g_targetPalette), 0);
  ReleaseSpriteBundleHandle(&context->fontSprites);
  context->fontSprites = LoadSpriteBundle(kBattleFontsPath, 1);
  if (context->fontTable != nullptr) BindFontTableSprites(context->fontTable, kFontStyleCount, context->fontSprites, 0);
}

void LoadTrees() {
  uint32_t size = 0;
  uint8_t* layout = LoadOriginalLayoutFile(kBattleLayoutPath, &size);
  if (layout == nullptr) return;
  for (const BattleTree& t : kTrees)
    *t.root = CreateOriginalControlTreeSized(layout, size, t.window, t.handler, g_battleSprites, t.root);
  g_viewportNode = FindOriginalRootControl(g_currentUiRoot, kBattleViewportControl);
  OriginalFree(layout);
}

void CentreCamera() {
  if (OriginalShip* flagship = OriginalPrimaryShip()) CenterOriginalCameraOnEntity(&flagship->header);
  g_cameraOriginX = g_cameraTargetX;
  g_cameraOriginY = g_cameraTargetY;
  g_terrainOverviewDirty = 1;
  ApplyWorldViewCamera(1);
}

void PlaceShips() {
  ForEachOriginalBattleShip([](OriginalShip* ship) {
    if (ship->header.flags & kEntityFullRate) PlaceOriginalBattleShip(ship);
    RefreshOriginalShipMotionGeometry(ship);
    RefreshOriginalEntityTerrainContact(&ship->header);
  });
}

void StartScreen() {
  RefreshOriginalBattleActionButtons();
  if (g_currentUiRoot != nullptr) ActivateOriginalControlRoot(g_currentUiRoot, kPlaceLayout);
  if (g_rightHandInfoRoot != nullptr) ActivateOriginalControlRoot(g_rightHandInfoRoot, kPlaceLayout);
  LoadOriginalSoundTable(g_soundTable);
  OriginalPrepareViewPresentation();
  __atomic_or_fetch(&g_presentationFlags, kPresentationSimulationView, __ATOMIC_ACQ_REL);
  RequestOriginalPrimaryAudioStream(kBattleMusicPath, 1);
}

// The battle waits while the landing party is chosen.
void OpenPendingLanding() {
  if ((g_worldMapFlags & kWorldMapLandingPending) == 0) return;
  g_worldMapFlags &= ~kWorldMapLandingPending;
  if (g_deploy1PanelRoot != nullptr) ActivateOriginalControlRoot(g_deploy1PanelRoot, kPlaceLayout);
  g_activeSimState = kSimStopped;
}

// The adviser warns of the first ship of the fleet short of gunners.
void AdviseOnGunners() {
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return;
  bool advised = false;
  ForEachOriginalFleetShip(flagship, OriginalFleetMemberCount(flagship), [&](OriginalShip* ship) {
    if (advised || ship->gunnerCount >= ship->cannonCount) return;
    RequestOriginalQueuedMovie(kBattleCannonAdviserMovie, 0, 1, nullptr, 0);
    advised = true;
  });
}

}  // namespace

void InitializeBattleScreenView(void*) {
  CloseOriginalControlRoot(g_tooltipWindowRoot);
  g_tooltipTextBuffer[0] = 0;
  ResetOriginalMovieRequests(0);
  LoadOriginalDefaultMovieFrame();
  InstallView();
  InitializeBattleScreenTerrain();
  g_mapTileScale = kBattleMapTileScale;
  g_drawClipRect = {0, 2, 767, 575};
  LoadPeople();
  __atomic_or_fetch(&g_presentationFlags, kPresentationBattlePanelMode, __ATOMIC_ACQ_REL);
  g_modalDialogActive = 0;
  g_townTrialPending = 0;
  if (!Restoring()) {
    ClearOriginalEntitySelection();
    if (OriginalShip* flagship = OriginalPrimaryShip()) SelectOriginalEntity(&flagship->header);
  }
  LoadFonts();
  ReleaseSpriteBundleHandle(&g_battleSprites);
  g_battleSprites = LoadSpriteBundle(kBattleSpritesPath, 1);
  LoadTrees();
  if (!Restoring()) ResetOriginalBattleShips();
  SetOriginalControlFlag2(FindOriginalRootControl(g_currentUiRoot, kBattleDetailsButton));
  CentreCamera();
  PlaceShips();
  LoadOriginalTownSceneNearCamera();
  StartScreen();
  OpenPendingLanding();
  AdviseOnGunners();
}
