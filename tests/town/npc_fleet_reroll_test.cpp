// The re-roll of an NPC fleet's gold, crews, stores and officers over the
// built-in NPC tables and the seeded generator.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/random.h"
#include "ships/image_vars.h"
#include "ships/npc_ships.h"
#include "ships/ship.h"
#include "ships/ship_type_tables.h"
#include "town/land_world.h"
#include "world/npc_tables_fixture.h"
#include "world/tuning_block.h"

namespace {

void* NoBlock(uint32_t) { return nullptr; }

class Reroll : public LandWorld {
 protected:
  void SetUp() override {
    LandWorld::SetUp();
    InitializeOriginalGameplayTuningDefaults();
    InitializeOriginalShipTypeTables();
    g_officerPortraitCount = 4;
  }
  void TearDown() override {
    g_officerPortraitCount = 0;
    LandWorld::TearDown();
  }
  static OriginalShip* Ship(uint8_t type, uint8_t tier, uint8_t allegiance = 2) {
    OriginalShip* ship = CreateOriginalShip(type, allegiance);
    EXPECT_NE(ship, nullptr);
    ship->shipTier = tier;
    return ship;
  }
  // Stale stores the re-roll must replace.
  static void Stock(OriginalShip* ship) {
    AddOriginalShipQuantity4dc(ship, 3);
    AddOriginalShipQuantity498(ship, 5);
    AddOriginalShipQuantity49c(ship, 6);
    AddOriginalShipQuantity4a0(ship, 4);
    ship->smallArmsA = 4, ship->loadTotal += 400;
    ship->shotUnits = 90, ship->loadTotal += 90;
    ship->smallArmsB = 7;
  }
  static double Hold(const OriginalShip* ship) { return g_shipClassCapacity[ship->shipType] * 2048.0; }

  NpcTableSnapshot tables_;
};

struct Expected {
  uint32_t gold, cannons, sailors, gunnersPerCannon, marines;
};

// The Part's order of draws for one ship, without the hold fit (the
// fixture's holds take every roll).
Expected Replay(OriginalShip* ship, int32_t goldBound, bool officers, OriginalShip* scratch) {
  Expected e{};
  e.gold = static_cast<uint32_t>(50 + OriginalRand() % goldBound);
  e.cannons = RollOriginalExtendedUnitStatOutcome(ship->shipTier, ship->shipType);
  e.sailors = RollOriginalUnitAttributeTierPrimary(ship);
  e.gunnersPerCannon = RollOriginalUnitStatCategoryOutcome(ship->shipTier, ship->shipType);
  e.marines = RollOriginalUnitAttributeTierSecondary(ship);
  if (officers)
    for (uint32_t made = 0; made < RollOriginalShipOutcomeTier(ship); ++made) AddOriginalNpcShipOfficer(scratch, 2);
  return e;
}

TEST_F(Reroll, EachShipOfTheFleetIsVisitedOnceInTheDrawOrder) {
  OriginalShip* leader = Ship(0, 2);
  OriginalShip* follower = Ship(5, 1);
  AttachOriginalShipToFleet(follower, leader);
  auto* officer = reinterpret_cast<OriginalUnit*>(Make(4));
  officer->unitType = 2, officer->header.allegiance = 2;
  AttachOriginalUnitToShipRoster(leader, officer);  // the leader makes none
  Stock(leader);
  Stock(follower);

  OriginalSrand(4242);
  uint32_t before = g_originalRandCalls;
  UpdateOriginalFleetShipCrewMarkers(follower);  // the walk starts at the given ship
  uint32_t draws = g_originalRandCalls - before;
  uint32_t state = OriginalRandState();

  OriginalShip* scratch = Ship(5, 1);
  OriginalSrand(4242);
  before = g_originalRandCalls;
  Expected f = Replay(follower, 1200, true, scratch);
  Expected l = Replay(leader, 1200, false, scratch);
  EXPECT_EQ(g_originalRandCalls - before, draws);
  EXPECT_EQ(OriginalRandState(), state);

  for (auto [ship, e] : {std::pair{follower, f}, std::pair{leader, l}}) {
    SCOPED_TRACE(ship == leader ? "leader" : "follower");
    EXPECT_EQ(ship->shipGold, e.gold);
    EXPECT_GE(ship->shipGold, 50u);
    EXPECT_LT(ship->shipGold, 1250u);
    EXPECT_EQ(ship->cannonCount, e.cannons);
    EXPECT_EQ(ship->sailorCount, e.sailors);
    EXPECT_EQ(ship->gunnerCount, e.cannons * e.gunnersPerCannon);
    EXPECT_EQ(ship->marineCount, e.marines);
    EXPECT_EQ(ship->smallArmsA, e.marines);
    EXPECT_EQ(ship->smallArmsB, 0u);
    EXPECT_LE(static_cast<double>(ship->loadTotal), Hold(ship));
  }
  EXPECT_EQ(leader->officerCount + leader->prisonerCount, 1u);  // it had one: none made
  // New officers count as prisoners: their pose byte is set at creation.
  EXPECT_GT(follower->prisonerCount, 0u);
  EXPECT_EQ(follower->prisonerCount, scratch->prisonerCount);
}

TEST_F(Reroll, EveryRollIsClippedByTheHold) {
  OriginalShip* ship = Ship(2, 4);
  g_shipClassCapacity[2] = 1.3f;  // 2,662 load units
  UpdateOriginalFleetShipCrewMarkers(ship);
  EXPECT_LE(ship->cannonCount, 1u);
  // The officers come after the fit and are not held to it.
  uint32_t roster = (ship->officerCount + ship->prisonerCount) * kCrewUnitCost;
  EXPECT_LE(static_cast<double>(ship->loadTotal - roster), Hold(ship));
  EXPECT_LE(ship->sailorCount + ship->gunnerCount + ship->marineCount, 13u);
}

TEST_F(Reroll, AFailedOfficerEndsTheOfficerRolls) {
  OriginalShip* ship = Ship(1, 3);  // this tier always asks for one officer
  g_entityBlockAllocator = NoBlock;
  UpdateOriginalFleetShipCrewMarkers(ship);
  g_entityBlockAllocator = OriginalMalloc;
  EXPECT_EQ(ship->officerCount, 0u);
  EXPECT_EQ(ship->rosterHead, 0u);
}

}  // namespace
