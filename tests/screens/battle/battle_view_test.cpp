// The battle view's initializer and teardown over the shared battle layout:
// the view settings, the 52 trees in their roots, the viewport; no layout
// gives no trees; a pending landing stops the clock under Deploy1, whose
// Cancel and OK restart it; a restored game keeps its selection and ship
// state; the adviser's gunner warning; the battle root's activation and
// leave buttons; the modal roots.
#include <cstdio>
#include <string>
#include <vector>

#include "battle_view_fixture.h"
#include "fixtures/demo_battle_controls.h"
#include "gfx/draw_state.h"
#include "entity/entity_render.h"
#include "screens/battle/unit_selection.h"
#include "screens/battle/battle_overview.h"
#include "screens/battle/battle_update.h"
#include "screens/sea/caribbean_map_state.h"
#include "terrain/battle_terrain.h"

namespace {

using BattleView = BattleViewTest;

// The root variables in the order the view creates their trees.
OriginalUiRoot** const kRoots[kBattleTreeCount] = {
    &g_currentUiRoot,          &g_actionContainerRoot,      &g_lootBuildingRoot,       &g_lootShipRoot,
    &g_shipOptionsRoot,        &g_searchContainerRoot,      &g_transferRoot,           &g_shipMessageRoot,
    &g_friendlyShipTransferRoot, &g_friendlyShipOptionsRoot, &g_galleonAttackRoot,     &g_frigateAttackRoot,
    &g_fluyteAttackRoot,       &g_brigAttackRoot,           &g_pinnaceAttackRoot,      &g_sloopAttackRoot,
    &g_rowingBoatAttackRoot,   &g_shipMoveRoot,             &g_friendlyShipOrdersRoot, &g_rowingBoatOrdersRoot,
    &g_officerCommandsRoot,    &g_pirateCommandsRoot,       &g_officerGroupRoot,       &g_buildingAttackRoot,
    &g_landDeploymentRoot,     &g_deploy1PanelRoot,         &g_deploy2PanelRoot,       &g_rowingBoatDeployRoot,
    &g_offerTermsRoot,         &g_termsGoodsRoot,           &g_envoyPanelRoot,         &g_surrenderSummaryRoot,
    &g_leaveWithEnemiesRoot,   &g_selectOfficerPanelRoot,   &g_declineSurrenderRoot,   &g_pressMenRoot,
    &g_battleLeaveConfirmRoot, &g_treasureChestRoot,        &g_surrenderedUnitsRoot,   &g_prisonerRoot,
    &g_attachCannonRoot,       &g_postSeaBattleAutoRoot,    &g_postSeaBattle2Root,     &g_postSeaBattleLeaveRoot,
    &g_shipInfoPanelRoot,      &g_rightHandInfoRoot,        &g_leavingConfirmRoot,     &g_sailorShortageRoot,
    &g_officerShortageRoot,    &g_dockShipWindowRoot,       &g_fleetFullRoot,          &g_missionMessageBoxRoot,
};

bool Open(const OriginalUiRoot* root) { return root != nullptr && (root->flags & kRootOpen) != 0; }

void Send(OriginalUiRoot* root, uint32_t code, int32_t controlId) {
  OriginalControlEvent event{};
  event.code = code;
  event.root = root;
  event.control = FindOriginalRootControl(root, controlId);
  ASSERT_NE(event.control, nullptr) << controlId;
  root->handler(&event);
}

TEST_F(BattleView, TheInitializerSetsTheViewAndFillsTheFiftyTwoRootsInOrder) {
  for (int visit = 0; visit < 2; ++visit) {
    g_presentationFlags |= kPresentationNoSave;
    Init();
    EXPECT_EQ(g_activeViewId, kViewBattle);
    EXPECT_EQ(g_activeSimState, kSimBattle);
    EXPECT_EQ(g_targetFrameRate, 20u);
    EXPECT_EQ(g_updateViewCallback, UpdateBattleScreenView);
    EXPECT_EQ(g_restoreViewCallback, RestoreBattleTerrainSurfaces);
    EXPECT_EQ(g_teardownViewCallback, TeardownBattleScreenView);
    EXPECT_EQ(g_presentationFlags & kPresentationNoSave, 0u);
    EXPECT_NE(g_presentationFlags & kPresentationBattlePanelMode, 0u);
    EXPECT_NE(g_presentationFlags & kPresentationSimulationView, 0u);
    EXPECT_EQ(g_drawClipRect.left, 0);
    EXPECT_EQ(g_drawClipRect.top, 2);
    EXPECT_EQ(g_drawClipRect.right, 767);
    EXPECT_EQ(g_drawClipRect.bottom, 575);
    EXPECT_EQ(g_overviewScale, 512);
    EXPECT_EQ(g_mapTileScale, 1024);
    for (int i = 0; i < kBattleTreeCount; ++i) {
      OriginalUiRoot* root = *kRoots[i];
      ASSERT_NE(root, nullptr) << i;
      EXPECT_STREQ(root->name, kBattleTreeWindows[i]) << i;
      EXPECT_EQ(root->ownerSlot, kRoots[i]) << i;
    }
    EXPECT_NE(g_officerCommandsRoot, g_officerGroupRoot) << "two trees of one window";
    EXPECT_NE(g_viewportNode, nullptr);
    EXPECT_EQ(g_viewportNode, Control(kBattleViewportControl));
    EXPECT_EQ(og_alias_g_selectedEntityHead, &flagship_->header);
    EXPECT_NE(Control(kBattleDetailsButton)->flags & kControlPressed, 0u);
    EXPECT_TRUE(Open(g_currentUiRoot));
    EXPECT_TRUE(Open(g_rightHandInfoRoot));
    EXPECT_FALSE(Open(g_deploy1PanelRoot));

    TeardownBattleScreenView(nullptr);
    g_teardownViewCallback = nullptr;
    for (int i = 0; i < kBattleTreeCount; ++i) EXPECT_EQ(*kRoots[i], nullptr) << i;
    EXPECT_EQ(g_viewportNode, nullptr);
    EXPECT_EQ(g_battleSprites, nullptr);
    EXPECT_EQ(g_terrainSourceSurface, nullptr);
    EXPECT_EQ(flagship_->header.flags & kEntityReleased, 0u);
  }
}

TEST_F(BattleView, WithoutTheLayoutNoTreeIsMadeAndTheViewStillRunsAndTearsDown) {
  ASSERT_EQ(remove("gfx/bs/bs.qxt"), 0);
  Init();
  for (int i = 0; i < kBattleTreeCount; ++i) EXPECT_EQ(*kRoots[i], nullptr) << i;
  EXPECT_EQ(g_viewportNode, nullptr);
  EXPECT_EQ(g_activeViewId, kViewBattle);
  EXPECT_EQ(g_activeSimState, kSimBattle);
  EnterOriginalBattleModalState();
  LeaveOriginalBattleModalState();
  EXPECT_EQ(g_activeSimState, kSimBattle);
  TeardownBattleScreenView(nullptr);
  g_teardownViewCallback = nullptr;
}

TEST_F(BattleView, ALandingStopsTheClockUnderDeploy1AndItsCancelOrOkRestartsIt) {
  for (int32_t button : {kDeploy1Cancel, kDeploy1Ok}) {
    g_worldMapFlags = kWorldMapLandingPending | kWorldMapArrived;
    Init();
    EXPECT_EQ(g_worldMapFlags, kWorldMapArrived);
    EXPECT_EQ(g_activeSimState, kSimStopped);
    ASSERT_TRUE(Open(g_deploy1PanelRoot));
    g_checkedOfficerCount = 2;
    Send(g_deploy1PanelRoot, kUiEventReleased, button);
    EXPECT_EQ(g_activeSimState, kSimBattle) << button;
    EXPECT_FALSE(Open(g_deploy1PanelRoot)) << button;
    EXPECT_EQ(g_checkedOfficerCount, 0u) << button;
    TeardownBattleScreenView(nullptr);
    g_teardownViewCallback = nullptr;
  }
}

TEST_F(BattleView, ARestoredGameKeepsItsSelectionAndTheShipsBattleState) {
  for (bool restoring : {true, false}) {
    ClearOriginalEntitySelection();
    flagship_->encounterOffer = 9;
    flagship_->lootGold = 77;
    flagship_->statusMode = 3;
    if (restoring) g_presentationFlags |= kPresentationRestoring;
    Init();
    EXPECT_EQ(og_alias_g_selectedEntityHead, restoring ? nullptr : &flagship_->header) << restoring;
    EXPECT_EQ(flagship_->encounterOffer, restoring ? 9 : 255) << restoring;
    EXPECT_EQ(flagship_->lootGold, restoring ? 77 : 0) << restoring;
    EXPECT_EQ(flagship_->statusMode, restoring ? 3 : 37) << restoring;
    g_presentationFlags &= ~kPresentationRestoring;
    flagship_->lootGold = 0;
    TeardownBattleScreenView(nullptr);
    g_teardownViewCallback = nullptr;
  }
}

TEST_F(BattleView, TheAdviserWarnsOnceOfTheFirstShipShortOfGunners) {
  struct Case {
    uint32_t gunners[3];  // flagship, then two followers
    size_t movies;        // expected
  } cases[] = {{{10, 10, 10}, 0}, {{10, 9, 5}, 1}, {{0, 10, 10}, 1}};
  std::vector<OriginalShip*> followers;
  for (int i = 0; i < 2; ++i) {
    followers.push_back(CreateOriginalShip(2, kAllegiancePlayer));
    AttachOriginalShipToFleet(followers.back(), flagship_);
  }
  OriginalShip* fleet[] = {flagship_, followers[0], followers[1]};
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i) fleet[i]->cannonCount = 10, fleet[i]->gunnerCount = c.gunners[i];
    ResetOriginalMovieRequests(1);
    Init();
    std::vector<std::string> movies = QueuedMovies();
    EXPECT_EQ(movies.size(), c.movies) << c.gunners[1];
    for (const std::string& m : movies) EXPECT_EQ(m, "gfx/ad/cm/mcann.smk");
    TeardownBattleScreenView(nullptr);
    g_teardownViewCallback = nullptr;
  }
}

