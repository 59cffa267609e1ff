// Leaving the victory screen over fixture worlds: the town's fate, the
// dates, the fleet's orders and settlements, the days that pass.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "entity/action_tree.h"
#include "screens/aftermath/victory_fixture.h"
#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr uint32_t kTown = 3;
constexpr int16_t kYear = 1650;
constexpr uint8_t kNoLetters = 0xff;

class VictoryLeave : public VictoryTest {
 protected:
  void SetUp() override {
    VictoryTest::SetUp();
    Fresh();
  }
  // Today the 10th of January; the town's governor in office; the screen open.
  void Fresh() {
    if (letters_ != nullptr) OriginalFree(letters_);
    letters_ = nullptr;
    og_alias_g_letterHistoryListHead = 0, og_alias_g_letterHistoryCount = 0;
    std::memset(og_alias_g_governorNameHistory, 0, sizeof og_alias_g_governorNameHistory);
    og_alias_g_governorNameHistoryIndex = 0;
    g_townSurrendered = 0;
    og_alias_g_currentTownIndex = kTown;
    g_currentDate = {kYear, 0, 0};
    og_pack_g_gameClockDay = {10, 0, 0, 0};
    g_townRecords[kTown].nation = 2;
    OriginalGovernorYearRecord& governor = Governor();
    std::memset(&governor, 0, sizeof governor);
    std::strcpy(governor.name, "Don Pedro");
    governor.nation = 2, governor.attitude = 3, governor.topicKind = 1;
    InitializeOriginalVictoryView(nullptr);
  }
  void TearDown() override {
    if (letters_ != nullptr) OriginalFree(letters_);
    letters_ = nullptr;
    og_alias_g_letterHistoryListHead = 0, og_alias_g_letterHistoryCount = 0;
    VictoryTest::TearDown();
  }
  static OriginalGovernorYearRecord& Governor() {
    return g_governorRecords[OriginalTownYearSlot(kTown, kYear)];
  }
  static std::string HistoryName(uint32_t index) {
    return std::string(og_alias_g_governorNameHistory + index * 64, 63).c_str();
  }
  // An officer aboard the flagship chosen in slot 0 of the occupy tab.
  OriginalUnit* ChosenOfficer() {
    auto* unit = reinterpret_cast<OriginalUnit*>(AllocateOriginalEntityByClass(4));
    EXPECT_NE(unit, nullptr);
    unit->unitType = 16;
    std::strcpy(reinterpret_cast<char*>(unit->unitName), "Ned Hale");
    unit->profileBytes[3] = 4, unit->profileBytes[5] = 6;  // land combat, leadership
    AttachOriginalUnitToShipRoster(flagship_, unit);
    g_officers[0] = unit;
    g_visitOccupyOfficerIndex = 0;
    g_visitOccupyConfirmed = 1;
    return unit;
  }
  // The player's letters: one whose first byte is the nation, or none.
  void HeadLetter(uint8_t nation) {
    if (nation == kNoLetters) return;
    letters_ = static_cast<OriginalGovernorLetterRecord*>(OriginalMalloc(sizeof(OriginalGovernorLetterRecord)));
    *letters_ = {letters_, letters_, {nation, 0, 0, 0}};
    og_alias_g_letterHistoryListHead = EntityLink(letters_);
    og_alias_g_letterHistoryCount = 1;
  }
  OriginalGovernorLetterRecord* letters_ = nullptr;
};

struct FateCase {
  const char* what;
  uint8_t surrendered, gone;
  bool occupied;
  uint16_t officerSlot;
  uint8_t letter;
  uint32_t historyIndex;
  // expected
  int8_t attitude;
  const char* governor;
  bool recorded;
  uint8_t nation;
  int kind;  // -1: any of 0-4
  bool audience;
};

