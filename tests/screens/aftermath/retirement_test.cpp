// The retirement options and screens: the level by fame, the hall of fame
// preview (the running career entered in a copy only), resuming by the
// share or the loyalty rebuild or with the fleet kept, and retiring.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "endgame_fixture.h"
#include "frontend/image_vars.h"
#include "screens/port/front_port_view.h"

namespace {

using Retirement = EndgameTest;

TEST_F(Retirement, FameChoosesTheLevelWindowAndItsText) {
  const std::string level2 =
      "With a few regrets, you pocket your small chest of silver and turn your back on your shipmates.  With your "
      "modest savings you purchase a small tavern and regale drinkers with tales of your voyage.";
  struct Row {
    uint32_t fame;
    OriginalUiRoot** window;
    std::string text;
  } rows[] = {
      {9999, &g_retireLvl1Root,
       "You failed to make piracy pay.  Your wealth is soon exhausted and you live out your days as a beggar."},
      {10000, &g_retireLvl2Root, level2},
      {24999, &g_retireLvl2Root, level2},
      {25000, &g_retireLvl3Root,
       "Your nefarious career has succeeded beyond your wildest dreams.  With your huge pile of silver, you purchase "
       "a cliff-side villa and live out your days in drunken revelry."},
      {39999, &g_retireLvl3Root, ""},
      {40000, &g_retireLvl4Root,
       "Your career has been a legendary success.  You and your crew sail for Africa, where you use your wealth to "
       "build villas and palaces full of wine, spice, fine food and servants to wait on your every whim."},
  };
  for (const Row& row : rows) {
    og_alias_g_playerScoreTotal = row.fame;
    Enter(kEndgameAfterTrial);
    Press(g_retireOptionsRoot, kRetireRetireControl);
    EXPECT_TRUE(IsOpen(*row.window)) << row.fame;
    EXPECT_FALSE(IsOpen(g_retireOptionsRoot));
    EXPECT_EQ(g_endgameOutcomeState, kCareerEndRetired);
    if (!row.text.empty()) {
      EXPECT_EQ(Message(*row.window), row.text) << row.fame;
      Press(*row.window, 1);
      EXPECT_EQ(Message(*row.window), row.text) << "only activation writes a level's text";
    }
    EXPECT_EQ(g_pendingViewCallback, nullptr);
    Press(*row.window, kEndgameButtonControl);
    EXPECT_EQ(g_pendingViewCallback, UpdateEndGameTransition);
    EXPECT_EQ(g_presentationFlags & kPresentationCampaignActive, 0u);
    g_pendingViewCallback = nullptr;
    g_endgameOutcomeState = kCareerStateRunning;
    DestroyAllOriginalControlRoots();
    ReleaseSpriteBundleHandle(&g_endgameSprites);
  }
}

TEST_F(Retirement, ThePreviewPlacesTheRunningCareerAndLeavesTheHallOfFameAlone) {
  g_sharedLabelStrings[kCareerEndRetired] = "Retired";
  Flagship();
  strcpy(og_alias_g_currentPlayerName, "Anne");
  og_alias_g_startupDefaults.startYear = 1650;
  og_alias_g_playerScoreTotal = 30000;  // between the default rows of 40170 and 25371
  og_alias_g_visitScore = 77;
  HallOfFameRow before[kHallOfFameRowCount];
  memcpy(before, g_hallOfFameRows, sizeof before);
  Enter(kEndgameAfterTrial);
  OriginalUiRoot* root = g_retireOptionsRoot;
  EXPECT_STREQ(Caption(root, kRetireQuestionControl), "Do you wish to resume your career?");
  EXPECT_STREQ(Caption(root, 120), "Dadedar Hall Of Fame");
  EXPECT_STREQ(Caption(root, 214), "Infamy");
  const char* row2[] = {"Anne", "1650 - ????", "Gull", "30000", "77", ""};
  for (int32_t k = 0; k < 6; ++k) EXPECT_STREQ(Caption(root, 30 + k), row2[k]) << k;
  EXPECT_STREQ(Caption(root, 25), "Retired") << "row 1 keeps its label";
  EXPECT_STREQ(Caption(root, 40), g_hallOfFameRows[2].name) << "the rows below move down";
  EXPECT_EQ(memcmp(before, g_hallOfFameRows, sizeof before), 0);
  struct stat info;
  EXPECT_NE(stat("SavedGames/HallOfFame.dat", &info), 0) << "no file written";
}

TEST_F(Retirement, ResumingRebuildsTheFleetByShareOrLoyaltyOrKeepsItAfterSomeTrials) {
  struct Row {
    uint8_t code;
    int32_t trialReason;
    uint32_t gold;  // of the flagship after: the share, 500 or the old one's
  } rows[] = {{9, 0, 1234},  {108, 0, 1234}, {kEndgameNoShips, 0, 500}, {kEndgameAfterTrial, 2, 500},
              {kEndgameAfterTrial, 1, 77}, {kEndgameAfterTrial, 3, 77}, {kEndgameAfterTrial, 4, 77}};
  for (const Row& row : rows) {
    TownWorld::Reset();
    Flagship()->shipGold = 77;
    g_plunderShareValue = 1234;
    g_trialArrivalReason = row.trialReason;
    g_pendingViewCallback = nullptr;
    Enter(row.code);
    Press(g_retireOptionsRoot, kRetireResumeControl);
    OriginalShip* flagship = OriginalPrimaryShip();
    ASSERT_NE(flagship, nullptr);
    EXPECT_EQ(flagship->shipGold, row.gold) << int{row.code} << " reason " << row.trialReason;
    EXPECT_EQ(g_trialArrivalReason, kTrialNone);
    EXPECT_EQ(g_endgameOutcomeCode, kEndgameNone);
    EXPECT_EQ(g_pendingViewCallback, InitializeFrontPortView);
    EXPECT_FALSE(IsOpen(g_retireOptionsRoot));
    EXPECT_EQ(g_endgameOutcomeState, kCareerStateRunning);
    DestroyAllOriginalControlRoots();
    ReleaseSpriteBundleHandle(&g_endgameSprites);
  }
}

}  // namespace
