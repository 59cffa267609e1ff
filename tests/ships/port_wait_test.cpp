// A waiting day in port: the harbour fee and who pays it, the exemption by
// a letter of marque, and the arrest roll's certain and impossible cases.
#include <gtest/gtest.h>

#include "runtime/arena.h"
#include "runtime/image_vars.h"
#include "runtime/random.h"
#include "shell/view_stand_ins.h"
#include "ships/ship.h"
#include "ships/ship_world.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

constexpr int16_t kTown = 12;
constexpr int16_t kYear = 1650;

class Port : public TownShipWorld {
 protected:
  void SetUp() override {
    TownShipWorld::SetUp();
    RegisterStandInViews();
    memset(g_governorRecords, 0, sizeof g_governorRecords);
    og_alias_g_dockGoldAmount = 0;
    g_currentDate = {kYear, 4, 1};
    og_alias_g_gameClockDay = 10;
    Deadline(0, 0, 0);
    g_townTrialPending = 0;
    g_trialArrivalReason = 0;
    g_pendingViewCallback = nullptr;
    og_alias_g_currentTownIndex = kTown;
    OriginalSrand(11);
  }
  static std::vector<OriginalShip*> Fleet(std::vector<uint32_t> types) {
    std::vector<OriginalShip*> ships;
    for (uint32_t type : types) {
      OriginalShip* ship = CreateOriginalShip(type, kAllegiancePlayer);
      if (!ships.empty()) AttachOriginalShipToFleet(ship, ships.front());
      ships.push_back(ship);
    }
    return ships;
  }
  static OriginalGovernorYearRecord& Governor(int16_t town) {
    return g_governorRecords[OriginalTownYearSlot(static_cast<uint32_t>(town), kYear)];
  }
  // A town where an infamy of 25,000 at tier 0 makes the arrest certain.
  static void Certain(int16_t town) {
    g_townRecords[town].population = 10000;
    g_townRecords[town].nation = 2;
    og_alias_g_visitScore = 25000;
  }
  static void Deadline(uint16_t year, uint8_t month, uint8_t day) {
    og_alias_g_townTrialDeadlineYear = year;
    og_alias_g_townTrialDeadlineMonth = month;
    og_alias_g_townTrialDeadlineDay = day;
  }
  static bool Arrested() { return g_townTrialPending == 1 && OriginalViewIsPending(kViewTrial); }
};

}  // namespace

TEST_F(Port, TheFeeIsTheShipTypeWeightsOverSeven) {
  struct Case {
    uint32_t fee;
    std::vector<uint32_t> types;
  } cases[] = {{35, {0}}, {0, {kShipTypeRowingBoat}}, {8, {5, 5}}, {57, {0, 1}}};
  for (const Case& c : cases) {
    Reset();
    Fleet(c.types);
    og_alias_g_dockGoldAmount = 1000;
    UpdateOriginalFleetMarkerGroupAllotment();
    EXPECT_EQ(og_alias_g_dockGoldAmount, 1000 - static_cast<int32_t>(c.fee)) << c.types.size();
  }
}

TEST_F(Port, TheDockPaysFirstThenTheShipsFromTheFlagship) {
  auto ships = Fleet({0, kShipTypeRowingBoat});
  ships[0]->shipGold = 100;
  ships[1]->shipGold = 100;
  og_alias_g_dockGoldAmount = 20;
  UpdateOriginalFleetMarkerGroupAllotment();
  EXPECT_EQ(og_alias_g_dockGoldAmount, 0);
  EXPECT_EQ(ships[0]->shipGold, 100u - 15);
  EXPECT_EQ(ships[1]->shipGold, 100u);

  ships[0]->shipGold = 10;
  UpdateOriginalFleetMarkerGroupAllotment();
  EXPECT_EQ(ships[0]->shipGold, 0u);
  EXPECT_EQ(ships[1]->shipGold, 100u - 25);
}

