// The fleet window's batch moves from a post-battle record to a ship: what
// one call moves, and when it refuses.
#include "ships/fleet_transfers.h"

#include <gtest/gtest.h>

#include "ships/image_vars.h"
#include "ships/ship.h"
#include "ships/ship_type_tables.h"
#include "world/post_battle_record.h"
#include "world/tuning_block.h"
#include "world/world_fixture.h"

namespace {

class FleetTransfers : public TownWorld {
 protected:
  OriginalPostBattleRecord record{};
  OriginalShip* ship = nullptr;
  void SetUp() override {
    TownWorld::SetUp();
    InitializeOriginalGameplayTuningDefaults();
    InitializeOriginalShipTypeTables();
    ConstructOriginalPostBattleRecord(&record);
    ship = CreateOriginalShip(0, kAllegiancePlayer);
    og_alias_g_fleetSupplySharePerShip = 0;
  }
  void TearDown() override {
    OriginalFunction004204a0(&record, 0);
    OriginalFunction0041f990(&record);
    TownWorld::TearDown();
  }
  static constexpr uint32_t kHold = 250 * 2048;  // a type-0 ship's hold in load units
};

TEST_F(FleetTransfers, CargoMovesWholeWhenItFitsAndJewelsAlways) {
  record.goods[0] = 2.0f, record.goods[12] = 3.0f;
  ship->loadTotal = kHold - 2 * 2048 + 1;
  EXPECT_EQ(CommitOriginalShipPendingCargoAmounts(&record, ship, 0), -1);
  EXPECT_EQ(CommitOriginalShipPendingCargoAmounts(&record, ship, 12), 1);
  EXPECT_EQ(ship->cargoAmounts[12], 3.0f);
  ship->loadTotal -= 1;
  EXPECT_EQ(CommitOriginalShipPendingCargoAmounts(&record, ship, 0), 1);
  EXPECT_EQ(ship->loadTotal, kHold);
  EXPECT_EQ(record.goods[0], 0.0f);
  EXPECT_EQ(CommitOriginalShipPendingCargoAmounts(&record, ship, 0), -1);
  EXPECT_EQ(CommitOriginalShipPendingCargoAmounts(&record, ship, 14), -1);
}

TEST_F(FleetTransfers, StoresMoveInTheirBatches) {
  record.shot = 5000.0f, record.cannons = 7, record.muskets = 2;
  EXPECT_EQ(RestockOriginalShipSupply464(&record, ship), 1);
  EXPECT_EQ(RestockOriginalShipSupply464(&record, ship), 1);
  EXPECT_EQ(RestockOriginalShipSupply464(&record, ship), 1);
  EXPECT_EQ(ship->shotUnits, 5000u);
  EXPECT_EQ(RestockOriginalShipSupply464(&record, ship), -1);
  EXPECT_EQ(RestockOriginalShipSupply4dc(&record, ship), 1);
  EXPECT_EQ(RestockOriginalShipSupply4dc(&record, ship), -1);  // three left
  EXPECT_EQ(ship->cannonCount, 4u);
  EXPECT_EQ(RestockOriginalShipSupply488(&record, ship), 1);
  EXPECT_EQ(ship->smallArmsA, 1u);
  EXPECT_EQ(record.muskets, 1);
  EXPECT_EQ(ship->loadTotal, 5000u + 4 * 2048 + 100);
  ship->loadTotal = kHold - 99;
  EXPECT_EQ(RestockOriginalShipSupply488(&record, ship), -1);
  EXPECT_EQ(RestockOriginalShipSupply490(&record, ship), -1);  // no grenades
}

TEST_F(FleetTransfers, CrewsMoveUpToTheCapsAndGunnersInThrees) {
  uint32_t cap = g_shipField498TopCaps[0];
  record.sailors = static_cast<int32_t>(cap) + 5;
  EXPECT_EQ(RestockOriginalShipSupply498(&record, ship), 1);
  EXPECT_EQ(ship->sailorCount, cap);
  EXPECT_EQ(RestockOriginalShipSupply498(&record, ship), -2);
  EXPECT_EQ(record.sailors, 5);
  EXPECT_EQ(RestockOriginalShipSupply4a0(&record, ship), -1);  // no marines to move

  ship->cannonCount = 3;
  record.gunners = 11;
  EXPECT_EQ(RestockOriginalShipSupply49c(&record, ship), 1);
  EXPECT_EQ(ship->gunnerCount, 9u);
  EXPECT_EQ(record.gunners, 2);
  EXPECT_EQ(RestockOriginalShipSupply49c(&record, ship), -1);
}

TEST_F(FleetTransfers, GoldGoesInSharesOfTheFleet) {
  OriginalShip* other = CreateOriginalShip(0, kAllegiancePlayer);
  AttachOriginalShipToFleet(other, ship);
  record.gold = 301;
  EXPECT_EQ(AllocateOriginalShipSupplyShare53c(&record, ship), 1);
  EXPECT_EQ(ship->shipGold, 150u);
  EXPECT_EQ(AllocateOriginalShipSupplyShare53c(&record, other), 1);
  EXPECT_EQ(AllocateOriginalShipSupplyShare53c(&record, ship), 1);
  EXPECT_EQ(ship->shipGold + other->shipGold, 301u);
  EXPECT_EQ(AllocateOriginalShipSupplyShare53c(&record, ship), -1);
  EXPECT_EQ(og_alias_g_fleetSupplySharePerShip, 0u);
}

TEST_F(FleetTransfers, ClaimsTakeTheirCategoryAndItemsTheirCarrier) {
  auto* prisoner = reinterpret_cast<OriginalUnit*>(Make(4));
  prisoner->unitType = 12;
  auto* passenger = reinterpret_cast<OriginalUnit*>(Make(4));
  passenger->unitType = 11;
  RecordOriginalPostBattleEntityOutcome(&record, prisoner);
  RecordOriginalPostBattleEntityOutcome(&record, passenger);
  EXPECT_EQ(ClaimOriginalPostBattleParticipant70(&record, ship), -1);
  EXPECT_EQ(ClaimOriginalPostBattleParticipant78(&record, ship), 1);
  EXPECT_EQ(ship->passengerCount, 1u);
  EXPECT_EQ(record.passengers, 0);
  EXPECT_EQ(QueryOriginalPostBattleParticipantListFront(&record), prisoner);
  ship->loadTotal = kHold;
  EXPECT_EQ(ClaimOriginalPostBattleParticipant74(&record, ship), -1);

  OriginalEntity* marker = Make(16);
  InsertOriginalPostBattleRecordListEntry(&record, marker);
  EXPECT_EQ(ClaimOriginalPostBattleRecordEntry7c(&record, ship), 1);
  EXPECT_EQ(reinterpret_cast<OriginalClass16Entity*>(marker)->carrier, EntityLink(ship));
  EXPECT_EQ(EntityExtension(&ship->header)->attachedChainHead, EntityLink(marker));
  EXPECT_EQ(ship->header.attachedCount, 1u);
  EXPECT_EQ(record.itemCount, 0);
  EXPECT_EQ(ClaimOriginalPostBattleRecordEntry7c(&record, ship), -1);
}

TEST_F(FleetTransfers, TheRestIsSpreadOverCrewedShipsOnePersonAtATime) {
  OriginalShip* other = CreateOriginalShip(0, kAllegiancePlayer);
  OriginalShip* empty = CreateOriginalShip(0, kAllegiancePlayer);
  AttachOriginalShipToFleet(other, ship);
  AttachOriginalShipToFleet(empty, ship);
  ship->sailorCount = other->sailorCount = 1;
  record.gold = 7, record.sailors = 3, record.marines = 1;
  DistributeOriginalFleetSupplies(&record, ship, kPostBattleAllCategories, 0);
  EXPECT_EQ(ship->shipGold, 3u);
  EXPECT_EQ(other->shipGold, 3u);
  EXPECT_EQ(empty->shipGold, 0u);
  EXPECT_EQ(record.gold, 1u);  // the remainder stays
  EXPECT_EQ(ship->sailorCount + other->sailorCount + empty->sailorCount, 5u);
  EXPECT_EQ(empty->sailorCount, 1u);
  EXPECT_EQ(ship->marineCount + other->marineCount + empty->marineCount, 1u);
  EXPECT_EQ(record.sailors + record.marines, 0);
}

}  // namespace
