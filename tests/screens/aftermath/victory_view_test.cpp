#include <gtest/gtest.h>

#include "screens/aftermath/victory_fixture.h"

namespace {

// Without the cash popup the loot the sweep gathered stays in the totals.
class VictoryView : public VictoryTest {
 protected:
  void SetUp() override {
    VictoryTest::SetUp();
    PutVictoryLayout({"CashPopup"});
  }
  static const char* ShipCounter() { return Caption(g_victorySeaPillageRoot, kVictoryShipCounterControl); }
};

TEST_F(VictoryView, NothingStruckWithinReachListsNoShip) {
  OriginalShip* far = Beaten(81920, 0);
  far->shipGold = 700;
  Beaten(100, 0, false);
  InitializeOriginalVictoryView(nullptr);
  EXPECT_EQ(g_victoryShipCount, 0);
  EXPECT_EQ(g_victorySelectedShipIndex, -1);
  EXPECT_EQ(far->shipGold, 700u) << "a ship out of reach keeps its gold";
  EXPECT_EQ(g_visitCashTotal, 0);
  UpdateOriginalVictoryView(nullptr);
  EXPECT_STREQ(ShipCounter(), "No Ships");
  EXPECT_EQ(g_previewedShip, nullptr);
}

struct SweepCase {
  int32_t condition;
  uint32_t fire;
  bool listed, sunk;
};

TEST_F(VictoryView, ConditionAndFireDecideBetweenSunkAndStruck) {
  const SweepCase cases[] = {
      // condition, fire, listed, sunk
      {699, 0, false, true},
      {700, 0, true, false},
      {700, 1, false, true},
      {-1, 0, true, false},
  };
  for (const SweepCase& c : cases) {
    OriginalShip* ship = Beaten(1000, 0);
    ship->battleSlot = c.condition;
    ship->burningParts = c.fire;
    ship->shipGold = 40;
    InitializeOriginalVictoryView(nullptr);
    EXPECT_EQ(g_victoryShipCount, c.listed ? 1 : 0) << c.condition << " fire " << c.fire;
    EXPECT_EQ(g_visitSunkShipCount, c.sunk ? 1 : 0) << c.condition << " fire " << c.fire;
    EXPECT_EQ(g_visitCashTotal, 40) << "both give up their gold";
    if (c.listed) {
      EXPECT_EQ(ship->shipGold, 0u);
      ReleaseOriginalEntity(&ship->header);
    }
    ReleaseOriginalVictoryView(nullptr);
  }
}

TEST_F(VictoryView, SunkShipsGiveHalfTheirCrewAndTheirJewels) {
  OriginalShip* ship = Beaten(0, 500);
  ship->battleSlot = 10;
  ship->sailorCount = 5, ship->marineCount = 3, ship->gunnerCount = 1;
  ship->cargoAmounts[12] = 2.5f;
  InitializeOriginalVictoryView(nullptr);
  EXPECT_EQ(g_visitSailorsAvailable, 2);
  EXPECT_EQ(g_visitMarinesAvailable, 1);
  EXPECT_EQ(g_visitGunnersAvailable, 0);
  EXPECT_FLOAT_EQ(g_visitValuablesTotal, 2.5f);
  EXPECT_NE(ship->header.flags & kEntityReleased, 0u) << "the sunk ship is released";
}

TEST_F(VictoryView, ThePlayersShipsStayAndHandOverTheCrewTheyTookAboard) {
  OriginalShip* burning = CreateOriginalShip(4, kAllegiancePlayer);
  AttachOriginalShipToFleet(burning, flagship_);
  burning->burningParts = 3;
  OriginalShip* sinking = CreateOriginalShip(4, kAllegiancePlayer);
  AttachOriginalShipToFleet(sinking, flagship_);
  sinking->battleSlot = 5;
  flagship_->sailorsAshore = 7, flagship_->marinesAshore = 2, flagship_->gunnersAshore = 1;
  InitializeOriginalVictoryView(nullptr);
  EXPECT_EQ(burning->burningParts, 0u) << "the fire is put out";
  EXPECT_EQ(sinking->header.flags & kEntityReleased, 0u);
  EXPECT_EQ(burning->header.flags & kEntityReleased, 0u);
  EXPECT_EQ(g_visitSunkShipCount, 0);
  EXPECT_EQ(g_visitSailorsAvailable, 7);
  EXPECT_EQ(g_visitMarinesAvailable, 2);
  EXPECT_EQ(g_visitGunnersAvailable, 1);
  EXPECT_EQ(flagship_->sailorsAshore, 0u);
}

TEST_F(VictoryView, SixtyFiveStruckShipsListSixtyFourAndStripThemAll) {
  std::vector<OriginalShip*> ships;
  for (int i = 0; i < 65; ++i) {
    ships.push_back(Beaten(100 * i, 0));
    ships.back()->shipGold = 10;
  }
  InitializeOriginalVictoryView(nullptr);
  EXPECT_EQ(g_victoryShipCount, 64);
  EXPECT_EQ(g_visitSecuredShips[64], nullptr);
  EXPECT_EQ(g_visitCashTotal, 650);
  EXPECT_EQ(ships.back()->shipGold, 0u);
  EXPECT_EQ(g_victoryScreenActionCount, 64);
  EXPECT_EQ(g_victorySelectedShipIndex, 0);
}

struct MovieCase {
  uint32_t pesos;
  float jewels;
  const char* movie;  // null: none
};

TEST_F(VictoryView, RichLootQueuesTheTreasureMovie) {
  const MovieCase cases[] = {
      {3000, 0.0f, nullptr},
      {3001, 0.0f, "gfx/ad/cm/mtreas.smk"},
      {3001, 30.0f, "gfx/ad/cm/mtreas.smk"},
      {0, 25.0f, nullptr},
      {3000, 25.5f, "gfx/ad/cm/mtreab.smk"},
  };
  for (const MovieCase& c : cases) {
    ResetOriginalMovieRequests(1);
    OriginalShip* ship = Beaten(500, 500);
    ship->shipGold = c.pesos;
    ship->cargoAmounts[12] = c.jewels;
    InitializeOriginalVictoryView(nullptr);
    std::vector<std::string> expected;
    if (c.movie != nullptr) expected.emplace_back(c.movie);
    EXPECT_EQ(QueuedMovies(), expected) << c.pesos << " pesos, " << c.jewels << " jewels";
    ReleaseOriginalVictoryView(nullptr);
    ReleaseOriginalEntity(&ship->header);
  }
}

TEST_F(VictoryView, ThePreviewTurnsAtMostFourStepsTheShorterWay) {
  struct Turn {
    uint8_t expected, shown, target;
  };
  const Turn turns[] = {
      {12, 10, 12}, {14, 10, 20}, {6, 10, 210}, {254, 2, 254}, {10, 10, 10}, {0, 252, 0}, {3, 255, 7},
  };
  for (const Turn& t : turns)
    EXPECT_EQ(TurnOriginalVictoryPreviewHeading(t.shown, t.target), t.expected) << int{t.shown} << " to " << int{t.target};
}

TEST_F(VictoryView, TheUpdateShowsTheNumbersTheCounterAndTheSelectedShip) {
  Beaten(100, 0);
  OriginalShip* newest = Beaten(200, 0);  // the ship list holds the newest first
  InitializeOriginalVictoryView(nullptr);
  og_alias_g_playerScoreTotal = 12;
  og_alias_g_visitScore = 34;
  og_alias_g_playerCashOnHand = 5600;
  g_previewShipHeading = 0;
  g_shipPreviewRotation = 200;
  UpdateOriginalVictoryView(nullptr);
  EXPECT_STREQ(Caption(g_currentUiRoot, 1), "12");
  EXPECT_STREQ(Caption(g_currentUiRoot, 2), "34");
  EXPECT_STREQ(Caption(g_currentUiRoot, 3), "5600");
  EXPECT_STREQ(ShipCounter(), "1 / 2");
  EXPECT_EQ(g_previewShipHeading, 252);
  EXPECT_EQ(g_previewedShip, newest);
}

TEST_F(VictoryView, WithoutTheLayoutNoRootIsBuiltAndTheScreenGoesBackToSailing) {
  InitializeOriginalVictoryView(nullptr);
  OriginalUiRoot* stale = g_currentUiRoot;
  ASSERT_NE(stale, nullptr);
  DestroyAllOriginalControlRoots();
  g_currentUiRoot = g_visitSunkShipsRoot = g_leavingConfirmRoot = g_fleetFullRoot = stale;
  unlink("gfx/vs/vs.qxt");
  g_pendingViewCallback = nullptr;
  InitializeOriginalVictoryView(nullptr);
  for (OriginalUiRoot* root : {g_currentUiRoot, g_victorySeaPillageRoot, g_frontPortFleetRoot, g_messageWindowRoot,
                               g_visitDestroyRoot, g_visitOccupyRoot, g_visitTortureRoot, g_sailorShortageRoot,
                               g_officerShortageRoot, g_visitSunkShipsRoot, g_visitCashPopupRoot, g_visitBootyRoot,
                               g_leavingConfirmRoot, g_visitNoShipsRoot, g_fleetFullRoot})
    EXPECT_EQ(root, nullptr);
  g_updateViewCallback(nullptr);
  EXPECT_TRUE(OriginalViewIsPending(kViewSailing));
}

TEST_F(VictoryView, APanelLockKeepsThePointerOffTheSidebarAndTheOpenPanel) {
  InitializeOriginalVictoryView(nullptr);
  ASSERT_EQ(g_activePanelRoot, g_victorySeaPillageRoot);
  SuspendOriginalVictoryPanels();
  EXPECT_NE(g_currentUiRoot->flags & kRootInputBlocked, 0u);
  EXPECT_NE(g_activePanelRoot->flags & kRootInputBlocked, 0u);
  ResumeOriginalVictoryPanels();
  EXPECT_EQ(g_currentUiRoot->flags & kRootInputBlocked, 0u);
  EXPECT_EQ(g_activePanelRoot->flags & kRootInputBlocked, 0u);
}

TEST_F(VictoryView, APanelClosesOnItsOkAndTheSeaPillagePanelOnlyOnItsCloseBox) {
  g_townSurrendered = 1;
  InitializeOriginalVictoryView(nullptr);
  Press(g_currentUiRoot, 13);
  ASSERT_TRUE(IsOpen(g_visitDestroyRoot));
  Send(g_visitDestroyRoot, kUiEventReleased, 3);
  EXPECT_FALSE(IsOpen(g_visitDestroyRoot));
  ActivateOriginalControlRoot(g_victorySeaPillageRoot, kPlaceLayout);
  Send(g_victorySeaPillageRoot, kUiEventReleased, 3);
  EXPECT_TRUE(IsOpen(g_victorySeaPillageRoot)) << "its control 3 browses to the next ship";
  Send(g_victorySeaPillageRoot, kUiEventCloseBox, 0);
  EXPECT_FALSE(IsOpen(g_victorySeaPillageRoot));
}

TEST_F(VictoryView, LeavingMarksTheBeatenShipsLeftBehind) {
  OriginalShip* ship = Beaten(100, 0);
  InitializeOriginalVictoryView(nullptr);
  ReleaseOriginalVictoryView(nullptr);
  EXPECT_EQ(ship->encounterFlags & 0x100010u, 0x100010u);
  EXPECT_EQ(g_victorySprites, nullptr);
  EXPECT_EQ(g_currentUiRoot, nullptr);
}

}  // namespace