TEST_F(BattleView, TheScreenCaptionsItsControlsAndAddsTheNeedleOnActivation) {
  Init();
  struct Caption {
    int32_t id;
    const char* text;
  } captions[] = {{20, "DETAILS"}, {21, "SHIPS"}, {22, "TROOPS"}, {23, "FOLLOW"},
                  {500, "FAME"},   {501, "INFAMY"}, {502, "HOARD"}};
  for (const Caption& c : captions) EXPECT_STREQ(Control(c.id)->caption, c.text) << c.id;
  OriginalControlNode* needle = Control(kBattleNeedleControl);
  ASSERT_NE(needle, nullptr);
  EXPECT_EQ(needle->visualKinds[0], kVisualSpriteFrame);
  EXPECT_EQ(g_viewportNode->visualPayloads[0],
            OriginalPayloadOf(reinterpret_cast<void*>(&RenderBattleViewportOverlay)));
}

TEST_F(BattleView, EachLeaveButtonOpensTheConfirmationForItsView) {
  Init();
  struct Case {
    int32_t button;
    int32_t destination, message;  // expected
  } cases[] = {{kBattleMapButton, kViewCaribbeanMap, 11},
               {kBattleSailingButton, kViewSailing, 8},
               {kBattlePortButton, kViewFrontPort, 9}};
  for (const Case& c : cases) {
    CloseOriginalControlRoot(g_leavingConfirmRoot);
    Send(g_currentUiRoot, kUiEventReleased, c.button);
    EXPECT_TRUE(Open(g_leavingConfirmRoot)) << c.button;
    EXPECT_EQ(g_leavingConfirmDestination, c.destination) << c.button;
    EXPECT_EQ(g_leavingConfirmMessageIndex, c.message) << c.button;
  }
}

