// The trial view: the arrival and the letter walk, detention and its end,
// the verdict's chances and outcomes, and the bribe window.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <string>

#include "fixtures/startup_menu_files.h"
#include "fixtures/trial_files.h"
#include "frontend/image_vars.h"
#include "frontend/startup_menu.h"
#include "gfx/control.h"
#include "gfx/control_destroy.h"
#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/sprite_bundle.h"
#include "gfx/ui_root_window.h"
#include "os/critical_section.h"
#include "runtime/arena.h"
#include "runtime/random.h"
#include "screens/aftermath/aftermath_registered.h"
#include "screens/aftermath/endgame_view.h"
#include "screens/aftermath/image_vars.h"
#include "screens/port/front_port_view.h"
#include "shell/image_vars.h"
#include "shell/shell_fixture.h"
#include "world/buried_treasure.h"
#include "world/image_vars.h"
#include "world/letters_of_marque.h"
#include "world/town_records.h"
#include "world/world_fixture.h"

namespace {

constexpr uint32_t kTown = 3;
constexpr int16_t kYear = 1650;

class Trial : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    TownWorld::Reset();
    RegisterScreensForTest();
    InitializeCriticalSection(OriginalUiCriticalSection());
    saved_context_ = g_uiRenderContext;
    memset(&context_, 0, sizeof context_);
    context_.width = 800, context_.height = 600;
    g_uiRenderContext = &context_;
    ASSERT_EQ(mkdir("gfx", 0755) == 0 && mkdir("gfx/ts", 0755) == 0, true);
    Put("gfx/ts/ts.qxt", WriteQxtLayout(DemoTrialLayout()));
    Put("gfx/ts/ts.spb", WriteSpriteBundle(DemoTrialSprites()));
    Put("gfx/ts/fonts.spb", WriteSpriteBundle(DemoStartupFonts()));
    Put("gfx/ts/fonts.fst", DemoStartupFontTable());
    g_presentationFlags = kPresentationQuitting | kPresentationCampaignActive;
    g_currentDate = {kYear, 5, 0};
    og_pack_g_gameClockDay = {10, 8, 0, 0};
    og_alias_g_currentTownIndex = kTown;
    Governor() = OriginalGovernorYearRecord{};
    Governor().nation = 2;
    g_trialArrivalReason = 4;
    og_alias_g_visitScore = 0;
    og_alias_g_playerScoreTotal = 0;
    og_alias_g_pardonedNationMask = 0;
    og_alias_g_fleetTreasureValue = 0;
    g_trialBribeAmount = 0;
    g_townRecords[kTown].governorStanding = 3;
    InitializeOriginalTrialView(nullptr);
    g_pendingViewCallback = nullptr;
  }
  void TearDown() override {
    while (og_alias_g_letterHistoryCount != 0) {
      auto* letter = EntityFromLink<OriginalGovernorLetterRecord>(og_alias_g_letterHistoryListHead);
      RemoveOriginalRecordFromGlobalList(letter);
      OriginalFree(letter);
    }
    while (og_alias_g_buriedTreasureCount != 0)
      OriginalFree(RemoveOriginalBuriedTreasureRecord(
          EntityFromLink<OriginalBuriedTreasureRecord>(og_alias_g_buriedTreasureHead)));
    DestroyAllOriginalControlRoots();
    ReleaseSpriteBundleHandle(&g_trialSpriteBundle);
    if (context_.fontTable != nullptr) ReleaseFontTable(context_.fontTable);
    ReleaseSpriteBundleHandle(&context_.fontSprites);
    g_uiRenderContext = saved_context_;
    g_topmostUiRoot = nullptr;
    g_uiCurrentNode = nullptr;
    g_pendingViewCallback = nullptr;
    g_endgameOutcomeCode = 0;
    g_trialArrivalReason = 0;
    TownWorld::Reset();
    ForgetScreensForTest();
    ShellTest::TearDown();
  }
  static OriginalGovernorYearRecord& Governor() {
    return g_governorRecords[OriginalTownYearSlot(kTown, g_currentDate.year)];
  }
  static void AddLetter(uint8_t issuing, uint8_t named) {
    auto* letter = static_cast<OriginalGovernorLetterRecord*>(OriginalMalloc(sizeof(OriginalGovernorLetterRecord)));
    *letter = OriginalGovernorLetterRecord{};
    letter->values[kLetterIssuingNation] = issuing;
    letter->values[kLetterEnemyNation] = named;
    InsertOriginalRecordIntoGlobalList(letter);
  }
  static void AddMap(int32_t site, int32_t pesos, int32_t jewels) {
    auto* map = static_cast<OriginalBuriedTreasureRecord*>(OriginalMalloc(sizeof(OriginalBuriedTreasureRecord)));
    *map = OriginalBuriedTreasureRecord{};
    map->site = site, map->gold = pesos, map->jewels = jewels;
    InsertOriginalBuriedTreasureRecord(map);
  }
  static void Send(OriginalUiRoot* root, uint32_t code, int32_t id) {
    ASSERT_NE(root, nullptr);
    OriginalControlEvent event{};
    event.code = code;
    event.root = root;
    event.control = id == 0 ? nullptr : FindOriginalRootControl(root, id);
    ASSERT_TRUE(id == 0 || event.control != nullptr) << id;
    root->handler(&event);
  }
  static void Press(OriginalUiRoot* root, int32_t id) { Send(root, kUiEventPressed, id); }
  static bool IsOpen(const OriginalUiRoot* root) { return root != nullptr && (root->flags & kRootOpen) != 0; }
  static std::string Speech(OriginalUiRoot* root) {
    OriginalControlNode* text = FindOriginalRootControl(root, kTrialSpeechText);
    if (text == nullptr || (text->flags & kControlTextBuffer) == 0 || text->value == 0) return "(none)";
    return reinterpret_cast<const char*>(static_cast<uintptr_t>(text->value));
  }
  static std::string Caption(OriginalUiRoot* root, int32_t id) {
    OriginalControlNode* c = FindOriginalRootControl(root, id);
    return c != nullptr ? c->caption : "(none)";
  }
  // The speeches from the arrival to the bribe window, seeded.
  static void ToBribe(uint32_t seed) {
    OriginalSrand(seed);
    Press(g_trialArrivalRoot, kTrialSpeechGoOn);
    Press(g_trialImprisonmentRoot, kTrialSpeechGoOn);
  }
  DirectDrawContext context_;
  DirectDrawContext* saved_context_ = nullptr;
};

