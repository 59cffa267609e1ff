// The NPC ship rolls and the four assemblies against the seeded generator,
// over the first-version ship services and tables written by the
// text-table writer.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fixtures/byte_writer.h"
#include "fixtures/econ_table_writer.h"
#include "fixtures/process_runner.h"
#include "runtime/random.h"
#include "ships/image_vars.h"
#include "ships/npc_ships.h"
#include "ships/ship.h"
#include "ships/ship_rearm.h"
#include "ships/ship_setup.h"
#include "ships/ship_spawn.h"
#include "town/land_world.h"
#include "world/economy_tables.h"
#include "world/game_clock.h"
#include "world/npc_tables_fixture.h"
#include "world/tuning_block.h"

namespace {

class NpcShips : public LandWorld {
 protected:
  void SetUp() override {
    LandWorld::SetUp();
    InitializeOriginalGameplayTuningDefaults();
    InitializeOriginalShipTypeTables();
    g_officerPortraitCount = 0;
    g_worldNodes = nullptr;
    g_worldNodeCount = 0;
    dir_ = MakeTempDirectory();
    for (uint32_t town = 0; town < 85; ++town) {
      g_townRecords[town].worldX = static_cast<int32_t>(1000 + town);
      g_townRecords[town].worldY = static_cast<int32_t>(2000 + town);
      g_townRecords[town].nation = 1;
    }
  }
  void TearDown() override {
    g_worldNodes = nullptr;
    g_worldNodeCount = 0;
    LandWorld::TearDown();
  }
  std::string Put(const std::string& name, const std::vector<TextRow>& rows, const std::string& header = "") {
    std::string path = dir_ + "/" + name, text = WriteTextTable(rows, header);
    ByteWriter writer;
    writer.Bytes(text.data(), text.size());
    EXPECT_TRUE(writer.WriteFile(path));
    return path;
  }
  // An outcome table: the outcomes, then the same weights for every type.
  std::string Outcomes(const std::string& name, const std::vector<long long>& outcomes,
                       const std::vector<long long>& weights) {
    std::vector<TextRow> rows = {NumberRow(outcomes)};
    for (int type = 0; type < 6; ++type) rows.push_back(LabelledRow("Type" + std::to_string(type), weights));
    return Put(name, rows);
  }
  // Only the type gets weight in the trade mix's three columns.
  void OnlyType(uint32_t only) {
    std::vector<TextRow> rows;
    for (uint32_t type = 0; type < 6; ++type) {
      long long w = type == only ? 40 : 0;
      rows.push_back(LabelledRow("t", {w, w, w}));
    }
    LoadOriginalTypeTradeTable(Put("TypeTrade.txt", rows, "Type Cargo Merchant Warship").c_str());
  }
  // The first draws of the generator from the seed.
  static std::vector<uint32_t> Draws(uint32_t seed, size_t count) {
    OriginalSrand(seed);
    std::vector<uint32_t> out;
    for (size_t i = 0; i < count; ++i) out.push_back(static_cast<uint32_t>(OriginalRand()));
    OriginalSrand(seed);
    return out;
  }
  // A seed whose first draw modulo the divisor is the value.
  static uint32_t SeedWithFirst(uint32_t divisor, uint32_t value) {
    for (uint32_t seed = 1;; ++seed)
      if (Draws(seed, 1)[0] % divisor == value) return seed;
  }
  // The stop order (kind 22) is the ship's current action.
  static bool HasStop(const OriginalShip* ship) {
    auto* current = static_cast<const OriginalEntityActionNode*>(ship->header.actionRoot.current);
    return current != nullptr && current->callback == reinterpret_cast<void*>(&RunOriginalShipAction004c4c70) &&
           current->value == 22 && (current->flags & kActionReleaseOnComplete) != 0;
  }
  std::string dir_;
  NpcTableSnapshot snapshot_;
};

TEST_F(NpcShips, TheGunnerRollTriesOnlyTheFirstThreeRanks) {
  LoadOriginalWarshipGunnerTable(Outcomes("TypeWarship_NumGunners.txt", {1, 2, 3, 4, 5}, {20, 50, 30, 0, 0}).c_str());
  LoadOriginalCargoGunnerCountTable(Outcomes("TypeCargo_NumGunners.txt", {1, 2, 3, 4, 5}, {5, 5, 70, 10, 10}).c_str());
  std::set<uint8_t> cargo;
  for (uint32_t seed = 1; seed < 400; ++seed) {
    OriginalSrand(seed);
    ASSERT_EQ(RollOriginalUnitStatCategoryOutcome(kRollWarship, 2), 1);
    cargo.insert(RollOriginalUnitStatCategoryOutcome(kRollCargo, 5));
  }
  // The 70-weight outcome 3 sits at rank 4, which is never tried.
  EXPECT_EQ(cargo.count(3), 0u);
  EXPECT_GE(cargo.size(), 2u);
  EXPECT_EQ(RollOriginalUnitStatCategoryOutcome(3, 0), 0);
  EXPECT_EQ(RollOriginalUnitStatCategoryOutcome(kRollGuard, 6), 0);
}

TEST_F(NpcShips, ARollOf100TakesTheFixedRank) {
  LoadOriginalWarshipCannonTable(
      Outcomes("TypeWarship_Cannons.txt", {8, 12, 16, 20, 24, 28, 32, 36}, {0, 0, 10, 10, 50, 30, 0, 0}).c_str());
  OriginalSrand(SeedWithFirst(101, 100));
  EXPECT_EQ(RollOriginalExtendedUnitStatOutcome(kRollWarship, 2),
            g_warshipCannonOutcomes[g_warshipCannonRankOrder[16 + 4]]);
  std::set<uint32_t> tenWeights = {16, 20};
  EXPECT_EQ(tenWeights.count(g_warshipCannonOutcomes[g_warshipCannonRankOrder[16 + 4]]), 1u);
  OriginalSrand(SeedWithFirst(101, 40));
  EXPECT_EQ(RollOriginalExtendedUnitStatOutcome(kRollWarship, 2), 24);  // the 50 weight is the first above 40
  EXPECT_EQ(RollOriginalExtendedUnitStatOutcome(3, 2), 0);
}

TEST_F(NpcShips, TheTypeRollWalksTheRanksOfItsColumn) {
  EXPECT_EQ(RollOriginalWeightedShipClass(3), kNoShipType);
  EXPECT_EQ(RollOriginalWeightedShipClass(6), kNoShipType);
  // Before any file: maxima 0 give the range 1 to 1, and every rank names type 0.
  for (uint32_t kind : {0u, 1u, 4u, 5u}) EXPECT_EQ(RollOriginalWeightedShipClass(kind), 0) << kind;
  OriginalSrand(5);
  EXPECT_EQ(RollOriginalWeightedShipClass(2), kNoShipType);  // type 0's warship weight is 0
  OnlyType(3);
  for (uint32_t seed = 1; seed < 50; ++seed) {
    OriginalSrand(seed);
    ASSERT_EQ(RollOriginalWeightedShipClass(1), 3);
  }
  EXPECT_EQ(SpawnOriginalShipAtTownNode(4)->shipType, 0);
}

TEST_F(NpcShips, ACargoShipThatDoesNotFitGetsFewerCannonsAndGunnersPerCannon) {
  OnlyType(3);
  LoadOriginalCargoCannonCountTable(Outcomes("TypeCargo_Cannons.txt", {0, 2, 4, 20}, {0, 0, 0, 101}).c_str());
  LoadOriginalCargoGunnerCountTable(Outcomes("TypeCargo_NumGunners.txt", {1, 2, 3, 4, 5}, {5, 15, 50, 25, 5}).c_str());
  g_shipClassCapacity[3] = 11.5f;                           // 23,552 load units
  og_alias_g_shipGunUnitCost = 4096;                        // five cannons fit at this cost
  og_alias_g_crewUnitCostScalar = 100;                      // and beside them every crew the rolls give
  g_minSailorsByShipClass[3] = g_shipMarineTargets[3] = 0;  // Mended: a divisor of 0 gives a term of 0
  g_sailorHighTierCaps[3] = g_marineHighTierCaps[3] = 5;
  for (uint32_t seed = 1; seed < 30; ++seed) {
    SCOPED_TRACE(seed);
    OriginalSrand(seed);
    OriginalShip* ship = AssembleOriginalBudgetedShip(7);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->shipType, 3);
    EXPECT_EQ(ship->cannonCount, 5u);
    EXPECT_GT(ship->gunnerCount, 0u);
    EXPECT_EQ(ship->gunnerCount % 5, 0u);
    EXPECT_LE(ship->gunnerCount, 25u);
    EXPECT_LE(ship->sailorCount, 4u);
    EXPECT_LE(static_cast<double>(ship->loadTotal), 23552.0 + ship->shotUnits);
    ReleaseOriginalEntity(&ship->header);
  }
}

