// NPC trade over a small world: loading singles or half the free room,
// taking cargo aboard, unloading a month's need, the rank order and the
// destination choice by deficit, peace and distance.
#include "ships/npc_trade.h"

#include <gtest/gtest.h>

#include "ships/fleet_fixture.h"
#include "ships/image_vars.h"
#include "world/economy_tables.h"
#include "world/town_records.h"
#include "world/town_routes.h"

namespace {

constexpr uint8_t kSugar = 2, kRum = 1;

class NpcTrade : public FleetWorld {
 protected:
  void SetUp() override {
    FleetWorld::SetUp();
    saved_ = g_cargoCapacityTiers[0];
    g_cargoCapacityTiers[0] = 100;
    for (uint32_t c = 0; c < 14; ++c) g_commodityDailyRates[c] = 0;
    for (uint8_t& relation : g_diplomacyRelations) relation = 4;
  }
  void TearDown() override {
    g_cargoCapacityTiers[0] = saved_;
    FleetWorld::TearDown();
  }
  // A cargo trader of type 0 with free tons of free room and holdRoom tons
  // its hold can still take.
  static OriginalShip* Trader(float freeTons, float holdRoom) {
    OriginalShip* ship = CreateOriginalShip(0, 1);
    ship->shipTier = 0;
    ship->routeTradeWord = freeTons * 2048.0f;
    ship->loadTotal = static_cast<uint32_t>((g_shipClassCapacity[0] - holdRoom) * 2048.0f);
    return ship;
  }
  static void Town(uint32_t town, uint8_t nation, int32_t x, uint16_t population = 100) {
    g_townRecords[town].population = population;
    g_townRecords[town].nation = nation;
    g_townRecords[town].worldX = x;
    for (uint8_t c = 0; c < 14; ++c) g_townRecords[town].commodityOrder[c] = c;
  }
  uint16_t saved_ = 0;
};

}  // namespace

TEST_F(NpcTrade, LoadingTakesSingleUnitsBelowHalfTheFreeRoomElseHalfAtOnce) {
  struct Case {
    float stock, holdRoom, cargo, left;
  } cases[] = {
      {3, 100, 3, 0},      // three single units
      {3, 2, 2, 1},        // singles until one does not fit
      {100, 100, 20, 80},  // 40 free tons: 20 at once
      {100, 2, 0, 100},    // the 20 do not fit: nothing
      {0.5f, 100, 0, 0.5f},
  };
  for (const Case& c : cases) {
    Town(3, 6, 0);
    g_townRecords[3].stock[kSugar] = c.stock;
    OriginalShip* ship = Trader(40, c.holdRoom);
    ship->homeTown = 3;
    UpdateOriginalShipRouteCargoTrades(ship);
    EXPECT_EQ(ship->cargoAmounts[kSugar], c.cargo) << c.stock << " " << c.holdRoom;
    EXPECT_EQ(g_townRecords[3].stock[kSugar], c.left) << c.stock << " " << c.holdRoom;
    EXPECT_EQ(ship->header.allegiance, kLocalNation);  // a pirate home sails as Local
    ReleaseOriginalEntity(&ship->header);
  }
  // A follower loads nothing; abroad the given town is the source.
  OriginalShip* leader = Trader(40, 100);
  OriginalShip* follower = Trader(40, 100);
  AttachOriginalShipToFleet(follower, leader);
  g_townRecords[3].stock[kSugar] = 10;
  TradeOriginalShipRouteCargoForCategory(follower, 3);
  EXPECT_EQ(follower->cargoAmounts[kSugar], 0.0f);
  TradeOriginalShipRouteCargoForCategory(leader, 3);
  EXPECT_EQ(leader->cargoAmounts[kSugar], 10.0f);
}

TEST_F(NpcTrade, CargoAboardChangesLoadAndFreeRoomExceptForJewels) {
  OriginalShip* ship = Trader(10, 3);
  uint32_t load = ship->loadTotal;
  EXPECT_EQ(AddOriginalShipCommodityOrderAmount(kSugar, 2.5f, ship), 1);
  EXPECT_EQ(ship->loadTotal, load + 5120);
  EXPECT_EQ(ship->routeTradeWord, 7.5f * 2048.0f);
  EXPECT_EQ(AddOriginalShipCommodityOrderAmount(kSugar, 1.0f, ship), 0);  // half a ton of room left
  EXPECT_EQ(ship->cargoAmounts[kSugar], 2.5f);
  EXPECT_EQ(AddOriginalShipCommodityOrderAmount(12, 50.0f, ship), 1);
  EXPECT_EQ(ship->cargoAmounts[12], 50.0f);
  EXPECT_EQ(ship->loadTotal, load + 5120);
  ship->shipType = 6;  // a rowing boat has no hold
  EXPECT_EQ(AddOriginalShipCommodityOrderAmount(kRum, 0.1f, ship), 0);
}

