// The governor's audience on the port layout: the room furnished by wealth,
// the admission bands, roll and date, the next audience's date, the papers
// accepted or declined, the farewell's index, and the message box.
#include <gtest/gtest.h>

#include "port_audience_fixture.h"
#include "world/missions.h"

namespace {

using Audience = PortAudience;

TEST(GovernorAudienceBands, EachLimitBelongsToTheLowerBand) {
  struct Row {
    uint32_t band, value;
  };
  for (Row r : {Row{0, 1000}, Row{1, 1001}, Row{3, 7501}, Row{4, 7502}})
    EXPECT_EQ(r.band, GovernorAudienceFameBand(r.value)) << "fame " << r.value;
  for (Row r : {Row{0, 500}, Row{1, 501}, Row{9, 9000}, Row{10, 9001}})
    EXPECT_EQ(r.band, GovernorAudienceInfamyBand(r.value)) << "infamy " << r.value;
}

TEST(GovernorAudienceDates, TheNextAudienceIs28DaysOnByTheMonthsLengths) {
  struct Row {
    GovernorAudienceDate today, next;
  };
  for (Row r : {Row{{1650, 1, 3}, {1650, 2, 3}}, Row{{1650, 0, 2}, {1650, 0, 30}}, Row{{1650, 11, 10}, {1651, 0, 7}}}) {
    GovernorAudienceDate next = NextGovernorAudienceDate(r.today);
    EXPECT_EQ(r.next.year, next.year) << r.today.month << "/" << r.today.day;
    EXPECT_EQ(r.next.month, next.month) << r.today.month << "/" << r.today.day;
    EXPECT_EQ(r.next.day, next.day) << r.today.month << "/" << r.today.day;
  }
}

TEST_F(Audience, TheRoomIsFurnishedByTheTownsWealth) {
  struct Row {
    float wealth;
    int32_t firstHidden;  // 10 to 17 shown below it; 16 keeps the layout's look
  };
  // Kept: activation shows 0 to 15 only, so 16 once hidden stays hidden.
  for (Row r : {Row{60000.5f, 17}, Row{5000.0f, 10}}) {
    Town().wealth = r.wealth;
    Open();
    for (int32_t id = 10; id <= 15; ++id) EXPECT_EQ(id < r.firstHidden, Shown(id)) << r.wealth << " control " << id;
    EXPECT_EQ(r.firstHidden > 16, Shown(16)) << r.wealth;
    EXPECT_FALSE(Shown(17)) << r.wealth;
    EXPECT_FALSE(Shown(kGovernorAcceptControl));
    CloseOriginalControlRoot(g_frontPortGovernorRoot);
    GovernorOf(kTown).cooldownYear = 0;
  }
}

TEST_F(Audience, TheRollRefusesAScoreBelowIt) {
  struct Row {
    uint8_t kind;
    int8_t standing;
    int32_t draw;  // OriginalRand() mod 100; r = draw - 100
    bool admitted;
  };
  const Row rows[] = {
      {0, 0, 99, true},   // score 0
      {5, 0, 71, false},  // -30 against -29
      {5, 0, 70, true},   // -30 against -30
      {8, 1, 51, false},  // -50 + 0
      {8, 1, 50, true},
  };
  for (const Row& r : rows) {
    GovernorOf(kTown) = OriginalGovernorYearRecord{};
    GovernorOf(kTown).topicKind = r.kind;
    Town().governorStanding = r.standing;
    SeedFor({{100, r.draw}});
    Open();
    EXPECT_EQ(r.admitted ? kGovernorAudienceOpen : kGovernorAudienceRefused, g_governorDialogueState)
        << "kind " << int{r.kind} << " draw " << r.draw;
    if (!r.admitted) {
      EXPECT_EQ(Dialogue().rfind(kGovernorRefusalText, 0), 0u) << Dialogue();
    }
    EXPECT_EQ(std::string(r.admitted ? "FAREWELL" : " "), Caption(g_frontPortGovernorRoot, kGovernorFarewell));
    CloseOriginalControlRoot(g_frontPortGovernorRoot);
  }
}

TEST_F(Audience, AnAdmittedAudienceStoresTheNextDateAndMarksTheSidebar) {
  Open();
  ASSERT_EQ(g_governorDialogueState, kGovernorAudienceOpen);
  EXPECT_EQ(GovernorOf(kTown).cooldownYear, 1650);
  EXPECT_EQ(GovernorOf(kTown).cooldownMonth, 5);
  EXPECT_EQ(GovernorOf(kTown).cooldownDay, 7);
  for (int32_t id : {10, 12, 19, 400, 402})
    EXPECT_NE(FindOriginalRootControl(g_currentUiRoot, id)->flags & kControlDisabled, 0u) << id;
  EXPECT_NE(FindOriginalRootControl(g_currentUiRoot, kFrontPortGovernorButton)->flags & kControlPressed, 0u);
  EXPECT_EQ(g_presentationFlags & (kPresentationNoSave | kPresentationNoAdviserMovies),
            kPresentationNoSave | kPresentationNoAdviserMovies);
  EXPECT_EQ(std::string(g_governorMoviePathBuffer).substr(std::string(g_governorMoviePathBuffer).size() - 8), "neut.smk");
  DispatchOriginalControlEvent(g_frontPortGovernorRoot, nullptr, kUiEventCloseBox, 0);
  EXPECT_EQ(g_presentationFlags & (kPresentationNoSave | kPresentationNoAdviserMovies), 0u);
  EXPECT_FALSE(IsOpen(g_frontPortGovernorRoot));
}

TEST_F(Audience, TheStoredDateRefusesUntilItHasPassed) {
  OriginalGovernorYearRecord& governor = GovernorOf(kTown);
  governor.cooldownYear = 1650, governor.cooldownMonth = 4, governor.cooldownDay = 10;
  Open();
  EXPECT_EQ(g_governorDialogueState, kGovernorAudienceRefused);
  EXPECT_EQ(Dialogue().rfind(kGovernorTooSoonText, 0), 0u) << Dialogue();
  EXPECT_EQ(Caption(g_frontPortGovernorRoot, kGovernorTalk), " ");
  og_alias_g_gameClockDay = 11;
  Open();
  EXPECT_EQ(g_governorDialogueState, kGovernorAudienceOpen);
}

TEST_F(Audience, ASecondActivationIsTooSoonUnlessAMissionHereIsActive) {
  Open();
  ASSERT_EQ(g_governorDialogueState, kGovernorAudienceOpen);
  Open();
  EXPECT_EQ(g_governorDialogueState, kGovernorAudienceRefused);
  EXPECT_EQ(Dialogue().rfind(kGovernorTooSoonText, 0), 0u) << Dialogue();
  og_alias_g_missionEntity.active = 1, og_alias_g_missionEntity.town = kTown;
  GovernorOf(kTown).topicKind = 8;  // the harshest roll cannot refuse either
  og_alias_g_visitScore = 0;
  SeedFor({{100, 99}});
  Open();
  EXPECT_EQ(g_governorDialogueState, kGovernorAudienceOpen);
}

TEST_F(Audience, AMissionAccomplishedHereIsPaidAndReleased) {
  std::vector<OriginalShip*> fleet = Fleet({0});
  static char done[] = "Well done, Captain.";
  og_alias_g_missionEntity.active = 1, og_alias_g_missionEntity.town = kTown;
  og_alias_g_missionEntity.status = kMissionCompleted;
  og_alias_g_missionEntity.reward = 1500;
  char* text = static_cast<char*>(OriginalMalloc(sizeof done));
  memcpy(text, done, sizeof done);
  og_alias_g_missionEntity.completedText = EntityLink(text);
  GovernorOf(kTown).attitude = 125;
  Open();
  EXPECT_EQ(Dialogue().rfind(done, 0), 0u) << Dialogue();
  EXPECT_EQ(og_alias_g_missionEntity.active, 0u);
  EXPECT_EQ(static_cast<int8_t>(GovernorOf(kTown).attitude), 127) << "saturated";
  EXPECT_EQ(fleet[0]->shipGold + static_cast<uint32_t>(og_alias_g_dockGoldAmount), 1500u);
}

TEST_F(Audience, ABeachSiteHasNoGovernorToReceiveThePlayer) {
  og_alias_g_currentTownIndex = 85;
  Open();
  EXPECT_EQ(g_governorDialogueState, kGovernorAudienceRefused);
  EXPECT_EQ(Dialogue().rfind(kGovernorRefusalText, 0), 0u) << Dialogue();
  EXPECT_EQ(Caption(g_frontPortGovernorRoot, kGovernorTalk), " ");
}

TEST_F(Audience, TheActionsOpenTheirWindowsOnlyWhileTheAudienceIsOpen) {
  Open();
  Press(kGovernorTalk);
  EXPECT_TRUE(IsOpen(g_governorMannerRoot));
  Press(kGovernorBribe);
  EXPECT_FALSE(IsOpen(g_governorMannerRoot));
  EXPECT_TRUE(IsOpen(g_governorGunsBribeRoot));
  CloseOriginalControlRoot(g_governorGunsBribeRoot);
  g_governorDialogueState = kGovernorAudienceAnswered;
  Press(kGovernorThreaten);
  EXPECT_FALSE(IsOpen(g_governorTopicRoot));
  EXPECT_EQ(Caption(g_frontPortGovernorRoot, kGovernorGift), " ") << "answered: the actions read blank";
}

TEST_F(Audience, AcceptingADutchPardonSetsBit3AndSaysFarewell) {
  Governor("Mijnheer Test", 3, 0);
  Open();
  g_governorDocumentKind = kGovernorResponsePardon;
  g_governorResponseCode = kGovernorResponsePardon;
  Press(kGovernorAcceptControl);
  EXPECT_EQ(og_alias_g_pardonedNationMask, 0x08);
  EXPECT_EQ(Dialogue().rfind(kGovernorParchmentText, 0), 0u) << Dialogue();
  EXPECT_EQ(g_governorDialogueState, kGovernorAudienceEnded);
  EXPECT_EQ(std::string(g_governorMoviePathBuffer).substr(std::string(g_governorMoviePathBuffer).size() - 8), "fre2.smk");
  EXPECT_EQ(FindOriginalRootControl(g_currentUiRoot, 12)->flags & kControlDisabled, 0u);
  EXPECT_EQ(Caption(g_frontPortGovernorRoot, kGovernorTalk), " ");
  og_alias_g_pardonedNationMask = 0;
}

TEST_F(Audience, AFrenchLetterOfMarqueAgainstTheSpanishSetsTheStandingsOfTheirTowns) {
  for (uint32_t town = 0; town < 85; ++town) {
    Governor("G", town % 3 == 2 ? 1 : town % 3 == 0 ? 2 : 0, 0, 0, town);  // Antigua (2) French
    Town(town).governorStanding = 3, Town(town).standingAdjustment = 2;
  }
  Town().nation = 1;
  std::vector<OriginalShip*> fleet = Fleet({25});
  fleet[0]->header.flags |= kShipPrize;
  fleet[0]->cannonCount = 4;
  og_alias_g_fleetCannonCount = 3;
  OriginalShip* french = CreateOriginalShip(1, 1);
  OriginalShip* spanish = CreateOriginalShip(1, 2);
  french->relationBytes[0] = 2;
  Open();
  g_governorDocumentKind = kGovernorResponseMarque;
  g_governorMarqueTargetNation = 2;
  Press(kGovernorAcceptControl);
  EXPECT_EQ(og_alias_g_marqueGrantedNationMask, 0x02);
  for (uint32_t town = 0; town < 85; ++town) {
    int8_t standing = town >= 79 ? 3 : town % 3 == 2 ? 5 : town % 3 == 0 ? 1 : 3;
    int8_t adjustment = town < 79 && town % 3 == 2 ? 0 : 2;
    EXPECT_EQ(standing, Town(town).governorStanding) << town;
    EXPECT_EQ(adjustment, Town(town).standingAdjustment) << town;
  }
  EXPECT_EQ(og_alias_g_letterHistoryCount, 1u);
  EXPECT_EQ(french->townStandingAlt, 5);
  EXPECT_EQ(french->relationBytes[0], 0);
  EXPECT_EQ(spanish->townStandingAlt, 1);
  // The prize base: no prize marks, the French totals of fleet and dock.
  EXPECT_EQ(fleet[0]->header.flags & kShipPrize, 0u);
  EXPECT_EQ(og_alias_g_nationField4dcTotals[1], 7u);
  EXPECT_EQ(og_alias_g_nationHoardTotals[1], 25u);
}

TEST_F(Audience, TheArmsSaleTakes400PesosFromTheDockFirstOrNothing) {
  struct Row {
    int32_t dock;
    uint32_t flagship;
    int32_t dockAfter;
    uint32_t flagshipAfter;
    int32_t muskets;
  };
  for (Row r : {Row{300, 150, 0, 50, 20}, Row{300, 99, 300, 99, 0}}) {
    ResetWorld();
    std::vector<OriginalShip*> fleet = Fleet({r.flagship});
    og_alias_g_dockGoldAmount = r.dock;
    og_alias_g_fleetMusketCount = 0;
    g_governorDocumentKind = kGovernorResponseArmsSale;
    g_governorResponseCode = kGovernorResponseArmsSale;
    Press(kGovernorAcceptControl);
    EXPECT_EQ(r.dockAfter, og_alias_g_dockGoldAmount) << r.dock + r.flagship;
    EXPECT_EQ(r.flagshipAfter, fleet[0]->shipGold) << r.dock + r.flagship;
    EXPECT_EQ(r.muskets, og_alias_g_fleetMusketCount) << r.dock + r.flagship;
    EXPECT_EQ(Dialogue().rfind(kGovernorParchmentText, 0), 0u) << Dialogue();
  }
}

TEST_F(Audience, DecliningLowersTheAttitudeByOneAndSaturates) {
  for (int8_t attitude : {int8_t{0}, int8_t{-128}}) {
    GovernorOf(kTown).attitude = static_cast<uint8_t>(attitude);
    g_governorDocumentKind = kGovernorResponseMission;
    og_alias_g_missionEntity.active = 1, og_alias_g_missionEntity.town = 40;
    Press(kGovernorDeclineControl);
    EXPECT_EQ(attitude == 0 ? -1 : -128, static_cast<int8_t>(GovernorOf(kTown).attitude));
    EXPECT_EQ(og_alias_g_missionEntity.active, 0u) << "the offered mission released";
    EXPECT_EQ(Dialogue().rfind(kGovernorDisappointedText, 0), 0u) << Dialogue();
    EXPECT_FALSE(Shown(kGovernorDeclineControl));
  }
}

TEST_F(Audience, TheFarewellIndexFollowsTheAttitudeAndTheMissionHere) {
  struct Row {
    int8_t attitude;
    bool missionHere;
    uint8_t kind, leader;
    uint32_t farewell;
  };
  const Row rows[] = {
      {-3, false, 0, 0, 1}, {-6, true, 0, 0, 1}, {-6, false, 0, 0, 0}, {6, false, 0, 0, 4},
      {0, false, 6, 0, 6},  {6, false, 0, 1, 10}, {-9, false, 8, 0, 11},
  };
  for (const Row& r : rows) {
    OriginalGovernorYearRecord& governor = Governor("G", 0, r.kind, r.leader);
    governor.attitude = static_cast<uint8_t>(r.attitude);
    og_alias_g_missionEntity.active = r.missionHere ? 1 : 0;
    og_alias_g_missionEntity.town = kTown;
    EXPECT_EQ(r.farewell, GovernorFarewellIndex(governor)) << int{r.attitude} << " kind " << int{r.kind};
  }
}

TEST_F(Audience, FarewellEndsOnlyAnOpenOrAnsweredAudience) {
  for (uint8_t state : {kGovernorAudienceRefused, kGovernorAudienceEnded}) {
    g_governorDialogueState = state;
    g_governorMoviePathBuffer[0] = '\0';
    Press(kGovernorFarewell);
    EXPECT_EQ(state, g_governorDialogueState);
    EXPECT_EQ(g_governorMoviePathBuffer[0], '\0');
  }
  g_governorDialogueState = kGovernorAudienceAnswered;
  Press(kGovernorFarewell);
  EXPECT_EQ(g_governorDialogueState, kGovernorAudienceEnded);
}

TEST_F(Audience, TheMessageBoxClosesOnItsButtonAndItsCloseBoxOnly) {
  struct Row {
    int32_t control;  // 0: the close box
    bool closes;
  };
  for (Row r : {Row{1, false}, Row{2, true}, Row{0, true}}) {
    ActivateOriginalControlRoot(g_governorMessageBoxRoot, kPlaceLayout);
    if (r.control == 0) {
      DispatchOriginalControlEvent(g_governorMessageBoxRoot, nullptr, kUiEventCloseBox, 0);
    } else {
      PressIn(g_governorMessageBoxRoot, r.control);
    }
    EXPECT_EQ(r.closes, !IsOpen(g_governorMessageBoxRoot)) << r.control;
  }
}

}  // namespace