TEST_F(NpcShips, AssembledShipsTakeTheirPlaceGoldCapacityAndStop) {
  g_townRecords[9].nation = 6;
  g_townRecords[9].governorStanding = 3;
  const uint32_t seed = 77;
  struct Case {
    OriginalShip* (*assemble)(uint32_t);
    uint8_t kind;
    int32_t capacity;
  };
  const Case cases[] = {{AssembleOriginalBudgetedShip, kRollCargo, 170 * 2048},
                        {SpawnOriginalCappedTownShip, kRollMerchant, 120 * 2048},
                        {SpawnOriginalBudgetedTownShip, kRollWarship, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The type roll, the new ship's two (its byte at 0x5CB and its name),
    // then the gold.
    std::vector<uint32_t> draws = Draws(seed, 4);
    OriginalShip* ship = c.assemble(9);
    if (c.kind == kRollWarship) {
      EXPECT_EQ(ship, nullptr);  // the built-in type 0 has no warship weight
      continue;
    }
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->header.x, 1009u);
    EXPECT_EQ(ship->header.y, 2009u);
    EXPECT_EQ(ship->header.allegiance, 7);
    EXPECT_EQ(ship->header.viewMask, 6u);
    EXPECT_NE(ship->header.flags & 0x100, 0u);
    EXPECT_NE(ship->header.flags & kShipInPort, 0u);
    EXPECT_EQ(ship->header.updateCallback, reinterpret_cast<void*>(&UpdateOriginalShipVisualState));
    EXPECT_EQ(ship->shipGold, draws[3] % 1000 + 50);
    EXPECT_EQ(ship->routeTradeWord, static_cast<float>(c.capacity));
    EXPECT_EQ(ship->shipTier, c.kind);
    EXPECT_EQ(ship->mastCondition, 0xff);
    EXPECT_EQ(ship->homeTown, 9);
    EXPECT_EQ(ship->spawnTown, 9);
    EXPECT_EQ(ship->destinationTown, 9);
    EXPECT_EQ(ship->townStanding, 3);
    EXPECT_EQ(ship->townStandingAlt, 3);
    EXPECT_EQ(ship->fleetRole, 0);
    EXPECT_EQ(ship->smallArmsA, ship->marineCount);
    // The officers are aboard and counted among the persons (a new unit's
    // pose first counts it in the second roster count).
    EXPECT_GT(ship->officerCount, 0u);
    EXPECT_EQ(ship->personCount,
              ship->sailorCount + ship->gunnerCount + ship->marineCount + ship->officerCount + ship->prisonerCount);
    EXPECT_EQ(ship->shotUnits, ship->cannonCount * 100u);
    EXPECT_TRUE(HasStop(ship));
  }
  OnlyType(2);
  OriginalShip* warship = SpawnOriginalBudgetedTownShip(9);
  ASSERT_NE(warship, nullptr);
  EXPECT_EQ(warship->routeTradeWord, 0.0f);
  EXPECT_GE(warship->cannonCount, 8u);
  EXPECT_TRUE(HasStop(warship));
  EXPECT_EQ(AssembleOriginalBudgetedShip(85), nullptr);
}