TEST_F(Trial, EntersWithTheBackgroundAndTheArrivalSpeechByReason) {
  EXPECT_EQ(g_activeViewId, kViewTrial);
  EXPECT_EQ(g_activeSimState, kSimStopped);
  EXPECT_NE(g_presentationFlags & kPresentationNoSave, 0u);
  EXPECT_TRUE(IsOpen(g_currentUiRoot));
  EXPECT_EQ(g_viewportNode, FindOriginalRootControl(g_currentUiRoot, kTrialViewportControl));
  EXPECT_TRUE(IsOpen(g_trialArrivalRoot));
  const std::string kClose =
      "You are placed under close arrest.  Your possessions are confiscated, your men scatter and you are taken to "
      "prison to await trial.";
  struct Row {
    int32_t reason;
    std::string begins;
  } rows[] = {{1, "The governor's guards seize you and drag you away.  " + kClose},
              {2, "You are dragged onto land, without your crew or your hoard."},
              {3, "You arrive at the prize court to hand over a share of your booty."},
              {4, kClose},
              {7, kClose}};  // any other reason keeps the last speech
  for (const Row& row : rows) {
    g_trialArrivalReason = row.reason;
    Send(g_trialArrivalRoot, kUiEventActivated, 0);
    EXPECT_EQ(Speech(g_trialArrivalRoot).rfind(row.begins, 0), 0u) << row.reason;
  }
  g_trialArrivalReason = 3;
  Send(g_trialArrivalRoot, kUiEventActivated, 0);
  EXPECT_NE(Speech(g_trialArrivalRoot).find("high seas.  Your fleet and cargo are seized"), std::string::npos);
}

