// What each answer carries out, driven on the test layout: texts shown,
// favours granted or offered, papers opened, the letter history, the
// promise in place of a favour he cannot give, and the arrest.
#include <gtest/gtest.h>

#include "governor_audience_fixture.h"
#include "gfx/presentation_flags.h"
#include "save/image_vars.h"
#include "shell/image_vars.h"
#include "shell/view.h"

namespace {

using Responses = GovernorAudience;

std::string Body() { return g_governorBodyText; }

std::vector<std::vector<int>> Letters() {
  std::vector<std::vector<int>> letters;
  OriginalLetterHistoryRecord* r = g_letterHistoryHead;
  for (uint32_t i = 0; i < g_letterRecordCount && r != nullptr; ++i, r = r->next)
    letters.push_back({r->town, r->nation, r->responseCode, r->variant});
  return letters;
}

constexpr const char* kPromise = "The governor promises to help better your reputation with the townsfolk here.\n";

TEST_F(Responses, ATradeTipNamesACommodityAfterTheReply) {
  struct Row {
    const char* name;
    int32_t draw;
  };
  for (const Row& r : {Row{"Food", 0}, Row{"Sugar", 2}, Row{"Jewels", 12}}) {
    SeedFor({{13, r.draw}});
    Apply(kGovernorResponseTradeTip);
    EXPECT_EQ(Body(), std::string("Reply 7. \n") + r.name + " here.");
  }
  EXPECT_FALSE(DocumentOpen());
}

TEST_F(Responses, AnOfficeIsComposedPaidAndHeldInTheTown) {
  struct Row {
    int32_t office, pesos, fame;
    const char* text;
  };
  const Row rows[] = {
      {3, 5000, 2000,
       "The governor gives you the office of Title 3 of Antigua'Reply 9. 5000 and the job itself carries a certain "
       "status."},
      {0, 12500, 1600,
       "The governor gives you the office of Title 0 of Reply 9. 12500 and the job itself carries a certain "
       "status."},
  };
  for (const Row& r : rows) {
    og_alias_g_dockGoldAmount = 100, og_alias_g_playerScoreTotal = 10;
    SeedFor({{20, r.office}});
    Apply(kGovernorResponseOffice);
    EXPECT_EQ(Body(), r.text);
    EXPECT_EQ(og_alias_g_dockGoldAmount, 100 + r.pesos);
    EXPECT_EQ(og_alias_g_playerScoreTotal, 10u + static_cast<uint32_t>(r.fame));
    int32_t held = -1;
    memcpy(&held, g_townGovernorGiftChoices + kTown * sizeof held, sizeof held);
    EXPECT_EQ(held, r.office);
    EXPECT_EQ(g_governorResponseVariant, r.office);
    EXPECT_TRUE(DocumentOpen());
    CloseOriginalControlRoot(g_governorScrollRoot);
  }
}

TEST_F(Responses, AnIntroductionToTheNationsPortsRaisesEveryTownOfHisNation) {
  struct Place {
    uint32_t town;
    uint8_t nation;
    int8_t standing, expected;
  };
  const Place towns[] = {{kTown, 2, 0, 2}, {5, 2, 4, 5}, {10, 2, 5, 5}, {11, 2, -3, -1}, {6, 1, 0, 0}, {79, 2, 0, 0}};
  for (const Place& t : towns) {
    if (t.town != kTown) Governor("Other", t.nation, 0, 0, t.town);
    Town(t.town).governorStanding = t.standing;
  }
  SeedFor({{3, 1}});
  Apply(kGovernorResponseIntroduction);
  for (const Place& t : towns) EXPECT_EQ(Town(t.town).governorStanding, t.expected) << t.town;
  EXPECT_EQ(g_governorDocumentKind, kGovernorDocumentNationPorts);
  EXPECT_EQ(Body(), "Reply 1. Spanish ports.\n\n");
  EXPECT_EQ(Letters(), (std::vector<std::vector<int>>{{kTown, 2, 1, 1}}));
  EXPECT_TRUE(DocumentOpen());
}

TEST_F(Responses, AnIntroductionToADrawnTownReachesOnlyATownWithPeople) {
  struct Row {
    int32_t variant;
    uint8_t kind;
    const char* text;
    int8_t attitude, standing;
  };
  const Row rows[] = {
      {0, kGovernorDocumentFriend, "Reply 1. the governor of Curacao\n\n", 127, 0},  // 125 + 5 saturates
      {2, kGovernorDocumentGovernors, "Reply 1. the people of Curacao\n\n", 125, 3},
  };
  for (const Row& r : rows) {
    Town().population = 0;
    Town(21).population = 40, Town(21).nation = 3, Town(21).governorStanding = 0;
    Governor("Friend", 3, 0, 0, 21).attitude = 125;
    ClearOriginalLetterHistory();
    SeedFor({{3, r.variant}, {79, 7}, {79, 21}});  // town 7 has nobody: drawn again
    Apply(kGovernorResponseIntroduction);
    EXPECT_EQ(Body(), r.text);
    EXPECT_EQ(g_governorDocumentKind, r.kind);
    EXPECT_EQ(static_cast<int8_t>(GovernorOf(21).attitude), r.attitude);
    EXPECT_EQ(Town(21).governorStanding, r.standing);
    EXPECT_EQ(Letters(), (std::vector<std::vector<int>>{{21, 3, 1, r.variant}}));
  }
}

TEST_F(Responses, AFavourHeCannotGiveBecomesThePromise) {
  struct Row {
    const char* what;
    int8_t code;
    std::vector<Draw> draws;
    void (*prepare)();
  };
  const Row rows[] = {
      {"no introductions", 1, {}, [] { GovernorOf(kTown).traitFlags = 0x8; }},
      {"nobody to introduce to", 1, {{3, 0}}, [] { memset(g_townRecords, 0, sizeof g_townRecords); }},
      {"no mission", 2, {}, [] {}},
      {"a marque held", 4, {}, [] { og_alias_g_marqueGrantedNationMask = 0x4; }},
      {"treasure given", 6, {}, [] { GovernorOf(kTown).traitFlags = 0x4; }},
      {"treasure refused", 6, {{16, 4}}, [] { og_alias_g_buriedTreasureCount = 4; }},
      {"too many treasures", 6, {{16, 15}}, [] { og_alias_g_buriedTreasureCount = 15; }},
      {"a deed held", 11, {}, [] { Town().titleDeedsGranted = 1; }},
  };
  for (const Row& r : rows) {
    GovernorOf(kTown).traitFlags = 0;
    r.prepare();
    Town().governorStanding = 4;
    SeedFor(r.draws);
    Apply(r.code);
    // Shown while the code is still the mission's, which ends in two line feeds.
    EXPECT_EQ(Body(), std::string(kPromise) + (r.code == kGovernorResponseMission ? "\n" : "")) << r.what;
    EXPECT_EQ(g_governorResponseCode, kGovernorResponsePromise) << r.what;
    EXPECT_EQ(g_governorDocumentKind, kGovernorResponsePromise) << r.what;
    EXPECT_EQ(Town().governorStanding, 5) << r.what;
    EXPECT_FALSE(DocumentOpen()) << r.what;
    EXPECT_FALSE(Shown(kGovernorAcceptControl)) << r.what;
  }
  // At 5 the standing stays.
  Apply(kGovernorResponseTitleDeed);
  EXPECT_EQ(Town().governorStanding, 5);
}

TEST_F(Responses, TreasurePapersAreGivenWhileTheDrawExceedsTheCount) {
  og_alias_g_buriedTreasureCount = 4;
  for (int32_t low = 5; low <= 15; ++low) {
    GovernorOf(kTown).traitFlags = 0;
    og_alias_g_buriedTreasureCount = 4;
    SeedFor({{16, low}});
    Apply(kGovernorResponseTreasure);
    EXPECT_EQ(Body(), "Reply 6. \n") << low;
    EXPECT_EQ(GovernorOf(kTown).traitFlags & 0x4, 0x4) << low;
    EXPECT_TRUE(DocumentOpen()) << low;
    CloseOriginalControlRoot(g_governorScrollRoot);
  }
}

TEST_F(Responses, PapersAreOfferedOrHandedOver) {
  struct Row {
    int8_t code;
    const char* text;
    bool offered;
  };
  const Row rows[] = {
      {kGovernorResponseReply, "Reply 0. \n", false},     {kGovernorResponsePardon, "Reply 3. Spanish ports.\n", true},
      {kGovernorResponseMarque, "Reply 4. \n", true},     {kGovernorResponseArmsSale, "Reply 5. \n", true},
      {kGovernorResponseTradeTerms, "Reply 8. \n", false}, {kGovernorResponseTroops, "Reply 10. \n", false},
      {kGovernorResponseTitleDeed, "Reply 11. \n", false}, {kGovernorResponseFreedom, "Reply 12. \n", false},
  };
  for (const Row& r : rows) {
    BuildWindows();
    Town().governorStanding = 1;
    g_governorResponseVariant = 6;
    Apply(r.code);
    EXPECT_EQ(Body(), r.text) << int{r.code};
    EXPECT_EQ(Shown(kGovernorAcceptControl), r.offered) << int{r.code};
    EXPECT_EQ(Shown(kGovernorDeclineControl), r.offered) << int{r.code};
    EXPECT_EQ(DocumentOpen(), r.code != kGovernorResponseReply) << int{r.code};
  }
  EXPECT_EQ(Town().governorFavour, 25.0f);
  EXPECT_EQ(og_alias_g_dockAvailableMarines, 12);
  EXPECT_EQ(og_alias_g_fleetPistolCount, 12);
  EXPECT_EQ(Town().titleDeedsGranted, 1);
  EXPECT_EQ(Town().governorStanding, 5);  // the freedom of the town
  EXPECT_EQ(Letters(), (std::vector<std::vector<int>>{{kTown, 2, 12, 6}}));
}

TEST_F(Responses, TheArrestRequestsTheTrialAndNoneAndThePromiseChangeNothing) {
  RegisterOriginalView(kViewTrial, [](void*) {});
  uint32_t flags = g_presentationFlags;
  Apply(kGovernorResponseArrest);
  EXPECT_EQ(g_trialArrivalReason, 1);
  EXPECT_TRUE(OriginalViewIsPending(kViewTrial));
  EXPECT_NE(g_presentationFlags & kPresentationFadedOut, 0u);
  g_presentationFlags = flags;
  g_pendingViewCallback = nullptr;
  RegisterOriginalView(kViewTrial, nullptr);

  strcpy(g_governorBodyText, "as it was");
  Town().governorStanding = 2;
  uint32_t calls = g_originalRandCalls;
  for (int8_t code : {kGovernorResponseNone, kGovernorResponsePromise, int8_t{14}}) {
    Apply(code);
    EXPECT_EQ(Body(), "as it was");
    EXPECT_EQ(Town().governorStanding, 2);
    EXPECT_FALSE(DocumentOpen());
  }
  EXPECT_EQ(g_originalRandCalls, calls);
}

}  // namespace
