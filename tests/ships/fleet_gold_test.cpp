// The fleet's gold over the dock and the ships, and the fame.
#include "world/fleet_gold.h"

#include <gtest/gtest.h>

#include "fleet_fixture.h"

namespace {

class FleetGold : public FleetWorld {
 protected:
  OriginalShip* flagship = nullptr;
  OriginalShip* second = nullptr;
  void SetUp() override {
    FleetWorld::SetUp();
    flagship = Ship();
    second = Ship();
    Fleet({flagship, second});
    SetOriginalPrimaryShip(flagship);
  }
  void Purse(uint32_t dock, uint32_t first, uint32_t other) {
    Dock().gold = dock, flagship->shipGold = first, second->shipGold = other;
  }
};

TEST_F(FleetGold, SumsResetsAndDepositsToTheSmallerPurse) {
  Purse(100, 50, 25);
  EXPECT_EQ(SumOriginalFleetField53c(), 175u);
  DepositOriginalPlunderToFlagship(30.9f);
  EXPECT_EQ(Dock().gold, 130u);  // the flagship holds less than the dock
  EXPECT_EQ(og_alias_g_playerCashOnHand, 205u);

  Purse(50, 100, 0);
  DepositOriginalPlunderToFlagship(30.0f);
  EXPECT_EQ(flagship->shipGold, 130u);
  EXPECT_EQ(Dock().gold, 50u);

  ResetOriginalFleetPlunderTotals();
  EXPECT_EQ(SumOriginalFleetField53c(), 0u);
  EXPECT_EQ(og_alias_g_playerCashOnHand, 180u);  // kept until recomputed
}

TEST_F(FleetGold, PaymentsTakeFromTheShipsAndTheDockPaysOnlyWholeRemainders) {
  struct Row {
    float amount;
    uint32_t dock, first, other, dockAfter, firstAfter, otherAfter;
  };
  const Row rows[] = {
      {250, 200, 100, 500, 50, 0, 500},  // the flagship pays 100, the dock the remaining 150
      {1000, 100, 300, 300, 100, 0, 0},  // the remaining 400 is dropped
      {80, 100, 300, 0, 20, 300, 0},     // the dock covers it all
      {150, 100, 300, 0, 100, 150, 0},   // the flagship covers it
  };
  for (const Row& row : rows) {
    Purse(row.dock, row.first, row.other);
    DistributeOriginalPlunderAcrossFleet(row.amount);
    EXPECT_EQ(Dock().gold, row.dockAfter) << row.amount;
    EXPECT_EQ(flagship->shipGold, row.firstAfter) << row.amount;
    EXPECT_EQ(second->shipGold, row.otherAfter) << row.amount;
    EXPECT_EQ(og_alias_g_playerCashOnHand, row.dockAfter + row.firstAfter + row.otherAfter) << row.amount;
  }
}

TEST_F(FleetGold, WithoutAFlagshipOnlyTheDockIsSummed) {
  SetOriginalPrimaryShip(nullptr);
  Purse(70, 500, 500);
  og_alias_g_playerCashOnHand = 1;
  EXPECT_EQ(SumOriginalFleetField53c(), 70u);
  DepositOriginalPlunderToFlagship(10.0f);
  DistributeOriginalPlunderAcrossFleet(10.0f);
  ResetOriginalFleetPlunderTotals();
  AggregateOriginalFleetValuation();
  EXPECT_EQ(Dock().gold, 70u);
  EXPECT_EQ(og_alias_g_playerCashOnHand, 1u);
}

TEST_F(FleetGold, FameWeighsShipsCrewsCannonsOfficersAndCash) {
  SetOriginalPrimaryShip(nullptr);
  OriginalShip* lone = Ship(0);
  SetOriginalPrimaryShip(lone);
  lone->sailorCount = 10, lone->cannonCount = 20;
  AggregateOriginalFleetValuation();
  EXPECT_EQ(og_alias_g_playerScoreTotal, 250u + 10 + 20);

  og_alias_g_playerCashOnHand = 12345;
  og_alias_g_fleetTreasureValue = 7.9f;
  og_alias_g_playerScoreBonus = 5, og_alias_g_playerScoreCashOffset = 3;
  AggregateOriginalFleetValuation();
  EXPECT_EQ(og_alias_g_playerScoreTotal, 7u + 280 + 123 + 5 - 3);

  og_alias_g_playerScoreCashOffset = 100000;
  AggregateOriginalFleetValuation();
  EXPECT_EQ(og_alias_g_playerScoreTotal, 0u);
}

TEST_F(FleetGold, FameCountsRosterOfficersAndInPortTheDock) {
  OriginalUnit* officer = Unit(16);
  officer->header.allegiance = kAllegiancePlayer;
  for (int i = 1; i <= 5; ++i) officer->profileBytes[i] = 4;  // skills 20: 10 with weight 2
  AttachOriginalUnitToShipRoster(flagship, officer);
  AttachOriginalUnitToShipRoster(flagship, Unit(12));
  flagship->sailorCount = second->sailorCount = 0;
  AggregateOriginalFleetValuation();
  EXPECT_EQ(og_alias_g_playerScoreTotal, 2u * 250 + 10);

  OriginalUnit* docked = Unit(16);
  for (int i = 1; i <= 5; ++i) docked->profileBytes[i] = 2;
  RecordOriginalPostBattleEntityOutcome(&Dock(), docked);
  Dock().officers = 3;  // more than the participants held: the walk stops at the end
  Dock().cannons = 4, Dock().sailors = 8;
  SetOriginalFleetFlag400(flagship);
  AggregateOriginalFleetValuation();
  EXPECT_EQ(og_alias_g_playerScoreTotal, 2u * 250 + 10 + 4 + 8 + 5);
  Dock().officers = 1;
}

// A roster whose last link points back at its head is walked once.
TEST_F(FleetGold, ADamagedRosterLoopIsWalkedForItsCountsOnly) {
  OriginalUnit* officer = Unit(16);
  officer->header.allegiance = kAllegiancePlayer;
  for (int i = 1; i <= 5; ++i) officer->profileBytes[i] = 4;
  AttachOriginalUnitToShipRoster(flagship, officer);
  officer->rosterNext = EntityLink(officer);
  flagship->sailorCount = second->sailorCount = 0;
  AggregateOriginalFleetValuation();
  EXPECT_EQ(og_alias_g_playerScoreTotal, 2u * 250 + 10);
  officer->rosterNext = 0;
}

}  // namespace