TEST_F(Trial, ALetterNamingTheGovernorsNationMakesAPrisonerOfWar) {
  struct Row {
    std::vector<std::pair<uint8_t, uint8_t>> letters;  // issuing, named
    bool marque;
  } rows[] = {{{}, false},
              {{{2, 5}}, false},  // issued by the nation, naming another
              {{{0, 2}}, true},
              {{{1, 4}, {3, 6}, {7, 2}}, true},
              {{{1, 4}, {3, 6}}, false}};
  for (const Row& row : rows) {
    for (auto [issuing, named] : row.letters) AddLetter(issuing, named);
    ActivateOriginalControlRoot(g_trialArrivalRoot, kPlaceLayout);
    Press(g_trialArrivalRoot, kTrialSpeechGoOn);
    EXPECT_FALSE(IsOpen(g_trialArrivalRoot));
    EXPECT_EQ(IsOpen(g_trialLetterOfMarqueRoot), row.marque) << row.letters.size();
    EXPECT_EQ(IsOpen(g_trialImprisonmentRoot), !row.marque) << row.letters.size();
    EXPECT_EQ(g_activeSimState, kSimWorld);
    CloseOriginalControlRoot(g_trialLetterOfMarqueRoot);
    CloseOriginalControlRoot(g_trialImprisonmentRoot);
    TearDown();
    SetUp();
  }
}

TEST_F(Trial, TheLetterOfMarqueReleasesIntoTheFrontPort) {
  AddLetter(0, 2);
  g_currentDate.month = 11;
  Press(g_trialArrivalRoot, kTrialSpeechGoOn);
  uint32_t months = (g_trialReleaseDate.year - kYear) * 12 + g_trialReleaseDate.month - 11;
  EXPECT_GE(months, 4u);
  EXPECT_LE(months, 11u);
  Press(g_trialLetterOfMarqueRoot, kTrialSpeechGoOn);
  EXPECT_EQ(g_trialArrivalReason, 0);
  EXPECT_EQ(g_endgameOutcomeCode, kTrialRetirementOutcome);
  EXPECT_EQ(g_pendingViewCallback, InitializeFrontPortView);
}

TEST_F(Trial, PrisonTextsByFameAndTheReleaseAcrossTheYear) {
  const std::string kFamous = "Night and day merge into one.";
  g_currentDate.month = 11;
  bool famous = false, ordinary = false;
  for (uint32_t fame : {10000u, 10001u}) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      og_alias_g_playerScoreTotal = fame;
      g_currentDate = {kYear, 11, 0};
      OriginalSrand(seed);
      ActivateOriginalControlRoot(g_trialImprisonmentRoot, kPlaceLayout);
      bool isFamous = Speech(g_trialImprisonmentRoot).rfind(kFamous, 0) == 0;
      EXPECT_FALSE(fame == 10000 && isFamous) << seed;
      famous |= isFamous;
      ordinary |= !isFamous;
      // One month from December is January, two February, of the next year.
      EXPECT_EQ(g_trialReleaseDate.year, kYear + 1) << seed;
      EXPECT_LE(g_trialReleaseDate.month, 1) << seed;
      EXPECT_EQ(g_trialDateCurrent.month, 11);
      EXPECT_EQ(og_pack_g_trialMirrorYear.month, g_trialReleaseDate.month);
    }
  }
  EXPECT_TRUE(famous && ordinary);
}