TEST_F(VictoryLeave, TheTownsFateFollowsTheSurrenderTheGovernorAndTheOccupation) {
  const FateCase cases[] = {
      {"sea battle", 0, 0, false, 0, kNoLetters, 5, 3, "Don Pedro", false, 2, 1, false},
      {"governor alive", 1, 0, false, 0, kNoLetters, 5, -10, "Don Pedro", false, 2, 1, true},
      {"governor gone", 1, 1, false, 0, kNoLetters, 64, 0, nullptr, true, 2, 0, true},
      {"occupied, no letters", 1, 0, true, 0, kNoLetters, 5, 10, "Ned Hale", true, 6, 8, false},
      {"occupied, a letter", 1, 0, true, 0, 4, 5, 10, "Ned Hale", true, 4, -1, false},
      {"occupied, damaged letter", 1, 0, true, 0, 9, 5, 10, "Ned Hale", true, 6, 8, false},
      {"occupation without officer", 1, 0, true, 60, kNoLetters, 5, -10, "Don Pedro", false, 2, 1, true},
  };
  for (const FateCase& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    g_townSurrendered = c.surrendered;
    g_visitGovernorGone = c.gone;
    og_alias_g_governorNameHistoryIndex = c.historyIndex;
    OriginalUnit* officer = c.occupied ? ChosenOfficer() : nullptr;
    if (c.occupied) g_visitOccupyOfficerIndex = c.officerSlot;
    HeadLetter(c.letter);
    ReleaseOriginalVictoryView(nullptr);

    const OriginalGovernorYearRecord& governor = Governor();
    const OriginalTownRecord& town = g_townRecords[kTown];
    if (c.governor != nullptr) {
      EXPECT_STREQ(governor.name, c.governor);
      EXPECT_EQ(static_cast<int8_t>(governor.attitude), c.attitude);
    } else {
      EXPECT_STRNE(governor.name, "Don Pedro") << "a new governor";
      EXPECT_GE(static_cast<int8_t>(governor.attitude), -9);
    }
    uint32_t slot = c.historyIndex > 63 ? 0 : c.historyIndex;
    EXPECT_EQ(HistoryName(slot), c.recorded ? "Don Pedro" : "");
    EXPECT_EQ(og_alias_g_governorNameHistoryIndex, c.recorded ? slot + 1 : c.historyIndex);
    EXPECT_EQ(town.nation, c.nation);
    if (c.kind >= 0 && c.governor != nullptr) {
      EXPECT_EQ(governor.topicKind, c.kind);
    }
    if (c.kind < 0) {
      EXPECT_LT(governor.topicKind, 5);
    }
    // The 10th of January: the next audience the 7th of February.
    if (c.audience) {
      EXPECT_EQ(governor.cooldownYear, kYear);
      EXPECT_EQ(governor.cooldownMonth, 1);
      EXPECT_EQ(governor.cooldownDay, 7);
    } else if (!c.occupied || c.officerSlot == 0) {
      EXPECT_EQ(governor.cooldownDay, 0);
    }
    if (officer != nullptr && c.officerSlot == 0) {
      EXPECT_EQ(governor.nation, c.nation);
      EXPECT_EQ(town.knownNation, c.nation);
      EXPECT_STREQ(town.knownGovernorName, "Ned Hale") << "the news headline";
      EXPECT_EQ(town.governorStanding, 5);
      EXPECT_EQ(governor.traitFlags & 2, 2);
      EXPECT_GE(governor.talent, 10);
      EXPECT_LE(governor.talent, 17);
      EXPECT_NE(officer->header.flags & kEntityReleased, 0u) << "the officer's unit is released";
      EXPECT_EQ(FindOriginalRosterUnit(flagship_, [officer](OriginalUnit* u) { return u == officer; }), nullptr);
    }
    EXPECT_EQ(og_alias_g_townTrialDeadlineYear, kYear);
    EXPECT_EQ(og_alias_g_townTrialDeadlineMonth, 0);
    EXPECT_EQ(og_alias_g_townTrialDeadlineDay, 17);
  }
}

TEST_F(VictoryLeave, OnTheTwentyEighthOfDecemberTheDeadlineIsInTheNextYear) {
  g_currentDate.month = 11;
  og_pack_g_gameClockDay.day = 28;
  ReleaseOriginalVictoryView(nullptr);
  EXPECT_EQ(og_alias_g_townTrialDeadlineYear, kYear + 1);
  EXPECT_EQ(og_alias_g_townTrialDeadlineMonth, 0);
  EXPECT_EQ(og_alias_g_townTrialDeadlineDay, 4);
}

TEST_F(VictoryLeave, ATownOutsideTheRecordsKeepsEveryGovernorAsHeWas) {
  og_alias_g_currentTownIndex = 90;
  g_townSurrendered = 1;
  g_visitGovernorGone = 1;
  ReleaseOriginalVictoryView(nullptr);
  EXPECT_EQ(static_cast<int8_t>(Governor().attitude), 3);
  EXPECT_EQ(og_alias_g_governorNameHistoryIndex, 0u);
  EXPECT_EQ(og_alias_g_townTrialDeadlineDay, 17) << "the deadline is still set";
}

TEST_F(VictoryLeave, TheTownsGuardsAreReleasedUnlessTheyAreThePlayers) {
  OriginalShip* guards[3];
  for (OriginalShip*& guard : guards) {
    guard = CreateOriginalShip(4, 1);
    guard->fleetRole = 1, guard->homeTown = kTown;
  }
  guards[2]->homeTown = kTown + 1;
  OriginalShip* joined = CreateOriginalShip(4, kAllegiancePlayer);
  joined->fleetRole = 1, joined->homeTown = kTown;
  AttachOriginalShipToFleet(joined, flagship_);
  g_townSurrendered = 1;
  ReleaseOriginalVictoryView(nullptr);
  EXPECT_NE(guards[0]->header.flags & kEntityReleased, 0u);
  EXPECT_NE(guards[1]->header.flags & kEntityReleased, 0u) << "the walk goes on past a release";
  EXPECT_EQ(guards[2]->header.flags & kEntityReleased, 0u) << "another town's";
  EXPECT_EQ(joined->header.flags & kEntityReleased, 0u) << "the player's";
}

