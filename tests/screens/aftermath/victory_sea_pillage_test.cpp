#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/aftermath/victory_fixture.h"
#include "ships/ship.h"
#include "world/tuning_block.h"
#include "world/fleet_walk.h"

namespace {

constexpr int32_t kSecure = 55, kKill = 56, kSink = 57;
constexpr uint32_t kPrizeMark = 0x80000;

class SeaPillage : public VictoryTest {
 protected:
  static OriginalControlNode* Pillage(int32_t id) { return FindOriginalRootControl(g_victorySeaPillageRoot, id); }
  static bool Disabled(int32_t id) { return (Pillage(id)->flags & kControlDisabled) != 0; }
  static OriginalVictoryCargoRow& RowOf(int32_t kind) {
    for (int32_t i = 0; i < g_victoryCargoRowCount; ++i)
      if (g_victoryCargoRows[i].kind == kind) return g_victoryCargoRows[i];
    ADD_FAILURE() << "no row of kind " << kind;
    return g_victoryCargoRows[0];
  }
  static uint32_t FleetSailors() {
    uint32_t sailors = 0;
    ForEachPlayerFleetShip([&](OriginalShip* ship) { sailors += ship->sailorCount; });
    return sailors;
  }
  static void Open() { Send(g_victorySeaPillageRoot, kUiEventActivated, 0); }
};

TEST_F(SeaPillage, WithNoShipListedBrowsingIsDisabledAndTheLootIsStillShown) {
  InitializeOriginalVictoryView(nullptr);
  g_visitCashTotal = 500;
  g_visitValuablesTotal = 1.0f;
  Open();
  for (int32_t id : {2, 3, 4, 5}) EXPECT_TRUE(Disabled(id)) << id;
  EXPECT_STREQ(Caption(g_victorySeaPillageRoot, 1), "");
  for (int32_t id = 16; id <= 20; ++id)  // the sidebar's ship controls
    EXPECT_NE(FindOriginalRootControl(g_currentUiRoot, id)->flags & kControlHidden, 0u) << id;
  EXPECT_NE(Pillage(165)->flags & kControlTextBuffer, 0u);
  EXPECT_STREQ(Caption(g_victorySeaPillageRoot, 166), "500 Pesos");
  EXPECT_STREQ(Caption(g_victorySeaPillageRoot, 167), "1 Jewel");
}

struct LootCase {
  int32_t cash;
  float jewels;
  const char *pesos, *jewelsLine;
};

TEST_F(SeaPillage, TheLootLinesCountPesosAndJewels) {
  const LootCase cases[] = {
      {500, 1.0f, "500 Pesos", "1 Jewel"},
      {0, 2.0f, "0 Pesos", "2 Jewels"},
      {7, 1.5f, "7 Pesos", "1 Jewels"},
      {0, 0.0f, "(kept)", "(kept)"},  // nothing taken: the lines stay as they were
  };
  Empty(100)->cargoAmounts[0] = 5.0f;
  Empty(200)->cargoAmounts[0] = 5.0f;
  InitializeOriginalVictoryView(nullptr);
  for (const LootCase& c : cases) {
    SetOriginalControlTextById(g_victorySeaPillageRoot, 166, "(kept)", 0);
    SetOriginalControlTextById(g_victorySeaPillageRoot, 167, "(kept)", 0);
    g_visitCashTotal = c.cash;
    g_visitValuablesTotal = c.jewels;
    Open();
    EXPECT_STREQ(Caption(g_victorySeaPillageRoot, 166), c.pesos) << c.cash;
    EXPECT_STREQ(Caption(g_victorySeaPillageRoot, 167), c.jewelsLine) << c.jewels;
  }
  EXPECT_TRUE(Disabled(2)) << "the first ship is selected";
  EXPECT_FALSE(Disabled(3));
  EXPECT_EQ(g_previewShipHeading, 96);
  EXPECT_EQ(Pillage(6)->visualKinds[0], kVisualCustomDraw);
}

TEST_F(SeaPillage, AllWithOneShipListedActsOnThatShipAlone) {
  Empty(100)->sailorCount = 9;
  InitializeOriginalVictoryView(nullptr);
  Press(g_victorySeaPillageRoot, 53);
  EXPECT_STREQ(Caption(g_victorySeaPillageRoot, kSecure), "SECURE ALL SHIPS");
  ResetOriginalMovieRequests(1);
  Release(g_victorySeaPillageRoot, kSecure);
  EXPECT_TRUE(IsOpen(g_officerShortageRoot));
  EXPECT_EQ(QueuedMovies(), std::vector<std::string>{"gfx/ad/sm/smnooff.smk"}) << "the single ship's refusal";
  EXPECT_EQ(g_victoryShipCount, 1);
}

TEST_F(SeaPillage, KillingAllCrewsScoresEachShipByItsRatesAndSharesTheMarkedMenOnce) {
  // The rate sets none, single and dual; 8 killed and 2 taken from each.
  const uint32_t flags[] = {0, 0x10000, 0x810000};
  for (uint32_t f : flags) {
    OriginalShip* ship = Empty(100);
    ship->sailorCount = 10;
    ship->encounterFlags = f;
  }
  flagship_->sailorCount = 30;
  InitializeOriginalVictoryView(nullptr);
  ASSERT_EQ(g_victoryShipCount, 3);
  OriginalVictoryCargoRow& sailors = RowOf(kVictoryCargoSailors);
  for (int32_t j = 0; j < 3; ++j) sailors.aboard[j] = 8.0f, sailors.taken[j] = 2.0f;
  sailors.takenTotal = 6.0f;
  Press(g_victorySeaPillageRoot, 53);
  og_alias_g_visitScore = 0;
  uint32_t before = FleetSailors();
  Release(g_victorySeaPillageRoot, kKill);
  EXPECT_EQ(og_alias_g_visitScore, (16u + 2u) + (4u + 0u) + (40u + 6u));
  EXPECT_EQ(FleetSailors(), before + 6);
  for (int32_t j = 0; j < 3; ++j) EXPECT_EQ(g_visitSecuredShips[j]->sailorCount, 0u) << j;
  EXPECT_EQ(g_victoryShipCount, 3) << "the ships stay listed";
  EXPECT_FLOAT_EQ(sailors.total, 0.0f);
  EXPECT_FLOAT_EQ(sailors.takenTotal, 0.0f);
}

struct TopUpCase {
  uint32_t beaten;   // sailors aboard the beaten ship; -1: its minimum
  uint32_t spare;    // the flagship's sailors above its own minimum
  uint32_t aboard;   // the secured ship's sailors after; -1: its minimum
  uint32_t lent;
};

TEST_F(SeaPillage, SecuringTopsTheCrewUpFromTheFleetAsFarAsItCanLend) {
  constexpr uint32_t kMinimum = ~0u;
  const TopUpCase cases[] = {
      {kMinimum, 10, kMinimum, 0},
      {0, 10, kMinimum, kMinimum},
      {2, 1, 3, 1},
      {0, 0, 0, 0},  // nobody to lend: the ship sails short
  };
  for (const TopUpCase& c : cases) {
    TownWorld::Reset();
    flagship_ = Flagship();
    Officers(1);
    OriginalShip* ship = Empty(100);
    uint32_t minimum = OriginalVictoryShipMinimumCrew(ship);
    ASSERT_GT(minimum, 3u);
    ship->sailorCount = c.beaten == kMinimum ? minimum : c.beaten;
    flagship_->sailorCount = OriginalVictoryShipMinimumCrew(flagship_) + c.spare;
    uint32_t fleet = flagship_->sailorCount;
    InitializeOriginalVictoryView(nullptr);
    SecureOriginalVictoryShip(0);
    EXPECT_EQ(ship->sailorCount, c.aboard == kMinimum ? minimum : c.aboard) << c.beaten << " " << c.spare;
    EXPECT_EQ(fleet - flagship_->sailorCount, c.lent == kMinimum ? minimum : c.lent) << c.beaten << " " << c.spare;
    EXPECT_EQ(OriginalFleetLeaderOf(ship), flagship_);
    EXPECT_NE(ship->header.flags & kPrizeMark, 0u);
    EXPECT_NE(ship->rosterHead, 0u) << "an officer went aboard";
    EXPECT_EQ(g_victoryShipCount, 0);
    EXPECT_TRUE(IsOpen(g_visitNoShipsRoot));
    ReleaseOriginalVictoryView(nullptr);
  }
}

TEST_F(SeaPillage, TheFirstOfTenShipsLeavesTheOthersAndTheirAmountsInOrder) {
  for (bool sink : {false, true}) {
    TownWorld::Reset();
    flagship_ = Flagship();
    std::vector<OriginalShip*> ships;
    for (int32_t i = 0; i < 10; ++i) {
      ships.push_back(Empty(100 + i));
      ships.back()->cargoAmounts[0] = static_cast<float>(i + 1);
    }
    InitializeOriginalVictoryView(nullptr);
    ASSERT_EQ(g_victoryShipCount, 10);
    std::vector<OriginalShip*> listed(g_visitSecuredShips, g_visitSecuredShips + 10);
    OriginalVictoryCargoRow& food = g_victoryCargoRows[0];
    std::vector<float> amounts(food.aboard, food.aboard + 10);
    food.aboard[0] -= 0.5f, food.taken[0] = 0.5f;
    food.aboard[5] -= 2.0f, food.taken[5] = 2.0f;
    food.takenTotal = 2.5f;
    float total = food.total, fleet = food.fleetAmount;
    OriginalPostBattleRecord record;
    ConstructOriginalPostBattleRecord(&record);
    if (sink)
      SinkOriginalVictoryShip(&record, 0);
    else
      SecureOriginalVictoryShip(0);
    ASSERT_EQ(g_victoryShipCount, 9) << sink;
    for (int32_t j = 0; j < 9; ++j) {
      EXPECT_EQ(g_visitSecuredShips[j], listed[j + 1]) << j;
      EXPECT_FLOAT_EQ(food.aboard[j] + food.taken[j], amounts[j + 1]) << j;
    }
    EXPECT_FLOAT_EQ(food.taken[4], 2.0f);
    EXPECT_FLOAT_EQ(food.aboard[9] + food.taken[9], 0.0f);
    EXPECT_EQ(g_visitSecuredShips[9], nullptr);
    EXPECT_FLOAT_EQ(food.total, total - amounts[0]);
    EXPECT_FLOAT_EQ(food.takenTotal, 2.0f);
    EXPECT_FLOAT_EQ(food.fleetAmount, fleet + (sink ? 0.5f : amounts[0]));
    EXPECT_FLOAT_EQ(record.goods[0], sink ? 0.5f : 0.0f) << "what was marked is taken off before it sinks";
    EXPECT_EQ((listed[0]->header.flags & kEntityReleased) != 0, sink);
    OriginalFunction004204a0(&record, 0);
    OriginalFunction0041f990(&record);
    ReleaseOriginalVictoryView(nullptr);
  }
}

TEST_F(SeaPillage, SecuringAllPassesWhenSurplusesCoverTheDeficits) {
  Officers(2);
  flagship_->sailorCount = 0;
  Empty(100)->sailorCount = 0;
  OriginalShip* rich = Empty(200);
  InitializeOriginalVictoryView(nullptr);
  rich->sailorCount = 2 * OriginalVictoryShipMinimumCrew(rich);
  Press(g_victorySeaPillageRoot, 53);
  Release(g_victorySeaPillageRoot, kSecure);
  EXPECT_FALSE(IsOpen(g_sailorShortageRoot));
  EXPECT_FALSE(IsOpen(g_officerShortageRoot));
  EXPECT_EQ(g_victoryShipCount, 0);
  EXPECT_EQ(OriginalFleetLeaderOf(rich), flagship_);
  EXPECT_TRUE(IsOpen(g_visitNoShipsRoot));
}

TEST_F(SeaPillage, AFullFleetRefusesTheSecureButton) {
  Officers(1);
  FleetOf(12);
  OriginalShip* ship = Empty(100);
  ship->sailorCount = OriginalVictoryShipMinimumCrew(ship);
  InitializeOriginalVictoryView(nullptr);
  Release(g_victorySeaPillageRoot, kSecure);
  EXPECT_TRUE(IsOpen(g_fleetFullRoot));
  EXPECT_EQ(g_victoryShipCount, 1);
  EXPECT_NE(OriginalFleetLeaderOf(ship), flagship_);
}

TEST_F(SeaPillage, SinkingTheLastShipOpensTheNoShipsMessage) {
  OriginalShip* ship = Empty(100);
  ship->sailorCount = 5;
  InitializeOriginalVictoryView(nullptr);
  Release(g_victorySeaPillageRoot, kSink);
  EXPECT_EQ(g_victoryShipCount, 0);
  EXPECT_NE(ship->header.flags & kEntityReleased, 0u);
  EXPECT_TRUE(IsOpen(g_visitNoShipsRoot));
  EXPECT_EQ(g_victorySelectedShipIndex, -1);
}

TEST_F(SeaPillage, MarkingForAllShipsWalksTheShipsInListOrder) {
  for (int i = 0; i < 4; ++i) Empty(100);
  InitializeOriginalVictoryView(nullptr);
  const float food[] = {1.5f, 0.0f, 2.0f};
  for (int32_t j = 0; j < 3; ++j) g_visitSecuredShips[j]->cargoAmounts[0] = food[j];
  g_visitSecuredShips[3]->sailorCount = 1;  // a fourth ship without food
  BuildOriginalVictoryCargoRows();
  Press(g_victorySeaPillageRoot, 53);
  OriginalVictoryCargoRow& row = RowOf(0);
  struct Step {
    int32_t control;
    uint32_t value;  // the slider's
    float taken0, taken2;
  };
  const Step steps[] = {
      {104, 0, 1.0f, 0.0f},  // take one
      {104, 0, 1.5f, 0.5f},  // the rest of the first ship, then the third's
      {102, 0, 0.5f, 0.5f},  // give one back, from the first ship on
      {103, 3, 1.5f, 1.5f},  // the slider at 3: two more, in list order
      {103, 1, 0.0f, 1.0f},  // back down to 1, from the first ship on
  };
  for (const Step& step : steps) {
    if (step.control == 103) Pillage(103)->value = step.value;
    Press(g_victorySeaPillageRoot, step.control);
    EXPECT_FLOAT_EQ(row.taken[0], step.taken0) << step.control << " " << step.value;
    EXPECT_FLOAT_EQ(row.taken[2], step.taken2) << step.control << " " << step.value;
    EXPECT_FLOAT_EQ(row.taken[0] + row.taken[1] + row.taken[2], row.takenTotal);
    EXPECT_FLOAT_EQ(row.aboard[0] + row.taken[0], 1.5f);
  }
}

TEST_F(SeaPillage, TheTakeButtonStopsAtTheHoldAndTheSingleViewTakesFromTheSelectedShip) {
  Empty(100)->cargoAmounts[0] = 3.0f;
  Empty(200)->cargoAmounts[0] = 4.0f;
  InitializeOriginalVictoryView(nullptr);
  ASSERT_EQ(g_victorySingleShipFlag & 1, 1);
  Release(g_victorySeaPillageRoot, 3);  // the second ship
  ASSERT_EQ(g_victorySelectedShipIndex, 1);
  OriginalVictoryCargoRow& row = RowOf(0);
  Press(g_victorySeaPillageRoot, 104);
  EXPECT_FLOAT_EQ(row.taken[1], 1.0f);
  EXPECT_FLOAT_EQ(row.taken[0], 0.0f);
  flagship_->loadTotal = static_cast<uint32_t>(OriginalShipClassCapacityBase(flagship_->shipType) * 2048.0);
  RefreshOriginalVictoryCargoRows();
  Press(g_victorySeaPillageRoot, 104);
  EXPECT_FLOAT_EQ(row.taken[1], 1.0f) << "no room for another ton";
  Press(g_victorySeaPillageRoot, 102);
  EXPECT_FLOAT_EQ(row.taken[1], 0.0f) << "giving back needs no room";
}

}  // namespace