TEST_F(Trial, TheWorldStopsOnceTheClockReachesTheRelease) {
  OriginalSrand(1);
  ActivateOriginalControlRoot(g_trialImprisonmentRoot, kPlaceLayout);
  ASSERT_EQ(g_activeSimState, kSimWorld);
  // The tick moves the mirror with the clock; the release stays put.
  og_pack_g_trialMirrorYear.month = static_cast<uint8_t>(og_pack_g_trialMirrorYear.month + 1);
  g_currentDate = g_trialReleaseDate;
  og_pack_g_gameClockDay = g_trialReleaseTime;
  og_pack_g_gameClockDay.second = 0;
  --og_pack_g_gameClockDay.hour;
  UpdateOriginalTrialView(nullptr);
  EXPECT_EQ(g_activeSimState, kSimWorld);
  og_pack_g_gameClockDay = g_trialReleaseTime;
  UpdateOriginalTrialView(nullptr);
  EXPECT_EQ(g_activeSimState, kSimStopped);
}

TEST_F(Trial, InfamyTiers) {
  struct Row {
    int32_t infamy;
    uint32_t tier;
  } rows[] = {{-70000, 0}, {0, 0}, {9999, 0}, {10000, 1}, {29999, 4}, {30000, 5}, {900000, 5}};
  for (const Row& row : rows) EXPECT_EQ(OriginalTrialInfamyTier(row.infamy), row.tier) << row.infamy;
}

TEST_F(Trial, VerdictsByStandingBribeAndPardon) {
  struct Row {
    int8_t standing;
    int32_t bribe;
    OriginalUiRoot** expected;
  } rows[] = {{0, 0, &g_trialGuiltyVerdictRoot}, {-4, 0, &g_trialGuiltyVerdictRoot}, {0, 99500, &g_trialAcquittalRoot}};
  og_alias_g_visitScore = 40000;
  for (const Row& row : rows)
    for (uint32_t seed = 1; seed <= 30; ++seed) {
      g_townRecords[kTown].governorStanding = row.standing;
      g_trialBribeAmount = row.bribe;
      OriginalSrand(seed);
      ActivateOriginalControlRoot(g_trialDecisionRoot, kPlaceLayout);
      Press(g_trialDecisionRoot, kTrialSpeechGoOn);
      EXPECT_TRUE(IsOpen(*row.expected)) << int{row.standing} << " " << row.bribe << " " << seed;
      EXPECT_FALSE(IsOpen(g_trialDecisionRoot));
      CloseOriginalControlRoot(*row.expected);
    }
  // A pardon of the governor's nation is used once; the next guilty verdict
  // reads the sentence. Nations beyond 7 have no bit.
  g_trialBribeAmount = 0;
  g_townRecords[kTown].governorStanding = 0;
  og_alias_g_pardonedNationMask = 0xFF;
  Governor().nation = 9;
  ActivateOriginalControlRoot(g_trialDecisionRoot, kPlaceLayout);
  Press(g_trialDecisionRoot, kTrialSpeechGoOn);
  EXPECT_TRUE(IsOpen(g_trialGuiltyVerdictRoot));
  EXPECT_EQ(og_alias_g_pardonedNationMask, 0xFF);
  CloseOriginalControlRoot(g_trialGuiltyVerdictRoot);
  Governor().nation = 2;
  for (OriginalUiRoot** expected : {&g_trialSentenceRoot, &g_trialGuiltyVerdictRoot}) {
    ActivateOriginalControlRoot(g_trialDecisionRoot, kPlaceLayout);
    Press(g_trialDecisionRoot, kTrialSpeechGoOn);
    EXPECT_TRUE(IsOpen(*expected));
    EXPECT_EQ(og_alias_g_pardonedNationMask, 0xFB);
    CloseOriginalControlRoot(*expected);
  }
}

TEST_F(Trial, PardonTextsByNationAndYear) {
  const std::string kProtector = "Although you have committed great sins";
  const std::string kMonarch = "Although you have been a traitor, a robber and pirate";
  struct Row {
    uint8_t nation;
    int16_t year;
    const std::string& text;
  } rows[] = {{0, 1648, kMonarch}, {0, 1649, kProtector}, {0, 1660, kProtector},
              {0, 1661, kMonarch}, {1, 1655, kMonarch}};
  for (const Row& row : rows) {
    g_currentDate.year = row.year;
    Governor().nation = row.nation;
    ActivateOriginalControlRoot(g_trialSentenceRoot, kPlaceLayout);
    EXPECT_EQ(Speech(g_trialSentenceRoot).rfind(row.text, 0), 0u) << int{row.nation} << " " << row.year;
  }
  Press(g_trialSentenceRoot, kTrialSpeechGoOn);
  EXPECT_EQ(g_endgameOutcomeCode, kTrialRetirementOutcome);
  EXPECT_EQ(g_pendingViewCallback, InitializeOriginalEndgameView);
}