TEST_F(NpcShips, NodesPlaceCargoShipsOfHomeCountriesAndGuards) {
  OriginalNavigationNode nodes[2] = {};
  nodes[0].x = 111, nodes[0].y = 222;
  nodes[1].x = 333, nodes[1].y = 444;
  g_townRecords[12].worldNode = 1;
  g_townRecords[13].worldNode = 5;
  // Mended: without nodes the ships take the town's position.
  EXPECT_EQ(AssembleOriginalBudgetedShip(82)->header.x, 1082u);
  EXPECT_EQ(SpawnOriginalShipAtTownNode(12)->header.x, 1012u);
  g_worldNodes = nodes;
  g_worldNodeCount = 2;
  OriginalShip* cargo = AssembleOriginalBudgetedShip(82);
  EXPECT_EQ(cargo->header.x, 111u);
  EXPECT_EQ(cargo->header.y, 222u);
  EXPECT_EQ(AssembleOriginalBudgetedShip(79)->header.x, 1079u);
  EXPECT_EQ(SpawnOriginalCappedTownShip(82)->header.x, 1082u);

  OriginalShip* guard = SpawnOriginalShipAtTownNode(12);
  ASSERT_NE(guard, nullptr);
  EXPECT_EQ(guard->header.x, 333u);
  EXPECT_EQ(guard->header.y, 444u);
  EXPECT_EQ(SpawnOriginalShipAtTownNode(13)->header.x, 1013u);  // a node past the count
  EXPECT_NE(guard->header.flags & 0x4000000, 0u);
  EXPECT_EQ(guard->shipTier, kRollGuard);
  EXPECT_EQ(guard->fleetRole, 1);
  EXPECT_EQ(guard->routeTradeWord, 0.0f);
  EXPECT_EQ(guard->cargoAmounts[0], 1.0f);
  EXPECT_EQ(guard->smallArmsA, guard->marineCount);
  EXPECT_EQ(guard->smallArmsC, guard->marineCount);
  EXPECT_FALSE(HasStop(guard));
  EXPECT_EQ(guard->cannonCount, 8u);  // the built-in zero rank names outcome 0
}

