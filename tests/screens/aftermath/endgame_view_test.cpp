// The end-game view: the window each outcome code opens, the messages and
// where their buttons lead (the start-up menu, the trial, the rescue by
// roll or by distance, the retirement options), and going on without the
// layout, a window or its button, or for the codes that have no window.
#include <gtest/gtest.h>

#include <algorithm>

#include "endgame_fixture.h"
#include "runtime/random.h"
#include "screens/port/front_port_view.h"

namespace {

constexpr uint32_t kFar = 10 * kEndgameRescueRange;

// A seed whose first roll lands in [low, high].
uint32_t SeedRolling(uint32_t low, uint32_t high) {
  for (uint32_t seed = 1;; ++seed) {
    OriginalSrand(seed);
    uint32_t roll = static_cast<uint32_t>(OriginalRand()) % 10;
    if (roll >= low && roll <= high) {
      OriginalSrand(seed);
      return seed;
    }
  }
}

using EndgameView = EndgameTest;

TEST_F(EndgameView, EachOutcomeCodeOpensItsWindow) {
  struct Row {
    uint8_t code;
    uint32_t fame;
    OriginalUiRoot** window;
  } rows[] = {{0, 0, &g_deadFleetTextRoot},     {1, 0, &g_capturedTextRoot},     {2, 0, &g_lastShipRoot},
              {3, 0, &g_noShipsEndingRoot},     {4, 0, &g_endgameVotedOutRoot},  {5, 9999, &g_retireLvl1Root},
              {5, 10000, &g_retireLvl2Root},    {5, 25000, &g_retireLvl3Root},   {5, 40000, &g_retireLvl4Root},
              {8, 0, &g_retireOptionsRoot},     {9, 0, &g_retireOptionsRoot},    {108, 0, &g_retireOptionsRoot},
              {109, 0, &g_retireOptionsRoot},   {254, 0, &g_retireOptionsRoot},  {255, 0, &g_retireOptionsRoot}};
  for (const Row& row : rows) {
    og_alias_g_playerScoreTotal = row.fame;
    Enter(row.code);
    int open = 0;
    for (OriginalUiRoot** slot : {&g_deadFleetTextRoot, &g_capturedTextRoot, &g_lastShipRoot, &g_noShipsEndingRoot,
                                  &g_endgameNoRescueRoot, &g_endgameRescueRoot, &g_endgameVotedOutRoot,
                                  &g_retireLvl1Root, &g_retireLvl2Root, &g_retireLvl3Root, &g_retireLvl4Root,
                                  &g_retireOptionsRoot})
      open += IsOpen(*slot);
    EXPECT_TRUE(IsOpen(*row.window)) << int{row.code} << " " << row.fame;
    EXPECT_EQ(open, 1) << int{row.code};
    EXPECT_EQ(g_activeViewId, kViewEndgame);
    EXPECT_EQ(g_targetFrameRate, kEndgameFrameRate);
    EXPECT_EQ(g_presentationFlags & (kPresentationNoSave | kPresentationNoAdviserMovies),
              kPresentationNoSave | kPresentationNoAdviserMovies);
    EXPECT_EQ(g_updateViewCallback, NoOpCallback) << int{row.code};
    EXPECT_NE(context_.fontTable, nullptr) << "the view's fonts";
    DestroyAllOriginalControlRoots();
    ReleaseSpriteBundleHandle(&g_endgameSprites);
  }
}

TEST_F(EndgameView, MessagesAreWrittenOnActivationAndEveryOtherEventEmptiesThem) {
  struct Row {
    uint8_t code;
    OriginalUiRoot** window;
    const char* message;
  } rows[] = {
      {0, &g_deadFleetTextRoot, "Your fleet has been destroyed.  Your career ends in Davey Jones' Locker."},
      {1, &g_capturedTextRoot,
       "You are captured, clapped in irons and thrown in the brig.  After some time you arrive in a port."},
      {2, &g_lastShipRoot, "All your men are dead.  You are the sole survivor of the band, drifting alone at sea."},
      {3, &g_noShipsEndingRoot,
       "All your ships have been destroyed.  You are the sole survivor, left clinging to the driftwood."},
      {4, &g_endgameVotedOutRoot,
       "According to the rules of the pirate charter, the Brotherhood are entitled to take a vote to remove a failed "
       "captain from his post.  The crew are no longer prepared to serve under you.  You are broken down to a mere "
       "gunner, and the crew choose a better man to lead them to glory."},
  };
  for (const Row& row : rows) {
    Enter(row.code);
    EXPECT_EQ(Message(*row.window), row.message) << int{row.code};
    Press(*row.window, 1);
    EXPECT_EQ(Message(*row.window), "") << "a press elsewhere than the button empties the message";
    EXPECT_TRUE(IsOpen(*row.window));
    EXPECT_EQ(g_pendingViewCallback, nullptr);
    DestroyAllOriginalControlRoots();
    ReleaseSpriteBundleHandle(&g_endgameSprites);
  }
}

TEST_F(EndgameView, FatalOutcomesGoToTheStartupMenuAndCaptureToTheTrial) {
  struct Row {
    uint8_t code;
    OriginalUiRoot** window;
    OriginalViewCallback* next;
    bool campaignStays;
    int32_t trialReason;
  } rows[] = {{0, &g_deadFleetTextRoot, UpdateEndGameTransition, false, 0},
              {4, &g_endgameVotedOutRoot, UpdateEndGameTransition, false, 0},
              {1, &g_capturedTextRoot, InitializeOriginalTrialView, true, kTrialCaptured}};
  for (const Row& row : rows) {
    g_presentationFlags = kPresentationQuitting | kPresentationCampaignActive;
    g_pendingViewCallback = nullptr;
    g_trialArrivalReason = 0;
    Enter(row.code);
    Press(*row.window, kEndgameButtonControl);
    EXPECT_FALSE(IsOpen(*row.window));
    EXPECT_EQ(g_pendingViewCallback, row.next) << int{row.code};
    EXPECT_EQ((g_presentationFlags & kPresentationCampaignActive) != 0, row.campaignStays) << int{row.code};
    EXPECT_NE(g_presentationFlags & kPresentationFadedOut, 0u);
    EXPECT_EQ(g_trialArrivalReason, row.trialReason);
    DestroyAllOriginalControlRoots();
    ReleaseSpriteBundleHandle(&g_endgameSprites);
  }
}

TEST_F(EndgameView, LosingEveryShipFarFromTownsIsRescuedOnlyByARollOfSixToNine) {
  Populate(7, 0, 0);
  Flagship(kFar, kFar);
  struct Row {
    uint8_t code;
    OriginalUiRoot** window;
    uint32_t low, high;
    OriginalUiRoot** outcome;
  } rows[] = {{kEndgameNoShips, &g_noShipsEndingRoot, 6, 6, &g_endgameRescueRoot},
              {kEndgameNoShips, &g_noShipsEndingRoot, 5, 5, &g_endgameNoRescueRoot},
              {kEndgameNoCrew, &g_lastShipRoot, 9, 9, &g_endgameRescueRoot},
              {kEndgameNoCrew, &g_lastShipRoot, 0, 0, &g_endgameNoRescueRoot}};
  for (const Row& row : rows) {
    Enter(row.code);
    SeedRolling(row.low, row.high);
    Press(*row.window, kEndgameButtonControl);
    EXPECT_TRUE(IsOpen(*row.outcome)) << int{row.code} << " roll " << row.low << "-" << row.high;
    EXPECT_FALSE(IsOpen(*row.window));
    DestroyAllOriginalControlRoots();
    ReleaseSpriteBundleHandle(&g_endgameSprites);
  }
}

TEST_F(EndgameView, APopulatedTownNearbyAlwaysRescuesAndTheRescueLeadsToTheRetirementOptions) {
  Populate(7, 0, 0);
  g_townRecords[3].worldX = 100, g_townRecords[3].worldY = 100;  // nearer, but nobody lives there
  Flagship(kEndgameRescueRange - 1, 0);
  Enter(kEndgameNoShips);
  SeedRolling(0, 5);
  Press(g_noShipsEndingRoot, kEndgameButtonControl);
  ASSERT_TRUE(IsOpen(g_endgameRescueRoot));
  EXPECT_EQ(Message(g_endgameRescueRoot),
            "A ship appears, picks you up, nurses you back to health and puts you down at the nearest port.");
  Press(g_endgameRescueRoot, kEndgameButtonControl);
  EXPECT_TRUE(IsOpen(g_retireOptionsRoot));
  EXPECT_EQ(g_endgameOutcomeCode, kEndgameNoShips) << "kept, so a resumed career keeps crew by loyalty";
}

TEST_F(EndgameView, WithoutAnyPopulatedTownTheRollDecides) {
  Flagship(0, 0);
  Enter(kEndgameNoShips);
  SeedRolling(0, 5);
  Press(g_noShipsEndingRoot, kEndgameButtonControl);
  EXPECT_TRUE(IsOpen(g_endgameNoRescueRoot));
  EXPECT_EQ(Message(g_endgameNoRescueRoot),
            "You cling to the wreckage for many days and nights, praying for a ship to appear on the horizon.  But "
            "no ships appear...");
  Press(g_endgameNoRescueRoot, kEndgameButtonControl);
  EXPECT_EQ(g_pendingViewCallback, UpdateEndGameTransition);
}

// Without the layout or the outcome's window, and for the codes 6 and 7,
// the first update goes on as the outcome's button would.
TEST_F(EndgameView, WithoutAWindowTheFirstUpdateGoesOn) {
  struct Row {
    const char* missing;  // a window the layout lacks; null: no layout at all
    uint8_t code;
    OriginalViewCallback* next;
  } rows[] = {{nullptr, 0, UpdateEndGameTransition},       {nullptr, 1, InitializeOriginalTrialView},
              {nullptr, 4, UpdateEndGameTransition},       {nullptr, 5, UpdateEndGameTransition},
              {nullptr, 9, InitializeFrontPortView},       {"", 6, UpdateEndGameTransition},
              {"", 7, UpdateEndGameTransition},            {"DeadBackground", 0, UpdateEndGameTransition},
              {"RetireLvl1Background", 5, UpdateEndGameTransition}};
  for (const Row& row : rows) {
    if (row.missing != nullptr)
      PutLayout({row.missing});
    else
      unlink("gfx/eg/eg.qxt");
    g_pendingViewCallback = nullptr;
    Enter(row.code);
    EXPECT_EQ(g_pendingViewCallback, nullptr) << "nothing is requested while the initializer runs";
    g_updateViewCallback(nullptr);
    EXPECT_EQ(g_pendingViewCallback, row.next) << int{row.code};
    EXPECT_EQ(g_updateViewCallback, NoOpCallback) << "once";
    DestroyAllOriginalControlRoots();
    ReleaseSpriteBundleHandle(&g_endgameSprites);
  }
}

// A window built without its way on would hold the player as surely as a
// missing one: it goes on as its button would, now or later in the chain.
TEST_F(EndgameView, AWindowWithoutItsButtonGoesOnAsTheButtonWould) {
  auto putWithout = [](const char* window, std::vector<int32_t> ids) {
    QxtLayout layout = DemoEndgameLayout();
    for (const QxtWindow& w : layout.windows) {
      if (w.name != window) continue;
      for (uint32_t i = w.firstControl; i < w.firstControl + w.controlCount; ++i)
        if (std::find(ids.begin(), ids.end(), layout.pool[i].id) != ids.end()) layout.pool[i].id = 99;
    }
    Put("gfx/eg/eg.qxt", WriteQxtLayout(layout));
  };
  putWithout("VotedOutBackground", {kEndgameButtonControl});
  Enter(kEndgameVotedOut);
  EXPECT_FALSE(IsOpen(g_endgameVotedOutRoot));
  g_updateViewCallback(nullptr);
  EXPECT_EQ(g_pendingViewCallback, UpdateEndGameTransition);
  DestroyAllOriginalControlRoots();
  ReleaseSpriteBundleHandle(&g_endgameSprites);

  putWithout("RetireOptionWindow", {kRetireResumeControl, kRetireRetireControl});
  g_pendingViewCallback = nullptr;
  Flagship(kFar, kFar);
  Enter(kEndgameNoCrew);
  SeedRolling(6, 9);
  Press(g_lastShipRoot, kEndgameButtonControl);
  Press(g_endgameRescueRoot, kEndgameButtonControl);
  EXPECT_FALSE(IsOpen(g_retireOptionsRoot));
  EXPECT_EQ(g_pendingViewCallback, InitializeFrontPortView) << "the career resumes";
}

TEST_F(EndgameView, ALayoutWithoutTheRescueWindowsGoesOnAsTheirButtonsWould) {
  PutLayout({"RescueBackground", "NoRescueBackground"});
  Flagship(kFar, kFar);
  Enter(kEndgameNoCrew);
  SeedRolling(0, 5);
  Press(g_lastShipRoot, kEndgameButtonControl);
  EXPECT_EQ(g_pendingViewCallback, UpdateEndGameTransition) << "no rescue: the career is over";
  g_pendingViewCallback = nullptr;
  Enter(kEndgameNoCrew);
  SeedRolling(6, 9);
  Press(g_lastShipRoot, kEndgameButtonControl);
  EXPECT_TRUE(IsOpen(g_retireOptionsRoot)) << "rescued: the retirement options";
}

}  // namespace