TEST_F(Trial, ClemencyByAttitudeAndKind) {
  struct Row {
    int8_t attitude;
    uint8_t kind;
    int32_t chance;
  } rows[] = {{5, 0, 5}, {5, 3, 5}, {5, 8, 5}, {-20, 8, 5}, {15, 8, 105}, {20, 3, 55},
              {20, 0, 105}, {12, 5, 35}, {20, 9, 5}, {20, 200, 5}};
  for (const Row& row : rows) {
    Governor().attitude = static_cast<uint8_t>(row.attitude);
    Governor().topicKind = row.kind;
    ActivateOriginalControlRoot(g_trialGuiltyVerdictRoot, kPlaceLayout);
    Press(g_trialGuiltyVerdictRoot, kTrialSpeechGoOn);
    EXPECT_EQ(g_trialInterventionChance, row.chance) << int{row.attitude} << " " << int{row.kind};
    EXPECT_NE(IsOpen(g_trialInterventionRoot), IsOpen(g_trialHangingRoot));
    CloseOriginalControlRoot(g_trialInterventionRoot);
    CloseOriginalControlRoot(g_trialHangingRoot);
  }
  // Always reprieved: released into the front port.
  Governor().attitude = 20, Governor().topicKind = 0;
  ActivateOriginalControlRoot(g_trialGuiltyVerdictRoot, kPlaceLayout);
  Press(g_trialGuiltyVerdictRoot, kTrialSpeechGoOn);
  Press(g_trialInterventionRoot, kTrialSpeechGoOn);
  EXPECT_EQ(g_pendingViewCallback, InitializeFrontPortView);
}

TEST_F(Trial, VerdictAndAcquittalTextsByReasonAndTheHanging) {
  struct Row {
    int32_t reason;
    const char* guilty;
    const char* acquittal;
  } rows[] = {{1, "You have been found guilty of attempting", "It is a grave misfortune"},
              {2, "You have been found guilty of common piracy", "I believe that this gallant seaman"},
              {3, "You, sir, are a disgrace", "This most noble Privateer"},
              {4, "You have been found guilty of being a traitor", "I believe that this gallant seaman"}};
  for (const Row& row : rows) {
    g_trialArrivalReason = row.reason;
    ActivateOriginalControlRoot(g_trialGuiltyVerdictRoot, kPlaceLayout);
    ActivateOriginalControlRoot(g_trialAcquittalRoot, kPlaceLayout);
    std::string guilty = Speech(g_trialGuiltyVerdictRoot);
    EXPECT_EQ(guilty.rfind(row.guilty, 0), 0u) << row.reason;
    EXPECT_EQ(guilty.find("  You are adjudged") != std::string::npos, row.reason == 2 || row.reason == 4);
    EXPECT_EQ(Speech(g_trialAcquittalRoot).rfind(row.acquittal, 0), 0u) << row.reason;
  }
  g_trialArrivalReason = 0;
  ActivateOriginalControlRoot(g_trialAcquittalRoot, kPlaceLayout);
  EXPECT_EQ(Speech(g_trialAcquittalRoot).rfind("I believe", 0), 0u) << "kept from before";
  ActivateOriginalControlRoot(g_trialHangingRoot, kPlaceLayout);
  Press(g_trialHangingRoot, kTrialSpeechGoOn);
  EXPECT_EQ(g_pendingViewCallback, UpdateEndGameTransition);
  EXPECT_EQ(g_endgameOutcomeState, kTrialHangedState);
  EXPECT_EQ(g_presentationFlags & kPresentationCampaignActive, 0u);
  EXPECT_NE(g_presentationFlags & kPresentationFadedOut, 0u);
}