TEST_F(NpcShips, CrewRollsDrawTheCutoffFirstThenTheirFormula) {
  OriginalShip* ship = CreateOriginalShip(0, 1);
  ASSERT_NE(ship, nullptr);
  g_minSailorsByShipClass[0] = 10, g_sailorHighTierCaps[0] = 20, g_shipField498TopCaps[0] = 30;
  struct Case {
    uint8_t kind;
    uint16_t cutoff;
    int32_t (*expect)(uint32_t second);
  };
  // With a cutoff of 99 every r is at most the cutoff.
  const Case cases[] = {
      {kRollCargo, 99, [](uint32_t d) { return static_cast<int32_t>(20 + d % 10 - 14); }},
      {kRollMerchant, 99, [](uint32_t d) { return static_cast<int32_t>(10 + d % 14); }},
      {kRollWarship, 99, [](uint32_t d) { return static_cast<int32_t>(20 + d % 10 - 14); }},
      {kRollGuard, 99, [](uint32_t) { return 20; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ship->shipTier = c.kind;
    g_cargoSailorRollCutoffs[1] = g_merchantSailorRollCutoffs[1] = g_warshipSailorTable[1] = g_guardSailorCounts[1] =
        c.cutoff;
    std::vector<uint32_t> draws = Draws(31, 2);
    EXPECT_EQ(RollOriginalUnitAttributeTierPrimary(ship), static_cast<uint8_t>(c.expect(draws[1])));
  }
  OriginalSrand(31);
  EXPECT_EQ(RollOriginalUnitAttributeTierPrimary(nullptr), 0);
  EXPECT_EQ(RollOriginalShipOutcomeTier(nullptr), 1);
  EXPECT_EQ(SelectOriginalRandomCrewMarkerVariant(nullptr), 0);
  ship->shipTier = 3;
  EXPECT_EQ(RollOriginalUnitAttributeTierSecondary(ship), 0);
  EXPECT_EQ(RollOriginalShipOutcomeTier(ship), 1);
  ship->shipTier = kRollMerchant;
  std::vector<uint32_t> draws = Draws(8, 1);
  uint32_t r = draws[0] % 100;
  EXPECT_EQ(RollOriginalShipOutcomeTier(ship), r < 60 ? 2 : r < 30 ? 3 : 4);
  EXPECT_EQ(QueryOriginalShipClassTierCapacity(kRollMerchant, 2), 35 * 2048);
  EXPECT_EQ(QueryOriginalShipClassTierCapacity(kRollGuard, 2), 0);
}

TEST_F(NpcShips, ShotFillsWhatIsLeftOfTheHold) {
  OriginalShip* ship = CreateOriginalShip(4, 1);
  ASSERT_NE(ship, nullptr);
  g_shipClassCapacity[4] = 2.0f;  // 4,096 load units
  ship->cannonCount = 10;         // 10 x 10 x 10 = 1,000 shot wanted
  ship->loadTotal = 3500;
  UpdateOriginalUnitCargoCapacityRates(ship);
  EXPECT_EQ(ship->shotUnits, 596u);
  EXPECT_EQ(ship->loadTotal, 4096u);
  ship->shotUnits = 7;
  ship->loadTotal = 5000;  // nothing fits: the shot stays, and is added again
  UpdateOriginalUnitCargoCapacityRates(ship);
  EXPECT_EQ(ship->shotUnits, 7u);
  EXPECT_EQ(ship->loadTotal, 5007u);
  UpdateOriginalUnitCargoCapacityRates(nullptr);
  EXPECT_EQ(FitOriginalShipLoadCount(ship, 3, 100), 0u);
  ship->loadTotal = 3900;
  EXPECT_EQ(FitOriginalShipLoadCount(ship, 3, 100), 1u);
}

TEST_F(NpcShips, TownSlotsGoToFleetLeadersInOrder) {
  const std::string path = dir_ + "/DockingNodes.txt";
  std::string text = "0 2 120 3 1 130 0 0\n";
  for (int town = 1; town < 85; ++town) text += std::to_string(town) + (town == 81 ? " 1 5 5 5\n" : " 0\n");
  ByteWriter writer;
  writer.Bytes(text.data(), text.size());
  ASSERT_TRUE(writer.WriteFile(path));
  ASSERT_EQ(LoadOriginalTownDockingNodeTable(path.c_str()), 1);
  OriginalShip* a = CreateOriginalShip(1, 1);
  OriginalShip* b = CreateOriginalShip(1, 1);
  OriginalShip* c = CreateOriginalShip(1, 1);
  EXPECT_EQ(ReserveOriginalShipTownSlot(a, 0)->node, 120);
  EXPECT_EQ(a->arrivalSlot, 0);
  EXPECT_EQ(ReserveOriginalShipTownSlot(b, 0)->node, 130);
  EXPECT_EQ(b->arrivalSlot, 1);
  EXPECT_EQ(ReserveOriginalShipTownSlot(c, 0), nullptr);
  EXPECT_EQ(c->arrivalSlot, -1);
  EXPECT_EQ(g_shipArrivalSlots[0].refusals, 1u);
  EXPECT_EQ(ReserveOriginalShipTownSlot(c, 81), nullptr);  // above 80
  EXPECT_EQ(ReserveOriginalShipTownSlot(c, 3), nullptr);   // no slots
  AttachOriginalShipToFleet(c, a);
  EXPECT_EQ(c->header.flags & kShipFleetLeader, 0u);
  EXPECT_EQ(ReserveOriginalShipTownSlot(c, 0), nullptr);
  EXPECT_EQ(ReserveOriginalShipTownSlot(nullptr, 0), nullptr);
  ReleaseOriginalMapViewResourceSlots();
}

}  // namespace
