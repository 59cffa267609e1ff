#include <gtest/gtest.h>

#include <cstring>

#include "gfx/slider.h"
#include "screens/aftermath/victory_fixture.h"
#include "world/tuning_block.h"

namespace {

class VictoryCargo : public VictoryTest {
 protected:
  static OriginalControlNode* Pillage(int32_t id) { return FindOriginalRootControl(g_victorySeaPillageRoot, id); }
  static OriginalControlNode* Slider(int32_t slot) { return Pillage(kVictoryCargoFirstSlot + 10 * slot + 3); }
  static uint32_t Positions(int32_t slot) { return Slider(slot)->visualPayloads[2]; }
  static uint32_t HighLimit(int32_t slot) { return Slider(slot)->visualPayloads[3] >> 16; }
  static const char* Left(int32_t slot) { return Caption(g_victorySeaPillageRoot, kVictoryCargoFirstSlot + 10 * slot + 1); }
  static const char* Right(int32_t slot) { return Caption(g_victorySeaPillageRoot, kVictoryCargoFirstSlot + 10 * slot + 5); }
  // The rows in the all-ships view.
  static void AllShips() {
    g_victorySingleShipFlag = 0;
    RefreshOriginalVictoryCargoRows();
  }
};

TEST_F(VictoryCargo, OnlyKindsTheShipsCarryBecomeRowsJewelsNever) {
  Empty(100)->cargoAmounts[12] = 5.0f;
  Empty(200)->cargoAmounts[12] = 3.0f;
  InitializeOriginalVictoryView(nullptr);
  EXPECT_EQ(g_victoryCargoRowCount, 0);
  EXPECT_NE(Pillage(kVictoryCargoUpArrow)->flags & kControlHidden, 0u);
  EXPECT_NE(Pillage(kVictoryCargoDownArrow)->flags & kControlHidden, 0u);
}

TEST_F(VictoryCargo, RowsComeInKindOrderWithTheFleetsAmount) {
  OriginalShip* a = Empty(100);
  OriginalShip* b = Empty(200);
  a->cargoAmounts[1] = 4.0f, b->cargoAmounts[1] = -4.0f;  // adds up to nothing
  a->cargoAmounts[13] = 2.0f;
  b->sailorCount = 7, a->marineCount = 3;
  b->shotUnits = 3 * 2048;
  flagship_->cargoAmounts[13] = 9.0f;
  InitializeOriginalVictoryView(nullptr);
  ASSERT_EQ(g_victoryCargoRowCount, 4);
  const int32_t kinds[] = {13, 16, 15, 22};
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(g_victoryCargoRows[i].kind, kinds[i]) << i;
  EXPECT_STREQ(g_victoryCargoRows[0].label, "Luxuries");
  EXPECT_FLOAT_EQ(g_victoryCargoRows[0].fleetAmount, 9.0f);
  EXPECT_STREQ(g_victoryCargoRows[1].label, "Marines");
  EXPECT_FLOAT_EQ(g_victoryCargoRows[3].total, 3.0f);
}

struct RangeCase {
  float total;
  uint32_t positions;
};

TEST_F(VictoryCargo, TheSliderHasOnePositionMoreThanTheTotalRoundedUp) {
  const RangeCase cases[] = {{12.5f, 14}, {12.0f, 13}, {0.25f, 2}};
  for (const RangeCase& c : cases) {
    TownWorld::Reset();
    flagship_ = Flagship();
    Empty(100)->cargoAmounts[0] = c.total - 1.0f;
    Empty(200)->cargoAmounts[0] = 1.0f;
    InitializeOriginalVictoryView(nullptr);
    AllShips();
    EXPECT_EQ(Positions(0), c.positions) << c.total;
    ReleaseOriginalVictoryView(nullptr);
  }
}

TEST_F(VictoryCargo, FreeHoldWeightLimitsTheSlider) {
  Empty(100)->sailorCount = 150;
  Empty(200)->sailorCount = 150;
  InitializeOriginalVictoryView(nullptr);
  double capacity = OriginalShipClassCapacityBase(flagship_->shipType);
  flagship_->loadTotal = static_cast<uint32_t>((capacity - 10.0) * 2048.0);
  AllShips();
  EXPECT_EQ(og_alias_g_crewUnitCostScalar, 200);
  EXPECT_EQ(Positions(0), 301u);
  EXPECT_EQ(HighLimit(0), 102u) << "10 units at 200/2048 each";
}

TEST_F(VictoryCargo, AmountLabelsShowDecimalsForGoodsAndWholeNumbersForCrews) {
  Empty(100)->cargoAmounts[0] = 12.5f;
  Empty(200)->sailorCount = 7;
  flagship_->cargoAmounts[0] = 0.0f;
  InitializeOriginalVictoryView(nullptr);
  AllShips();
  EXPECT_STREQ(Left(0), "12.6") << "a nonzero amount is raised by 0.05";
  EXPECT_STREQ(Right(0), "0.0");
  EXPECT_STREQ(Left(1), "7");
  g_victoryCargoRows[0].takenTotal = 12.5f;
  g_victoryCargoRows[1].takenTotal = 7.0f;
  RefreshOriginalVictoryCargoRowLabels(Slider(0));
  RefreshOriginalVictoryCargoRowLabels(Slider(1));
  EXPECT_STREQ(Left(0), "0.0");
  EXPECT_STREQ(Right(0), "12.6");
  EXPECT_STREQ(Left(1), "0");
}

struct GaugeCase {
  double usedPerCapacity;
  int32_t top;  // the gauge lies from 200 to 287 in the panel
};

TEST_F(VictoryCargo, TheGaugeGrowsWithTheUsedWeightAndIsFullWithoutCapacity) {
  Empty(100)->cargoAmounts[0] = 1.0f;
  InitializeOriginalVictoryView(nullptr);
  OriginalControlNode* gauge = Pillage(kVictoryCargoGauge);
  const GaugeCase cases[] = {{0.0, 287}, {0.5, 244}, {2.0, 113}, {4.0, 200}};
  for (const GaugeCase& c : cases) {
    g_victoryCargoWeightCapacity = 100.0f;
    g_victoryCargoWeightUsed = static_cast<float>(100.0 * c.usedPerCapacity);
    RefreshOriginalVictoryCargoGauge();
    EXPECT_EQ(gauge->top, c.top) << c.usedPerCapacity;
  }
  for (float capacity : {0.0f, -5.0f}) {
    g_victoryCargoWeightCapacity = capacity;
    g_victoryCargoWeightUsed = 30.0f;
    RefreshOriginalVictoryCargoGauge();
    EXPECT_EQ(gauge->top, 200) << "capacity " << capacity;
  }
}

TEST_F(VictoryCargo, UsedWeightPastCapacityLeavesNothingAvailable) {
  Empty(100)->cargoAmounts[0] = 1.0f;
  InitializeOriginalVictoryView(nullptr);
  flagship_->loadTotal = static_cast<uint32_t>((OriginalShipClassCapacityBase(flagship_->shipType) + 5.0) * 2048.0);
  UpdateOriginalVictoryCargoCapacity();
  EXPECT_FLOAT_EQ(g_victoryCargoWeightAvailable, 0.0f);
  flagship_->shipType = 9;  // a type outside the tuning table holds nothing
  UpdateOriginalVictoryCargoCapacity();
  EXPECT_FLOAT_EQ(g_victoryCargoWeightCapacity, 0.0f);
}

struct FindCase {
  int32_t expected, start, direction, perShip, ship, fallback;
};

TEST_F(VictoryCargo, TheFinderTakesTheFirstRowWithSomethingToShow) {
  OriginalShip* a = Empty(100);
  OriginalShip* b = Empty(200);
  a->cargoAmounts[0] = 1.0f;
  b->cargoAmounts[3] = 1.0f;
  b->sailorCount = 2;
  InitializeOriginalVictoryView(nullptr);
  ASSERT_EQ(g_victoryCargoRowCount, 3);  // food, tobacco, sailors
  int32_t ia = g_visitSecuredShips[0] == a ? 0 : 1, ib = 1 - ia;
  const FindCase cases[] = {
      // expected, start, direction, per ship, ship, fallback
      {0, 0, 1, 0, 0, 2},
      {1, 0, 1, 1, ib, 2},
      {2, 2, -1, 1, ib, 0},
      {0, 2, -1, 1, ia, 1},
      {2, 3, 1, 0, 0, 2},     // start past the last row
      {1, 1, 1, 1, 64, 1},    // no such ship slot
      {0, 1, 1, 1, ia, 25},   // a fallback that is no row
  };
  for (const FindCase& c : cases)
    EXPECT_EQ(FindShippingVictoryCargoRow(c.start, c.direction, c.perShip, c.ship, c.fallback), c.expected)
        << c.start << " " << c.direction << " " << c.perShip << " " << c.ship << " " << c.fallback;
  std::memset(g_victoryCargoRows, 0, sizeof g_victoryCargoRows);
  g_victoryCargoRowCount = 21;
  EXPECT_EQ(FindShippingVictoryCargoRow(0, 1, 1, 0, 25), 0) << "nothing qualifies among 21 rows";
}

TEST_F(VictoryCargo, WhatWasMarkedMovesIntoTheVisitRecord) {
  OriginalShip* ship = Empty(100);
  ship->cargoAmounts[0] = 10.0f;
  ship->sailorCount = 9;
  ship->cannonCount = 0;
  ship->shotUnits = 4 * 2048;
  InitializeOriginalVictoryView(nullptr);
  ASSERT_EQ(g_victoryCargoRowCount, 3);  // food, sailors, shot
  g_victoryCargoRows[0].taken[0] = 2.5f;
  g_victoryCargoRows[1].taken[0] = 4.7f;
  g_victoryCargoRows[2].taken[0] = 1.5f;
  ApplyOriginalVictoryCargoSelection();
  const OriginalPostBattleRecord& record = og_pack_g_visitPostBattleRecord;
  EXPECT_FLOAT_EQ(record.goods[0], 2.5f);
  EXPECT_EQ(record.sailors, 4) << "crews are taken whole";
  EXPECT_FLOAT_EQ(record.shot, 3072.0f);
  EXPECT_FLOAT_EQ(ship->cargoAmounts[0], 7.5f);
  EXPECT_EQ(ship->sailorCount, 5u);
  EXPECT_EQ(ship->shotUnits, 4u * 2048 - 3072);
}

}  // namespace
