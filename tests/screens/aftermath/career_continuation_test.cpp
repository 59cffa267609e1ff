// A resumed career's new flagship: the tier by fame, the crew kept by
// loyalty or by the crew's share, the port (a populated town, found without
// endless draws or reads of a beach's record) and the load, where a slot
// that finds no room is emptied.
#include <gtest/gtest.h>

#include "endgame_fixture.h"
#include "runtime/random.h"

namespace {

class Continuation : public EndgameTest {
 protected:
  void SetUp() override {
    EndgameTest::SetUp();
    Populate(12, 5000, 6000);
    og_alias_g_currentTownIndex = 12;
  }
  // An old fleet of two ships with the crews.
  static void OldFleet(uint32_t sailors, uint32_t gunners, uint32_t marines) {
    OriginalShip* a = Flagship();
    OriginalShip* b = CreateOriginalShip(4, kAllegiancePlayer);
    AttachOriginalShipToFleet(b, a);
    a->sailorCount = sailors - sailors / 2, b->sailorCount = sailors / 2;
    a->gunnerCount = gunners, a->marineCount = marines - 1, b->marineCount = 1;
  }
};

TEST_F(Continuation, FameGivesTheShipItsTypeCannonsShotAndFood) {
  struct Row {
    uint32_t fame;
    uint8_t type;
    uint32_t cannons, shotUnits;
    float food;
  } rows[] = {{999, 5, 2, 2000, 3.0f},     {1000, 5, 2, 2000, 4.0f},    {5000, 4, 4, 4000, 3.0f},
              {24999, 0, 12, 12000, 7.0f}, {25000, 0, 12, 12000, 7.0f}, {4000000000u, 0, 12, 12000, 7.0f}};
  for (const Row& row : rows) {
    TownWorld::Reset();
    Populate(12, 5000, 6000);
    Flagship();
    og_alias_g_playerScoreTotal = row.fame;
    ASSERT_EQ(ContinueOriginalEndgame00429670(nullptr), 1);
    OriginalShip* ship = OriginalPrimaryShip();
    EXPECT_EQ(ship->shipType, row.type) << row.fame;
    EXPECT_EQ(ship->cannonCount, row.cannons) << row.fame;
    EXPECT_EQ(ship->shotUnits, row.shotUnits) << row.fame;
    EXPECT_EQ(ship->smallArmsD, row.shotUnits / 2048) << row.fame;
    EXPECT_EQ(ship->cargoAmounts[0], row.food) << row.fame;
    EXPECT_EQ(ship->cargoAmounts[1], 1.5f);
    EXPECT_EQ(ship->officerCount, 3u);
    EXPECT_EQ(ship->boatCount, 1u);
    EXPECT_EQ(og_alias_g_fleetMoraleLevel, kResumeMorale);
    EXPECT_EQ(OriginalFleetSizeOf(ship), 1u) << "the old fleet is gone";
  }
}

TEST_F(Continuation, TheCrewKeptFollowsLoyaltyOrTheShare) {
  constexpr uint32_t kSailors = 80, kGunners = 40, kMarines = 20;
  uint32_t minimum = og_alias_g_shipConditionTierTable[3].crewTier1;  // fame 10000: type 3
  struct Row {
    bool byShare;
    uint32_t value;  // loyalty score or share
    uint32_t sailors, gunners, marines;
  } rows[] = {{false, 30, kSailors, kGunners, kMarines},
              {false, 20, kSailors, kGunners, kMarines},
              {false, 10, kSailors / 2, kGunners / 2, kMarines / 2},
              {false, 0, minimum, 1, 1},
              {true, 0, kSailors / 4, kGunners / 4, kMarines / 4},
              {true, 1499, kSailors * 95 / 100, kGunners * 95 / 100, kMarines * 95 / 100},
              {true, 2000, kSailors, kGunners, kMarines}};
  for (const Row& row : rows) {
    TownWorld::Reset();
    Populate(12, 5000, 6000);
    OldFleet(kSailors, kGunners, kMarines);
    og_alias_g_playerScoreTotal = 10000;
    og_alias_g_loyaltyScore = static_cast<int32_t>(row.value);
    g_plunderShareValue = row.value;
    ASSERT_EQ(row.byShare ? ContinueOriginalEndgame00429d40(nullptr) : ContinueOriginalEndgame00429670(nullptr), 1);
    OriginalShip* ship = OriginalPrimaryShip();
    EXPECT_EQ(ship->sailorCount, row.sailors) << row.byShare << " " << row.value;
    EXPECT_EQ(ship->gunnerCount, row.gunners) << row.byShare << " " << row.value;
    EXPECT_EQ(ship->marineCount, row.marines) << row.byShare << " " << row.value;
    EXPECT_EQ(ship->shipGold, row.byShare ? row.value : kResumeShipGold);
    EXPECT_EQ(og_alias_g_playerGoldBalance, row.byShare ? 10 : 0);
  }
}

TEST_F(Continuation, TheNewFlagshipLiesInPortAtAPopulatedTown) {
  Flagship();
  og_alias_g_currentTownIndex = 30;  // nobody lives there
  ASSERT_EQ(ContinueOriginalEndgame00429670(nullptr), 1);
  OriginalShip* ship = OriginalPrimaryShip();
  EXPECT_EQ(og_alias_g_currentTownIndex, 12);
  EXPECT_EQ(ship->spawnTown, 12);
  EXPECT_EQ(ship->destinationTown, 12);
  EXPECT_EQ(static_cast<int32_t>(ship->header.x), 5000);
  EXPECT_EQ(static_cast<int32_t>(ship->header.y), 6000);
  EXPECT_NE(ship->header.flags & kShipInPort, 0u);
  EXPECT_NE(ship->header.viewMask & 1u, 0u) << "shown on the map";
}

TEST_F(Continuation, ThePortDrawIsBoundedAndNeverReadsABeachOrANegativeTown) {
  struct Row {
    int32_t current;
    int32_t populated;  // -1: none
    int32_t port;
  } rows[] = {{12, 12, 12}, {30, 12, 12}, {90, 12, 12}, {-1, 12, 12}, {30, 82, 82}, {30, -1, 30}, {-5, -1, -5}};
  for (const Row& row : rows) {
    memset(g_townRecords, 0, sizeof g_townRecords);
    if (row.populated >= 0) Populate(static_cast<uint32_t>(row.populated), 1, 1);
    EXPECT_EQ(ChooseOriginalResumePort(row.current), row.port) << row.current << " " << row.populated;
  }
}

TEST_F(Continuation, ACargoSlotThatFindsNoRoomIsEmptied) {
  OriginalShip* ship = CreateOriginalShip(5, kAllegiancePlayer);
  uint32_t hold = static_cast<uint32_t>(g_shipClassCapacity[5] * 2048);
  struct Row {
    uint32_t shot;  // the stores' load
    float amount;
    float left;
  } rows[] = {{0, 2.0f, 2.0f}, {hold - 2048, 5.0f, 5.0f}, {hold - 2047, 5.0f, 0.0f}, {hold, 1e12f, 0.0f}};
  for (const Row& row : rows) {
    ship->shotUnits = row.shot;
    ship->cargoAmounts[3] = row.amount;
    ship->cargoAmounts[kCommodityJewels] = 50.0f;
    FitOriginalResumedShipLoad(ship);
    EXPECT_EQ(ship->cargoAmounts[3], row.left) << row.shot;
    EXPECT_EQ(ship->cargoAmounts[kCommodityJewels], 50.0f) << "jewels take no room";
    EXPECT_EQ(ship->loadTotal, row.shot + static_cast<uint32_t>(row.left * 2048)) << row.shot;
  }
}

TEST_F(Continuation, TheShareVariantsPortraitIsBoundedByThePortraits) {
  for (uint16_t count : {0, 1, 3, 60}) {
    TownWorld::Reset();
    Populate(12, 5000, 6000);
    Flagship();
    g_officerPortraitCount = count;
    OriginalSrand(5);
    ASSERT_EQ(ContinueOriginalEndgame00429d40(nullptr), 1);
    OriginalShip* ship = OriginalPrimaryShip();
    uint32_t officers = 0;
    for (uint32_t link = ship->rosterHead; link != 0;) {
      auto* unit = EntityFromLink<OriginalUnit>(link);
      uint8_t portrait = unit->profileBytes[6];
      EXPECT_TRUE(count == 0 ? portrait == 0 : portrait < count) << count << " " << int{portrait};
      link = unit->rosterNext;
      ++officers;
    }
    EXPECT_EQ(officers, 3u);
  }
}

}  // namespace
