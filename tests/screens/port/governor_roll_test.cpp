// The response roll: tiers, the sum and its clamp, the moods, the favours by
// outcome row and class, the downgrades of favours held, the order of the
// draws, and the choice windows that run it.
#include <gtest/gtest.h>

#include "governor_audience_fixture.h"
#include "runtime/arena.h"
#include "shell/view.h"
#include "world/letters_of_marque.h"

namespace {

using Roll = GovernorAudience;

TEST(GovernorTiers, LimitsBelongToTheTierBelow) {
  struct Row {
    uint32_t expected, value;
  };
  for (const Row& r : {Row{0, 500}, Row{1, 501}, Row{6, 4000}, Row{12, 10000}, Row{13, 10001}, Row{13, 0xffffffffu}})
    EXPECT_EQ(GovernorFameTier(r.value), r.expected) << r.value;
  for (const Row& r : {Row{0, 0}, Row{2, 2000}, Row{9, 9000}, Row{10, 9001}})
    EXPECT_EQ(GovernorInfamyTier(r.value), r.expected) << r.value;
  for (const Row& r : {Row{0, 0}, Row{16, 203}, Row{17, 204}, Row{17, 100000}})
    EXPECT_EQ(GovernorCannonTier(r.value), r.expected) << r.value;
}

TEST_F(Roll, TheSumIsClampedAndTheLowRowsArrestSaveAPirate) {
  RegisterOriginalView(kViewTrial, [](void*) {});
  struct Row {
    int8_t code;
    uint8_t kind, townNation;
    int8_t standingAfter;
  };
  for (const Row& r : {Row{kGovernorResponseArrest, 0, 2, 0}, Row{kGovernorResponseNone, 8, 2, -3},
                       Row{kGovernorResponseNone, 0, 6, -3}}) {
    Governor("Gov", 2, r.kind);
    Town().nation = r.townNation, Town().governorStanding = 0;
    g_trialArrivalReason = -1;
    // Kind 8 adds -5 infamy: the quality keeps the sum at -7.
    SeedFor({{3, 0}, {3, 0}});
    GovernorRollResult result = RollOriginalGovernorResponse(static_cast<int8_t>(r.kind == 8 ? -2 : -7), 0, 0);
    EXPECT_EQ(result.score, 0);
    EXPECT_EQ(result.mood, kGovernorMoodArrest);
    EXPECT_EQ(g_governorResponseCode, r.code);
    EXPECT_EQ(Town().governorStanding, r.standingAfter);
    EXPECT_EQ(g_trialArrivalReason, r.code == kGovernorResponseArrest ? 1 : -1);
    EXPECT_EQ(g_governorDialogueState, kGovernorAudienceAnswered);
  }
  RegisterOriginalView(kViewTrial, nullptr);
}

TEST_F(Roll, ModerateScoresMoveTheAttitudeBySaturatingSteps) {
  struct Row {
    int8_t quality, standing, attitude, expected;
  };
  const Row rows[] = {
      {17, 0, 0, 3}, {10, 0, 0, 0}, {5, 0, 0, -5},
      {126, 5, -126, -128},  // score 5: -126 - 5 would wrap to +125
      {-109, 0, 126, 127},   // score 17
  };
  for (const Row& r : rows) {
    Governor("Gov", 2, 0).attitude = static_cast<uint8_t>(r.attitude);
    Town().governorStanding = r.standing;
    SeedFor({{3, 0}, {3, 0}});
    RollOriginalGovernorResponse(static_cast<int8_t>(r.quality), 0, 0);
    EXPECT_EQ(static_cast<int8_t>(GovernorOf(kTown).attitude), r.expected) << int{r.quality};
  }
}

TEST_F(Roll, FavoursComeFromTheOutcomeRowAndTheGovernorsClass) {
  struct Row {
    int8_t code;
    int8_t quality;  // the score, fame and infamy terms being 0
    int32_t draw;
    uint8_t row, kind, leader;
  };
  const Row rows[] = {
      {2, 24, 0, 2, 0, 0},  {3, 24, 1, 3, 0, 0},  {3, 24, 2, 4, 0, 0},  {4, 24, 3, 5, 0, 0},
      {4, 24, 5, 7, 0, 0},  {9, 24, 6, 8, 0, 0},  {9, 24, 8, 9, 0, 0},   // row 10 clamped
      {1, 18, 0, 1, 0, 0},  {5, 22, 8, 9, 6, 0},                         // magnitude 10 draw 0; 14 and 8: row 13
      {12, 22, 8, 9, 0, 1}, {10, 24, 8, 9, 6, 0}, {8, 23, 6, 7, 3, 1},  // a leader's flag outranks his kind
  };
  for (const Row& r : rows) {
    Governor("Gov", 2, r.kind, r.leader);
    Town().governorStanding = 0;     // a promise raised it
    og_alias_g_playerScoreTotal = 0;  // and an office the fame
    // Kind 3 and 6 take 0 from both terms at tier 0; kind 0 too.
    SeedFor({{3, 0}, {3, 0}, {9, r.draw}});
    GovernorRollResult result = RollOriginalGovernorResponse(r.quality, 0, 0);
    EXPECT_EQ(result.code, r.code) << int{r.quality} << " " << r.draw;
    // An office keeps its number there instead.
    if (r.code != kGovernorResponseOffice) {
      EXPECT_EQ(g_governorResponseVariant, r.row) << int{r.quality} << " " << r.draw;
    }
  }
}

TEST_F(Roll, FavoursHeldBecomeALetterOfIntroduction) {
  // A pirate's row 7 (magnitude 10, draw 6): a mission; his infamy term is -5.
  Governor("Pirate", 6, 8);
  SeedFor({{3, 0}, {3, 0}, {9, 6}});
  EXPECT_EQ(RollOriginalGovernorResponse(23, 0, 0).code, kGovernorResponseMission);
  og_alias_g_missionEntity.active = 1;
  Town().governorStanding = 0;  // the promise raised it
  SeedFor({{3, 0}, {3, 0}, {9, 6}});
  EXPECT_EQ(RollOriginalGovernorResponse(23, 0, 0).code, kGovernorResponseIntroduction);
  og_alias_g_missionEntity.active = 0;

  // An English governor's row 8 (magnitude 11, draw 6): a letter of marque.
  Governor("Sir Test", 0, 0);
  Town().nation = 0;
  SeedFor({{3, 0}, {3, 0}, {9, 6}});
  EXPECT_EQ(RollOriginalGovernorResponse(19, 0, 0).code, kGovernorResponseMarque);
  auto* letter = static_cast<OriginalGovernorLetterRecord*>(OriginalMalloc(sizeof(OriginalGovernorLetterRecord)));
  ASSERT_NE(letter, nullptr);
  *letter = OriginalGovernorLetterRecord{};
  letter->values[kLetterIssuingNation] = 0;
  InsertOriginalRecordIntoGlobalList(letter);
  SeedFor({{3, 0}, {3, 0}, {9, 6}});
  EXPECT_EQ(RollOriginalGovernorResponse(19, 0, 0).code, kGovernorResponseIntroduction);
  RemoveOriginalRecordFromGlobalList(letter);
  OriginalFree(letter);
}

TEST_F(Roll, TheDrawsComeInTheOrderAThenBThenTheOutcome) {
  struct Row {
    int32_t expected, a, b;
  };
  for (const Row& r : {Row{12, 2, 0}, Row{16, 0, 2}, Row{15, 1, 2}}) {
    Governor("Gov", 2, 0);
    SeedFor({{3, r.a}, {3, r.b}});
    EXPECT_EQ(RollOriginalGovernorResponse(14, 0, 0).score, r.expected) << r.a << r.b;
  }
  // Fame and infamy terms by the governor's kind: a kind 1 at fame tier 12
  // adds 10, a kind 8 at infamy tier 10 adds 10.
  og_alias_g_playerScoreTotal = 10000;
  SeedFor({{3, 0}, {3, 0}});
  Governor("Gov", 2, 1);
  EXPECT_EQ(RollOriginalGovernorResponse(0, 0, 0).score, 10);
  og_alias_g_playerScoreTotal = 0;
  og_alias_g_visitScore = 9001;
  Governor("Gov", 2, 8);
  SeedFor({{3, 0}, {3, 0}});
  EXPECT_EQ(RollOriginalGovernorResponse(0, 0, 0).score, 10);
  // The ship gift's offset comes after the clamp.
  Governor("Gov", 2, 0);
  og_alias_g_visitScore = 0;
  SeedFor({{3, 0}, {3, 0}});
  GovernorRollResult top = RollOriginalGovernorResponse(30, 0, 3);
  EXPECT_EQ(top.score, 27);
  EXPECT_EQ(top.mood, kGovernorMoodNone);
}

class ChoiceWindows : public GovernorAudience {
 protected:
  void SetUp() override {
    GovernorAudience::SetUp();
    window_ = MakeRoot(kUiEventActivated | kUiEventPressed | kUiEventCloseBox);
    for (int32_t id = 1; id <= 5; ++id) Node(window_, id);
  }
  void Send(OriginalControlHandler handler, uint32_t code, int32_t id = 0) {
    OriginalControlEvent event{};
    event.code = code, event.root = window_;
    event.control = id != 0 ? FindOriginalRootControl(window_, id) : nullptr;
    handler(&event);
  }
  OriginalUiRoot* window_ = nullptr;
};

TEST_F(ChoiceWindows, AMannerOrAThreatIsRolledAndClosesItsWindow) {
  Send(HandleOriginalGovernorMannerChoice, kUiEventActivated);
  EXPECT_EQ(Caption(window_, 1), "Aggressive");
  EXPECT_EQ(Caption(window_, 5), "Groveling");
  ActivateOriginalControlRoot(window_, kPlaceLayout);
  Send(HandleOriginalGovernorMannerChoice, kUiEventPressed, 3);
  EXPECT_EQ(g_governorChoiceQuality, 11);  // Polite to a kind 0
  EXPECT_EQ(g_governorDialogueState, kGovernorAudienceAnswered);
  EXPECT_EQ(window_->flags & kRootOpen, 0u);

  // A threat to a kind 5 at attitude 3: 203 cannons force 9 (score 14,
  // indifferent), 204 force 10 (score 15, pleased by 1).
  Send(HandleOriginalGovernorTopicChoice, kUiEventActivated);
  EXPECT_EQ(Caption(window_, 4), "Ships");
  struct Row {
    uint32_t cannons;
    int8_t attitude;
  };
  for (const Row& r : {Row{203, 3}, Row{204, 4}}) {
    Governor("Gov", 2, 5).attitude = 3;
    og_alias_g_fleetCannonCount = static_cast<int32_t>(r.cannons);
    SeedFor({{3, 0}, {3, 0}});
    Send(HandleOriginalGovernorTopicChoice, kUiEventPressed, 1);  // Life: 5
    EXPECT_EQ(static_cast<int8_t>(GovernorOf(kTown).attitude), r.attitude) << r.cannons;
  }
  og_alias_g_fleetCannonCount = 0;
}

TEST_F(ChoiceWindows, OtherControlsDoNothing) {
  ActivateOriginalControlRoot(window_, kPlaceLayout);
  Node(window_, 6);
  uint32_t calls = g_originalRandCalls;
  Send(HandleOriginalGovernorMannerChoice, kUiEventPressed, 6);
  Send(HandleOriginalGovernorTopicChoice, kUiEventPressed, 6);
  Send(HandleOriginalGovernorMannerChoice, kUiEventPressed);
  EXPECT_EQ(g_originalRandCalls, calls);
  EXPECT_EQ(g_governorDialogueState, 0);
  EXPECT_NE(window_->flags & kRootOpen, 0u);
  Send(HandleOriginalGovernorTopicChoice, kUiEventCloseBox);
  EXPECT_EQ(window_->flags & kRootOpen, 0u);
}

TEST_F(ChoiceWindows, TheGiftChoiceOpensOneGiftWindowAndNeverASingleShip) {
  OriginalUiRoot* gifts[4] = {};
  OriginalUiRoot** slots[4] = {&g_governorShipOfferRoot, &g_governorShareOfferRoot, &g_governorCargoOfferRoot,
                               &g_governorGunsOfferRoot};
  for (int i = 0; i < 4; ++i) *slots[i] = gifts[i] = MakeRoot(0);
  SetOriginalControlTextById(window_, 1, "stale", 0);
  Send(HandleOriginalGovernorTalkWindow2, kUiEventActivated);
  EXPECT_EQ(Caption(window_, 1), "");  // no fleet to give a ship from
  EXPECT_EQ(Caption(window_, 2), "Booty");
  EXPECT_EQ(Caption(window_, 4), "Cannons");
  Send(HandleOriginalGovernorTalkWindow2, kUiEventPressed, 1);
  for (OriginalUiRoot* gift : gifts) EXPECT_EQ(gift->flags & kRootOpen, 0u);
  ActivateOriginalControlRoot(gifts[0], kPlaceLayout);
  Send(HandleOriginalGovernorTalkWindow2, kUiEventPressed, 2);
  EXPECT_EQ(gifts[0]->flags & kRootOpen, 0u);
  EXPECT_NE(gifts[1]->flags & kRootOpen, 0u);
  Send(HandleOriginalGovernorTalkWindow2, kUiEventPressed, 4);
  EXPECT_EQ(gifts[1]->flags & kRootOpen, 0u);
  EXPECT_NE(gifts[3]->flags & kRootOpen, 0u);
  for (OriginalUiRoot** slot : slots) *slot = nullptr;
}

}  // namespace