TEST_F(NpcTrade, UnloadingLeavesAMonthsNeedAshore) {
  struct Case {
    float cargo, supplyLevel, stock, expectedCargo;
  } cases[] = {
      {50, 0.5f, 20, 10},  // consumes 40 a month: 40 go ashore
      {30, 0.5f, 20, 0},   // less than the need: all of it
      {50, 1.5f, 20, 50},  // the town makes rum
      {50, 0.5f, 45, 50},  // already holds a month's need
  };
  for (const Case& c : cases) {
    Town(8, 1, 0, 100);
    g_commodityDailyRates[kRum] = 40.0f / 3000.0f;
    g_townRecords[8].supplyLevel[kRum] = c.supplyLevel;
    g_townRecords[8].stock[kRum] = c.stock;
    OriginalShip* ship = Trader(0, 100);
    ship->destinationTown = 8;
    ASSERT_EQ(AddOriginalShipCommodityOrderAmount(kRum, c.cargo, ship), 1);
    uint32_t load = ship->loadTotal;
    AdvanceOriginalFleetCommodityOrderFulfillment(ship);
    EXPECT_NEAR(ship->cargoAmounts[kRum], c.expectedCargo, 1e-3) << c.cargo << " " << c.stock;
    float landed = c.cargo - ship->cargoAmounts[kRum];
    EXPECT_NEAR(g_townRecords[8].stock[kRum], c.stock + landed, 1e-3);
    EXPECT_NEAR(static_cast<double>(ship->loadTotal), load - landed * 2048.0, 2.0);
    ReleaseOriginalEntity(&ship->header);
  }
}

TEST_F(NpcTrade, TheRankOrderPutsTheLargestCargoFirst) {
  OriginalShip* ship = Trader(0, 100);
  ship->cargoAmounts[7] = 9, ship->cargoAmounts[kSugar] = 5, ship->cargoAmounts[13] = 20;
  ResetOriginalShipCommodityRankOrder(ship);
  const uint8_t* order = OriginalShipCargoRankOrder(ship);
  EXPECT_EQ(order[0], 13);
  EXPECT_EQ(order[1], 7);
  EXPECT_EQ(order[2], kSugar);
  uint8_t a = 13, b = 7, c = 0, d = 1;
  EXPECT_EQ(CompareOriginalShipCommodityRankMetric(&a, &b), -1);
  EXPECT_EQ(CompareOriginalShipCommodityRankMetric(&b, &a), 1);
  EXPECT_EQ(CompareOriginalShipCommodityRankMetric(&c, &d), 0);
}

// A sort skipped for the same cargo or stocks must never hand back an order
// that is stale for the ship, the cargo or the town in hand.
TEST_F(NpcTrade, OrdersAreSortedAgainWhenTheirValuesOrTheirBytesDiffer) {
  OriginalShip* a = Trader(0, 100);
  OriginalShip* b = Trader(0, 100);
  a->cargoAmounts[5] = 3, b->cargoAmounts[5] = 3;
  ResetOriginalShipCommodityRankOrder(a);
  ResetOriginalShipCommodityRankOrder(b);  // same cargo, its own bytes still zero
  EXPECT_EQ(OriginalShipCargoRankOrder(b)[0], 5);
  a->cargoAmounts[9] = 4;
  ResetOriginalShipCommodityRankOrder(a);
  EXPECT_EQ(OriginalShipCargoRankOrder(a)[0], 9);
  OriginalShipCargoRankOrder(a)[0] = 0;  // bytes changed behind the sort's back
  ResetOriginalShipCommodityRankOrder(a);
  EXPECT_EQ(OriginalShipCargoRankOrder(a)[0], 9);
  Town(6, 1, 0);
  Town(7, 1, 0);
  g_townRecords[6].stock[4] = 10;
  SortOriginalCommodityIndexTable(6, g_townRecords[6].commodityOrder);
  EXPECT_EQ(g_townRecords[6].commodityOrder[0], 4);
  SortOriginalCommodityIndexTable(7, g_townRecords[7].commodityOrder);  // other stocks
  EXPECT_NE(g_townRecords[7].commodityOrder[0], 4);
  g_townRecords[6].stock[8] = 20;
  SortOriginalCommodityIndexTable(6, g_townRecords[6].commodityOrder);
  EXPECT_EQ(g_townRecords[6].commodityOrder[0], 8);
  EXPECT_EQ(g_townRecords[6].commodityOrder[1], 4);
}

TEST_F(NpcTrade, TheDestinationIsTheNearestPeacefulTownLackingTheMainCargo) {
  OriginalShip* ship = Trader(0, 100);
  ship->header.allegiance = 1;
  ship->homeTown = 0, ship->destinationTown = 1, ship->spawnTown = 2;
  ship->cargoAmounts[kSugar] = 30;
  for (uint32_t town : {0u, 1u, 2u, 10u, 20u, 30u, 40u}) {
    Town(town, 1, static_cast<int32_t>(town * 100));
    g_townRecords[town].stock[kSugar] = -5;  // every one of them lacks sugar
  }
  g_townRecords[10].nation = 2;  // at war: relation 2
  g_diplomacyRelations[2 * 8 + 1] = 2;
  g_townRecords[20].nation = kLocalNation;
  g_diplomacyRelations[7 * 8 + 1] = 0;  // Local towns never count as hostile
  EXPECT_EQ(SelectOriginalShipRouteDestination(ship), 20u);
  g_townRecords[20].stock[kSugar] = 1;  // no longer short of sugar
  EXPECT_EQ(SelectOriginalShipRouteDestination(ship), 30u);
  for (uint32_t town : {30u, 40u}) g_townRecords[town].stock[kSugar] = 0;
  EXPECT_EQ(SelectOriginalShipRouteDestination(ship), kNoRouteDestination);
}