TEST_F(BattleView, AModalPanelLeavesTheScreenAndItsInformationDeafUntilItLeaves) {
  Init();
  EnterOriginalBattleModalState();
  EXPECT_TRUE(Deaf(g_currentUiRoot));
  EXPECT_TRUE(Deaf(g_rightHandInfoRoot));
  EXPECT_FALSE(Deaf(g_deploy1PanelRoot));
  LeaveOriginalBattleModalState();
  EXPECT_FALSE(Deaf(g_currentUiRoot));
  EXPECT_FALSE(Deaf(g_rightHandInfoRoot));
}

}  // namespace

namespace {

// The sprite table follows the animation table with ".spb" names, leaving
// out the rows without sprites of their own; "gfx/bs/main.spb" fills the
// ships' overlay sprites, which "gfx/bs/main.anb" draws from.
TEST_F(BattleView, ThePeopleTablesFillTheirSlotsAndAViewEnteredAgainLeaksNoBundle) {
  Init();
  int32_t sprites = g_spriteBundleCount;
  int32_t animations = g_animationBundleCount;
  ASSERT_NE(g_shipOverlaySprites, nullptr);
  ASSERT_NE(g_mainAnimationBundle, nullptr);
  EXPECT_NE(g_battleSprites, nullptr);
  int rows = 0;
  while (g_battleSpriteDescriptors[rows].slot != nullptr) ++rows;
  EXPECT_EQ(rows, 103);
  EXPECT_STREQ(g_battleSpriteDescriptors[0].fileName, "Graphics/People/fodder/walk with cutlas.spb");
  for (int i = 0; i < rows; ++i) {
    const std::string name = g_battleSpriteDescriptors[i].fileName;
    EXPECT_EQ(name.find("/Natives/"), std::string::npos) << name;
    EXPECT_NE(name, "Graphics/People/civilians/crawl.spb");
    EXPECT_EQ(name.compare(name.size() - 4, 4, ".spb"), 0) << name;
    if (name == "gfx/bs/main.spb") {
      EXPECT_EQ(g_battleSpriteDescriptors[i].slot, &g_shipOverlaySprites);
    }
  }

  Init();
  EXPECT_EQ(g_spriteBundleCount, sprites);
  EXPECT_EQ(g_animationBundleCount, animations);
  TeardownBattleScreenView(nullptr);
  g_teardownViewCallback = nullptr;
  EXPECT_EQ(g_shipOverlaySprites, nullptr);
  EXPECT_EQ(g_mainAnimationBundle, nullptr);
  EXPECT_EQ(g_battleSprites, nullptr);
}

}  // namespace