TEST_F(Trial, TheBribeWindowPledgesPesosAndMaps) {
  // Nothing to offer.
  ToBribe(1);
  ASSERT_TRUE(IsOpen(g_trialBribeRoot));
  EXPECT_EQ(Caption(g_trialBribeRoot, 20), "You have nothing with which to bribe.");
  EXPECT_NE(FindOriginalRootControl(g_trialBribeRoot, 21)->flags & kControlHidden, 0u);
  Press(g_trialBribeRoot, 2);
  EXPECT_EQ(g_bribePledgedCash, 0);
  Press(g_trialBribeRoot, 4);
  EXPECT_EQ(g_bribePledgedCash, 0);
  CloseOriginalControlRoot(g_trialBribeRoot);

  og_alias_g_fleetTreasureValue = 1234.9f;
  AddMap(2, 300, 2);
  AddMap(90, 100, 1);
  AddMap(4, 5000, 0);
  ActivateOriginalControlRoot(g_trialBribeRoot, kPlaceLayout);
  EXPECT_EQ(g_bribeAvailableFunds, 1234);
  EXPECT_EQ(FindOriginalRootControl(g_trialBribeRoot, 21)->flags & kControlHidden, 0u);
  for (int i = 0; i < 200; ++i) Press(g_trialBribeRoot, 4);
  Press(g_trialBribeRoot, 2);
  Press(g_trialBribeRoot, 4);
  EXPECT_EQ(g_bribePledgedCash, 200);
  EXPECT_EQ(g_bribeSliderPosition, 200);
  EXPECT_EQ(Caption(g_trialBribeRoot, 3), "1034");
  EXPECT_EQ(Caption(g_trialBribeRoot, 9), "200");
  // Marking twice unmarks; the first two maps are worth 50 and 20.
  for (int32_t box : {10000, 10001, 10002, 10002}) Press(g_trialBribeRoot, box);
  EXPECT_EQ(g_bribeSelectedMapValue, 70);
  EXPECT_EQ(Caption(g_trialBribeRoot, 8), "70");
  EXPECT_EQ(Caption(g_trialBribeRoot, 10), "270");
  Press(g_trialBribeRoot, 7);
  EXPECT_EQ(g_trialBribeAmount, 270);
  EXPECT_EQ(og_alias_g_fleetTreasureValue, 1034.0f);
  EXPECT_EQ(og_alias_g_buriedTreasureCount, 1u);
  EXPECT_EQ(EntityFromLink<OriginalBuriedTreasureRecord>(og_alias_g_buriedTreasureHead)->gold, 5000);
  EXPECT_FALSE(IsOpen(g_trialBribeRoot));
  EXPECT_TRUE(IsOpen(g_trialDecisionRoot));
}

TEST_F(Trial, TheBribesCloseBoxOffersNothingAndBadWealthGivesNoFunds) {
  for (float wealth : {-50.0f, NAN, INFINITY}) {
    og_alias_g_fleetTreasureValue = wealth;
    ActivateOriginalControlRoot(g_trialBribeRoot, kPlaceLayout);
    EXPECT_EQ(g_bribeAvailableFunds, 0) << wealth;
  }
  og_alias_g_fleetTreasureValue = 500;
  g_trialBribeAmount = 77;
  ActivateOriginalControlRoot(g_trialBribeRoot, kPlaceLayout);
  Press(g_trialBribeRoot, 4);
  Send(g_trialBribeRoot, kUiEventCloseBox, 0);
  EXPECT_FALSE(IsOpen(g_trialBribeRoot));
  EXPECT_TRUE(IsOpen(g_trialDecisionRoot));
  EXPECT_EQ(g_trialBribeAmount, 0);
  EXPECT_EQ(og_alias_g_fleetTreasureValue, 500.0f);
}

}  // namespace
