// The log book over a running view: what opening sets aside and closing
// puts back, panel switches, the suspended windows, a view asked for before
// the opening, the refused opening without a layout, the tabs by campaign,
// and the end-game and build-a-pirate panels.
#include "frontend/log_book.h"

#include <cstring>

#include "frontend/image_vars.h"
#include "frontend/log_book_fixture.h"
#include "frontend/new_game.h"
#include "frontend/startup_menu.h"
#include "gfx/control_destroy.h"
#include "gfx/ui_root.h"
#include "platform/user_types.h"
#include "shell/shortcuts.h"
#include "world/image_vars.h"

namespace {

// Every view global the log book sets aside, as one comparable record.
struct ViewState {
  uint32_t viewId, simState, speed, frameRate;
  OriginalViewCallback* update;
  OriginalViewRestore* restore;
  OriginalViewCallback* pending;
  OriginalViewCallback* teardown;
  FontTable* fontTable;
  SpriteBundle* fontSprites;
  bool operator==(const ViewState&) const = default;
};

class LogBook : public LogBookTest {
 protected:
  ViewState Now() const {
    return {g_activeViewId,       g_activeSimState,      g_gameSpeedLevel,      g_targetFrameRate,
            g_updateViewCallback, g_restoreViewCallback, g_pendingViewCallback, g_teardownViewCallback,
            context_.fontTable,   context_.fontSprites};
  }
  static bool SavedStateClear() {
    return g_savedViewMode == 0 && g_savedSecondaryViewMode == 0 && g_savedUpdateView == nullptr &&
           g_savedRestoreView == nullptr && g_savedPendingViewInitializer == nullptr && g_savedFontTable == nullptr &&
           g_savedSpriteBundle == nullptr && g_selectedPanel == 0 && g_selectedPanelArgument == 0;
  }
};

TEST_F(LogBook, OpeningStopsTheViewAndClosingPutsEveryGlobalBack) {
  OpenMenu();  // the menu's windows and fonts stand in for the view beneath
  OriginalUiRoot* backdrop = g_currentUiRoot;
  g_activeViewId = kViewCaribbeanMap, g_activeSimState = kSimWorld, g_gameSpeedLevel = 8, g_targetFrameRate = 20;
  g_updateViewCallback = CampaignUpdate, g_restoreViewCallback = CampaignRestore;
  memset(g_gamePaletteEntries, 0x21, sizeof g_gamePaletteEntries);
  const ViewState before = Now();
  ASSERT_TRUE(IsOpen(backdrop) && IsOpen(g_mainMenuUiRoot));

  OpenOverlayPanel(0, 0);
  ASSERT_TRUE(LogBookOpen());
  EXPECT_NE(g_presentationFlags & kPresentationSwitching, 0u);
  const ViewState open = {kViewLogBook,       kSimStopped,          1,       60,
                          NoOpCallback,       CallSavedViewRestore, nullptr, before.teardown,
                          context_.fontTable, context_.fontSprites};
  EXPECT_TRUE(Now() == open);
  EXPECT_NE(context_.fontTable, before.fontTable);
  EXPECT_NE(context_.fontTable, nullptr);
  EXPECT_FALSE(IsOpen(backdrop) || IsOpen(g_mainMenuUiRoot));
  EXPECT_TRUE(IsOpen(Panel(0)));
  for (int32_t index = 1; index < kOverlayPanelCount; ++index) EXPECT_FALSE(IsOpen(Panel(index))) << index;
  EXPECT_EQ(g_selectedPanel, 0);

  // Surface loss while open rebuilds the view beneath.
  EXPECT_EQ(g_restoreViewCallback(nullptr), 1);
  EXPECT_EQ(ViewRestoreCalls(), 1);

  memset(g_targetPalette, 0x55, sizeof g_targetPalette);
  CloseOverlayPanel();
  EXPECT_TRUE(Now() == before);
  EXPECT_TRUE(SavedStateClear());
  EXPECT_EQ(g_presentationFlags & (kPresentationLogBookOpen | kPresentationSwitching | kPresentationLoadingScreen), 0u);
  EXPECT_TRUE(IsOpen(backdrop) && IsOpen(g_mainMenuUiRoot));
  for (int32_t index = 0; index < kOverlayPanelCount; ++index) EXPECT_EQ(Panel(index), nullptr) << index;
  EXPECT_EQ(memcmp(g_targetPalette, g_gamePaletteEntries, sizeof g_targetPalette), 0) << "the game palette fades in";
}

TEST_F(LogBook, OpeningAgainOnlySwitchesThePanelAndKeepsTheFirstSavedState) {
  OpenOverlayPanel(8, 0);
  EXPECT_TRUE(IsOpen(Panel(0)) && IsOpen(Panel(8)));
  OpenOverlayPanel(4, 3);
  EXPECT_FALSE(IsOpen(Panel(8)));
  EXPECT_TRUE(IsOpen(Panel(0)) && IsOpen(Panel(4)));
  EXPECT_EQ(g_selectedPanel, 4);
  EXPECT_EQ(g_selectedPanelArgument, 3);
  EXPECT_EQ(g_savedViewMode, kViewCaribbeanMap);
  EXPECT_EQ(g_savedSecondaryViewMode, kSimWorld);
  EXPECT_EQ(g_overlaySavedSimSpeed, 8u);
  EXPECT_EQ(g_overlaySavedFrameRate, 20u);
  EXPECT_EQ(g_savedUpdateView, CampaignUpdate);
  OpenOverlayPanel(0, 0);  // Esc inside the log book: the background only
  EXPECT_TRUE(IsOpen(Panel(0)));
  EXPECT_FALSE(IsOpen(Panel(4)));
  EXPECT_TRUE(LogBookOpen());
  CloseOverlayPanel();
  EXPECT_EQ(g_activeViewId, kViewCaribbeanMap);
  EXPECT_EQ(g_gameSpeedLevel, 8u);
}

TEST_F(LogBook, AViewAskedForBeforeOpeningWaitsAndIsEnteredOnClosing) {
  g_pendingViewCallback = CampaignPendingView;
  OpenOverlayPanel(0, 0);
  EXPECT_EQ(g_pendingViewCallback, nullptr) << "no switch while open";
  EXPECT_EQ(g_savedPendingViewInitializer, CampaignPendingView);
  CloseOverlayPanel();
  EXPECT_EQ(g_pendingViewCallback, CampaignPendingView);
  EXPECT_NE(g_presentationFlags & kPresentationLoadingScreen, 0u) << "the loading screen stays for the switch";
}

TEST_F(LogBook, NothingHappensOutsideTheTableWithoutAContextOrWhenClosed) {
  for (int32_t index : {-1, 13, 100}) {
    OpenOverlayPanel(index, 0);
    EXPECT_FALSE(LogBookOpen()) << index;
  }
  CloseOverlayPanel();
  EXPECT_EQ(g_activeViewId, kViewCaribbeanMap) << "closing a closed log book changes nothing";
  g_uiRenderContext = nullptr;
  OpenOverlayPanel(0, 0);
  EXPECT_FALSE(LogBookOpen());
  g_uiRenderContext = &context_;
}

TEST_F(LogBook, WithoutTheLayoutTheOpeningIsRefusedAndTriedAgainNextTime) {
  remove("gfx/lb/lb.qxt");
  OpenOverlayPanel(0, 0);
  EXPECT_FALSE(LogBookOpen());
  EXPECT_EQ(g_activeViewId, kViewCaribbeanMap);
  EXPECT_EQ(g_updateViewCallback, CampaignUpdate);
  EXPECT_EQ(g_gameSpeedLevel, 8u);
  EXPECT_EQ(context_.fontTable, nullptr);
  PutLayout();
  OpenOverlayPanel(0, 0);
  EXPECT_TRUE(LogBookOpen());
  EXPECT_TRUE(IsOpen(Panel(0)));
}

TEST_F(LogBook, TheFirst64OpenWindowsAreSetAsideAndTheRestStayOpen) {
  OriginalUiRoot* roots[70] = {};
  for (OriginalUiRoot*& root : roots) {
    OriginalUiRootDescriptor descriptor{};
    descriptor.right = descriptor.bottom = 9;
    root = CreateOriginalUiRoot(&descriptor, nullptr);
    ASSERT_NE(root, nullptr);
    ActivateOriginalControlRoot(root, kPlaceLayout);
  }
  OpenOverlayPanel(0, 0);
  // Bottom first: the walk starts at the list's head, the last raised is on top.
  for (int32_t i = 0; i < 70; ++i) EXPECT_EQ(IsOpen(roots[i]), i >= kOverlaySuspendedRootLimit) << i;
  EXPECT_EQ(shippingSuspendedRoots[kOverlaySuspendedRootLimit], nullptr);
  CloseOverlayPanel();
  for (OriginalUiRoot* root : roots) EXPECT_TRUE(IsOpen(root));
  for (OriginalUiRoot* root : roots) DestroyOriginalControlRoot(root);
}

TEST_F(LogBook, TabsNeedACampaignButLoadOptionsAndCloseAndHistoryIsHidden) {
  struct Case {
    bool campaign;
    int32_t tab;
    bool usable;
  } cases[] = {{true, 1, true},   {true, 7, true},   {true, 9, true},   {false, 1, false},
               {false, 2, false}, {false, 3, false}, {false, 4, false}, {false, 7, false},
               {false, 9, false}, {false, 6, true},  {false, 8, true},  {false, 10, true}};
  for (const Case& c : cases) {
    if (c.campaign)
      g_presentationFlags |= kPresentationCampaignActive;
    else
      g_presentationFlags &= ~kPresentationCampaignActive;
    OpenOverlayPanel(0, 0);
    EXPECT_EQ(Disabled(Panel(0), c.tab), !c.usable) << c.campaign << " " << c.tab;
    EXPECT_NE(Control(Panel(0), 5)->flags & kControlHidden, 0u);
    CloseOverlayPanel();
  }
}

TEST_F(LogBook, EveryTabShowsItsWholeCaption) {
  OpenOverlayPanel(0, 0);
  for (int32_t id : {1, 2, 3, 4, 6, 7, 8, 9, 10}) EXPECT_TRUE(CaptionFits(Panel(0), id)) << Caption(Panel(0), id);
}

TEST_F(LogBook, ATabOpensItsPanelMarkedInFont4AndCloseClosesTheLogBook) {
  OpenOverlayPanel(0, 0);
  Press(Panel(0), 8);
  EXPECT_EQ(g_selectedPanel, 8);
  EXPECT_TRUE(IsOpen(Panel(8)));
  Press(Panel(0), 2);
  EXPECT_FALSE(IsOpen(Panel(8)));
  EXPECT_TRUE(IsOpen(Panel(2)));
  for (int32_t tab = 1; tab <= 9; ++tab) EXPECT_EQ(Font(Panel(0), tab), tab == 2 ? 4u : 3u) << tab;
  EXPECT_STREQ(Caption(Panel(0), 10), "Close Log Book");
  Press(Panel(0), 10);
  EXPECT_FALSE(LogBookOpen());
  EXPECT_EQ(g_activeViewId, kViewCaribbeanMap);
}

TEST_F(LogBook, EndGameNoGoesOnYesEndsInTheStartupMenuWithoutTheLogBookKeys) {
  OpenOverlayPanel(kOverlayPanelEndGame, 0);
  EXPECT_STREQ(Caption(Panel(9), 1), "Are you sure you want to end this game?");
  Press(Panel(9), 3);
  EXPECT_FALSE(LogBookOpen());
  EXPECT_NE(g_presentationFlags & kPresentationCampaignActive, 0u);
  EXPECT_EQ(g_pendingViewCallback, nullptr);
  EXPECT_EQ(g_endgameOutcomeState, kCareerStateFirstStart);

  g_pendingViewCallback = CampaignPendingView;  // replaced by the start-up menu
  OpenOverlayPanel(kOverlayPanelEndGame, 0);
  Press(Panel(9), 2);
  EXPECT_FALSE(LogBookOpen());
  EXPECT_EQ(g_presentationFlags & kPresentationCampaignActive, 0u);
  EXPECT_EQ(g_endgameOutcomeState, kCareerStateNone);
  EXPECT_EQ(g_pendingViewCallback, UpdateEndGameTransition);
  for (uint32_t key : {uint32_t{VK_ESCAPE}, 0x70u, 0x71u, 0x72u, 0x73u}) {
    HandleOriginalGameShortcut(key);
    EXPECT_FALSE(LogBookOpen()) << key;
  }
}

TEST_F(LogBook, BuildAPirateKeepsYearAndTownInBoundsAndRequestsTheNewGame) {
  og_alias_g_defaultStartYear = 1626;
  og_alias_g_defaultStartPortIndex = 1;
  g_townRecords[0].worldNode = 7;
  g_townRecords[0].townIndex = 0;
  g_townRecords[1].worldNode = 0;
  OpenOverlayPanel(kOverlayPanelBuildAPirate, 0);
  OriginalUiRoot* panel = Panel(kOverlayPanelBuildAPirate);
  EXPECT_STREQ(Caption(panel, 102), "1626");
  EXPECT_STREQ(Caption(panel, 202), "NOT ACTIVE");
  struct Step {
    int32_t press;
    const char* year;
    uint32_t town;
  } steps[] = {{1, "1625", 1}, {1, "1625", 1}, {201, "1625", 0}, {201, "1625", 0}};
  for (const Step& s : steps) {
    Press(panel, s.press);
    EXPECT_STREQ(Caption(panel, 102), s.year) << s.press;
    EXPECT_EQ(Control(panel, 202)->value, s.town) << s.press;
  }
  EXPECT_STREQ(Caption(panel, 202), g_townNames[0]);
  for (int i = 0; i < 120; ++i) Press(panel, 2), Press(panel, 200);
  EXPECT_STREQ(Caption(panel, 102), "1725");
  EXPECT_EQ(Control(panel, 202)->value, 84u);
  Press(panel, 99);
  EXPECT_FALSE(LogBookOpen());
  EXPECT_EQ(og_alias_g_startupDefaults.startYear, 1725);
  EXPECT_EQ(og_alias_g_startupDefaults.startTown, 84);
  EXPECT_STREQ(og_alias_g_startupDefaults.flagshipName, "PlayersShip");
  EXPECT_NE(og_alias_g_startupDefaults.captainName[0], 0);
  EXPECT_EQ(og_alias_g_startupDefaults.flagshipClass, og_alias_g_defaultStartingShipClass);
  EXPECT_EQ(g_pendingViewCallback, InitializeOriginalNewGameTransition);
  g_pendingViewCallback = nullptr;
  g_townRecords[0].worldNode = 0;
}

}  // namespace