TEST_F(Port, AnUnpaidFeeOffendsTheTownOneTimeInSix) {
  Fleet({0});
  int offended = 0;
  for (int day = 0; day < 600; ++day) {
    g_townRecords[kTown].standingAdjustment = 0;
    UpdateOriginalFleetMarkerGroupAllotment();
    offended += g_townRecords[kTown].standingAdjustment == -1;
  }
  EXPECT_GT(offended, 60);
  EXPECT_LT(offended, 140);
}

TEST_F(Port, ALetterOfTheGovernorsNationExemptsTheFleet) {
  Fleet({0});
  Governor(kTown).nation = 3;
  auto* letters = static_cast<OriginalGovernorLetterRecord*>(OriginalMalloc(2 * sizeof(OriginalGovernorLetterRecord)));
  letters[0] = {&letters[1], &letters[1], {1, 0, 0, 0}};
  letters[1] = {&letters[0], &letters[0], {3, 0, 0, 0}};
  og_alias_g_letterHistoryListHead = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(letters));
  og_alias_g_letterHistoryCount = 2;
  og_alias_g_dockGoldAmount = 1000;
  UpdateOriginalFleetMarkerGroupAllotment();
  EXPECT_EQ(og_alias_g_dockGoldAmount, 1000);
  EXPECT_EQ(g_eventListCursor, &letters[1]);

  letters[1].values[0] = 4;
  UpdateOriginalFleetMarkerGroupAllotment();
  EXPECT_EQ(og_alias_g_dockGoldAmount, 1000 - 35);
  OriginalFree(letters);
}

TEST_F(Port, TownsAbove80AndNoTownChargeNothing) {
  Fleet({0});
  for (int16_t town : {80, 81, 84, 85, -1}) {
    og_alias_g_currentTownIndex = town;
    og_alias_g_dockGoldAmount = 1000;
    UpdateOriginalFleetMarkerGroupAllotment();
    EXPECT_EQ(og_alias_g_dockGoldAmount, town == 80 ? 965 : 1000) << town;
  }
}

TEST_F(Port, GreatInfamyAtTier0InABigTownIsCertainArrest) {
  Certain(kTown);
  StartOriginalTownTrialSequence();
  EXPECT_TRUE(Arrested());
  EXPECT_EQ(g_trialArrivalReason, kTrialArrestedInPort);
}

TEST_F(Port, NoArrestWhereTheRollCannotSucceed) {
  struct Case {
    const char* what;
    void (*set)();
  } cases[] = {
      {"infamy below 5000", [] { og_alias_g_visitScore = 4999; }},
      {"tier 4", [] { g_townRecords[kTown].governorStanding = 4; }},
      {"tier 5", [] { g_townRecords[kTown].governorStanding = 9; }},
      {"a pirate town", [] { g_townRecords[kTown].nation = kNationPirate; }},
      {"no population", [] { g_townRecords[kTown].population = 0; }},
      {"a governor who never arrests", [] { Governor(kTown).topicKind = kGovernorTopicNoArrest; }},
      {"an arrest pending", [] { g_townTrialPending = 2; }},
      {"town 80",
       [] {
         og_alias_g_currentTownIndex = 80;
         Certain(80);
       }},
      {"the deadline day", [] { Deadline(kYear, 4, 10); }},
      {"before the deadline", [] { Deadline(kYear + 1, 0, 1); }},
  };
  for (const Case& c : cases) {
    Reset();
    SetUp();
    Certain(kTown);
    c.set();
    for (int day = 0; day < 20; ++day) StartOriginalTownTrialSequence();
    EXPECT_EQ(g_pendingViewCallback, nullptr) << c.what;
    EXPECT_NE(g_townTrialPending, 1) << c.what;
  }
}

TEST_F(Port, TheDayAfterTheDeadlineMayArrest) {
  Certain(kTown);
  Deadline(kYear, 4, 9);
  StartOriginalTownTrialSequence();
  EXPECT_TRUE(Arrested());
}