struct DaysCase {
  int32_t actions;
  uint8_t hourStep;
  uint8_t day;  // the clock's day after (from the 10th)
};

TEST_F(VictoryLeave, EachActionLetsOneDayPassAndAClockThatCannotMoveEndsTheWait) {
  const DaysCase cases[] = {
      {0, 1, 10},
      {3, 1, 13},
      {-2, 1, 10},  // a negative count passes no day
      {2, 0, 10},   // a tuning file of 0: the wait ends
  };
  for (const DaysCase& c : cases) {
    SCOPED_TRACE(c.actions);
    Fresh();
    og_alias_g_portTickHoursDelta = c.hourStep;
    g_victoryScreenActionCount = c.actions;
    ReleaseOriginalVictoryView(nullptr);
    EXPECT_EQ(og_pack_g_gameClockDay.day, c.day);
    EXPECT_EQ(og_pack_g_gameClockDay.hour, 0) << "it stops as the last day completes";
    EXPECT_EQ(g_activeSimState, kSimStopped);
  }
}

TEST_F(VictoryLeave, TheFleetGetsItsOrdersAndTheBattlesPendingLootIsSettled) {
  FleetOf(3);
  OriginalShip* second = NextFleetShip(flagship_);
  for (bool inPort : {true, false}) {
    SCOPED_TRACE(inPort);
    InitializeOriginalVictoryView(nullptr);
    if (inPort)
      flagship_->header.flags |= kShipInPort;
    else
      flagship_->header.flags &= ~kShipInPort;
    AddOriginalEntityCallbackAction(&flagship_->header, 8, 1, RunOriginalShipAction004c5840, 7);
    AddOriginalEntityCallbackAction(&flagship_->header, 8, 2, RunOriginalShipAction004c5840, 9);
    second->header.flags |= kShipStruck;
    flagship_->header.flags &= ~kEntityNew, second->header.flags &= ~kEntityNew;
    flagship_->lootGold = 120, flagship_->lootJewels = 1.5f;
    flagship_->shipGold = 10, flagship_->cargoAmounts[12] = 0.5f;
    ReleaseOriginalVictoryView(nullptr);
    auto* current = static_cast<OriginalEntityActionNode*>(second->header.actionRoot.current);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(static_cast<int32_t>(current->value), inPort ? 24 : 29);
    auto* top = static_cast<OriginalEntityActionNode*>(flagship_->header.actionRoot.current);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(static_cast<int32_t>(top->value), 7) << "the depth-2 order is released";
    EXPECT_EQ(second->header.flags & kShipStruck, 0u);
    EXPECT_NE(flagship_->header.flags & kEntityNew, 0u) << "the fleet leader";
    EXPECT_EQ(second->header.flags & kEntityNew, 0u);
    EXPECT_EQ(flagship_->shipGold, 130u);
    EXPECT_FLOAT_EQ(flagship_->cargoAmounts[12], 2.0f);
    EXPECT_EQ(flagship_->lootGold, 0);
    EXPECT_EQ(flagship_->lootJewels, 0.0f);
  }
}

struct InfamyCase {
  uint8_t allegiance;
  uint8_t dual, none;
  int32_t gained;
};

TEST_F(VictoryLeave, TheCrewsTakenRaiseTheInfamyByTheFlagshipsColoursAndTheRecordIsShared) {
  const InfamyCase cases[] = {
      {kAllegiancePlayer, 3, 7, 5},  // 7 x 3 / 4
      {2, 3, 7, 12},                 // 7 x 7 / 4
  };
  for (const InfamyCase& c : cases) {
    SCOPED_TRACE(c.allegiance);
    InitializeOriginalVictoryView(nullptr);
    OriginalShip* beaten = Beaten(100, 0);
    g_visitSecuredShips[0] = beaten;
    g_victoryShipCount = 1;
    flagship_->header.allegiance = c.allegiance;
    og_alias_g_visitCrewScoreRateDual = c.dual, og_alias_g_visitCrewScoreRateNone = c.none;
    og_pack_g_visitPostBattleRecord.sailors = 4;
    og_pack_g_visitPostBattleRecord.gunners = 2;
    og_pack_g_visitPostBattleRecord.marines = 1;
    og_alias_g_visitScore = 100;
    uint32_t sailors = flagship_->sailorCount;
    ReleaseOriginalVictoryView(nullptr);
    EXPECT_EQ(og_alias_g_visitScore, 100 + c.gained);
    EXPECT_EQ(beaten->encounterFlags & 0x100010u, 0x100010u);
    EXPECT_EQ(flagship_->sailorCount, sailors + 4) << "the record is shared over the fleet";
    EXPECT_EQ(og_pack_g_visitPostBattleRecord.sailors, 0);
    EXPECT_EQ(g_victorySprites, nullptr);
    ReleaseOriginalEntity(&beaten->header);
  }
}

}  // namespace
