// The towns' NPC fleets over the real assemblies and the built-in NPC
// tables: which groups a fleet type makes, the gold by fleet size, the
// reinforcement bands, the line-up at an arrival slot, the spawn position
// and the marker node the route actions head for.
#include "ships/npc_fleets.h"

#include <gtest/gtest.h>

#include <vector>

#include "fixtures/byte_writer.h"
#include "fixtures/econ_table_writer.h"
#include "fixtures/process_runner.h"
#include "runtime/random.h"
#include "ships/image_vars.h"
#include "ships/ship.h"
#include "ships/ship_spawn.h"
#include "ships/ship_type_tables.h"
#include "ships/ship_world.h"
#include "world/image_vars.h"
#include "world/npc_tables_fixture.h"
#include "world/tuning_block.h"

namespace {

constexpr uint32_t kTown = 5;
constexpr int32_t kTownX = 300000, kTownY = 400000;

class NpcFleets : public TownShipWorld {
 protected:
  void SetUp() override {
    TownShipWorld::SetUp();
    InitializeOriginalGameplayTuningDefaults();
    InitializeOriginalShipTypeTables();
    g_officerPortraitCount = 0;
    g_worldNodes = nullptr;
    g_worldNodeCount = 0;
    memset(g_shipArrivalSlots, 0, sizeof g_shipArrivalSlots);
    memset(g_townRouteTables, 0, sizeof g_townRouteTables);
    for (OriginalTownRecord& town : g_townRecords) town.worldX = kTownX, town.worldY = kTownY, town.nation = 1;
    memset(g_shipTypeSpawnBudgets, 0, sizeof g_shipTypeSpawnBudgets);
    memset(g_guardShipSpawnBudgets, 0, sizeof g_guardShipSpawnBudgets);
    memset(g_townReinforcementSchedule, 0, sizeof g_townReinforcementSchedule);
  }
  void TearDown() override {
    g_worldNodes = nullptr;
    g_worldNodeCount = 0;
    memset(g_shipArrivalSlots, 0, sizeof g_shipArrivalSlots);
    memset(g_townRouteTables, 0, sizeof g_townRouteTables);
    TownShipWorld::TearDown();
  }
  // The town's arrival slots: node, heading, direction, taken or free.
  void GiveSlots(uint32_t town, std::vector<OriginalShipArrivalSlot> slots) {
    slots_ = std::move(slots);
    g_shipArrivalSlots[town].slots = slots_.data();
    g_shipArrivalSlots[town].slotCount = static_cast<uint32_t>(slots_.size());
  }
  static OriginalShipArrivalSlot Slot(int32_t node, uint8_t heading, uint8_t direction, uint32_t occupied = 0) {
    OriginalShipArrivalSlot slot{};
    slot.node = node, slot.heading = heading, slot.direction = direction, slot.occupied = occupied;
    return slot;
  }
  void GiveNodes(std::vector<OriginalNavigationNode> nodes) {
    nodes_ = std::move(nodes);
    g_worldNodes = nodes_.data();
    g_worldNodeCount = static_cast<uint32_t>(nodes_.size());
  }
  static OriginalNavigationNode Node(uint32_t x, uint32_t y) {
    OriginalNavigationNode node{};
    node.x = x, node.y = y;
    return node;
  }
  // A fleet of n ships of the player's sort, berthed at the town, the first leading.
  static std::vector<OriginalShip*> Fleet(uint32_t n, uint8_t berth = kTown) {
    std::vector<OriginalShip*> ships;
    for (uint32_t i = 0; i < n; ++i) {
      OriginalShip* ship = CreateOriginalShip(2, 1);
      ship->spawnTown = berth;
      if (i != 0) AttachOriginalShipToFleet(ship, ships[0]);
      ships.push_back(ship);
    }
    return ships;
  }
  static std::vector<uint32_t> Draws(uint32_t seed, size_t count) {
    OriginalSrand(seed);
    std::vector<uint32_t> out;
    for (size_t i = 0; i < count; ++i) out.push_back(static_cast<uint32_t>(OriginalRand()));
    OriginalSrand(seed);
    return out;
  }

  NpcTableSnapshot tables_;
  std::vector<OriginalShipArrivalSlot> slots_;
  std::vector<OriginalNavigationNode> nodes_;
};

}  // namespace

TEST_F(NpcFleets, AFleetTypeWithoutShipsGivesNoFleet) {
  EXPECT_EQ(SpawnOriginalTownShipTypeFleet(kTown, 0), nullptr);
  EXPECT_EQ(og_alias_g_activeShipCount, 0u);
  EXPECT_EQ(SpawnOriginalTownShipTypeFleet(kTown, 5), nullptr) << "no sixth fleet type";
}

TEST_F(NpcFleets, TheGroupsSailAsOneFleetBehindTheFirstShip) {
  // Every kind sails fluytes (type 2).
  std::vector<TextRow> mix;
  for (long long type = 0; type < 6; ++type)
    mix.push_back(LabelledRow("t", {type == 2 ? 40 : 0, type == 2 ? 40 : 0, type == 2 ? 40 : 0}));
  std::string path = MakeTempDirectory() + "/TypeTrade.txt", text = WriteTextTable(mix, "Type Cargo Merchant Warship");
  ByteWriter writer;
  writer.Bytes(text.data(), text.size());
  ASSERT_TRUE(writer.WriteFile(path));
  LoadOriginalTypeTradeTable(path.c_str());
  g_shipTypeSpawnBudgets[1] = {0, 0, 2, 0, 1, 0};  // two merchants, one warship
  OriginalShip* leader = SpawnOriginalTownShipTypeFleet(kTown, 1);
  ASSERT_NE(leader, nullptr);
  EXPECT_NE(leader->header.flags & kShipFleetLeader, 0u);
  EXPECT_EQ(OriginalFleetMemberCount(leader), 3u);
  EXPECT_EQ(leader->shipTier, 1) << "the first merchant leads";
  std::vector<uint8_t> kinds;
  auto* ship = static_cast<OriginalShip*>(leader->fleetNext);
  for (uint32_t i = 0; i < 3; ++i, ship = static_cast<OriginalShip*>(ship->fleetNext)) {
    kinds.push_back(ship->shipTier);
    EXPECT_EQ(ship->homeTown, kTown);
    EXPECT_EQ(ship->header.heading, leader->header.heading);
    EXPECT_EQ(ship->portDays, leader->arrivalSlot);
    EXPECT_GE(ship->shipGold, 50u);
    EXPECT_LT(ship->shipGold, 1550u) << "three ships share gold of up to 1,500";
  }
  EXPECT_EQ(kinds, (std::vector<uint8_t>{1, 2, 1})) << "the merchant, the warship, then the leader";
}

TEST_F(NpcFleets, GoldByFleetSize) {
  struct Row {
    uint32_t ships, range;
  };
  for (Row row : {Row{1, 1000}, Row{2, 1200}, Row{3, 1500}, Row{4, 1750}, Row{6, 1750}}) {
    TownShipWorld::Reset();
    std::vector<OriginalShip*> fleet = Fleet(row.ships);
    std::vector<uint32_t> draws = Draws(11, row.ships);
    ShareOriginalFleetGoldBySize(fleet[0]);
    for (uint32_t i = 0; i < row.ships; ++i)
      EXPECT_EQ(fleet[i]->shipGold, draws[i] % row.range + 50) << row.ships << " ships, ship " << i;
  }
}

TEST_F(NpcFleets, AGuardFleetWithoutARouteKeepsRouteIndexZero) {
  g_guardShipSpawnBudgets[2] = {2, 0};
  OriginalShip* leader = SpawnOriginalTownGuardShipFleet(kTown, 2);
  ASSERT_NE(leader, nullptr);
  EXPECT_EQ(OriginalFleetMemberCount(leader), 2u);
  EXPECT_EQ(leader->routeIndex, 0);
  EXPECT_EQ(leader->shipTier, 4);
  EXPECT_EQ(SpawnOriginalTownGuardShipFleet(kTown, 1), nullptr) << "base 0";
  EXPECT_EQ(SpawnOriginalTownGuardShipFleet(kTown, 4), nullptr) << "no fifth guard type";
}

TEST_F(NpcFleets, ReinforcementBandsFireOnceEachInScheduleOrder) {
  OriginalTownRoute route{};
  g_townRouteTables[kTown] = &route;
  g_guardShipSpawnBudgets[0] = {1, 0};
  g_guardShipSpawnBudgets[3] = {3, 0};
  g_townReinforcementSchedule[0] = {0, 99, {1, 0, 0, 0}};
  g_townReinforcementSchedule[1] = {100, 199, {0, 0, 0, 1}};
  g_townReinforcementSchedule[2] = {200, 299, {1, 0, 0, 0}};
  OriginalTownRecord& town = g_townRecords[kTown];
  town.population = 150;
  RunOriginalTownScheduledReinforcements(kTown);
  EXPECT_EQ(og_alias_g_activeShipCount, 1u + 3u) << "the band jumped past and the band reached";
  EXPECT_EQ(town.reinforcementCounter, 200);
  std::vector<uint32_t> fleets;
  for (auto* ship = static_cast<OriginalShip*>(og_alias_g_activeShipHead); ship != nullptr;
       ship = static_cast<OriginalShip*>(ship->header.classNext))
    if (ship->header.flags & kShipFleetLeader) fleets.push_back(OriginalFleetMemberCount(ship));
  EXPECT_EQ(fleets.size(), 2u);
  RunOriginalTownScheduledReinforcements(kTown);
  EXPECT_EQ(og_alias_g_activeShipCount, 4u) << "a band fires once";
  town.population = 250;
  RunOriginalTownScheduledReinforcements(kTown);
  EXPECT_EQ(og_alias_g_activeShipCount, 5u);
}

TEST_F(NpcFleets, ReinforcementsNeedRoutesPeopleAndNoLock) {
  OriginalTownRoute route{};
  g_guardShipSpawnBudgets[0] = {1, 0};
  g_townReinforcementSchedule[0] = {0, 999, {1, 0, 0, 0}};
  struct Row {
    uint32_t town;
    bool routes;
    uint16_t population;
    uint32_t locked;
  };
  for (Row row : {Row{kTown, false, 50, 0}, Row{kTown, true, 0, 0}, Row{kTown, true, 50, 1}, Row{80, true, 50, 0}}) {
    TownShipWorld::Reset();
    g_townRouteTables[row.town] = row.routes ? &route : nullptr;
    g_townRecords[row.town].population = row.population;
    g_townRecords[row.town].shipSpawnLocked = row.locked;
    RunOriginalTownScheduledReinforcements(row.town);
    EXPECT_EQ(og_alias_g_activeShipCount, 0u) << row.town << " " << row.routes << " " << row.population;
    g_townRouteTables[row.town] = nullptr;
  }
}

TEST_F(NpcFleets, FormationByTheSlotsDirection) {
  struct Row {
    uint8_t direction;
    int32_t leaderDx, leaderDy;  // the leader's move, in steps of 2,048 per ship
    int32_t lineDx, lineDy;      // the line from the moved position
  };
  const Row rows[] = {{0, 1, 0, 1, 0},   {1, 1, 1, -1, -1},  {2, 0, 1, 0, -1}, {3, -1, 1, -1, -1},
                      {4, -1, 0, -1, 0}, {5, -1, -1, -1, 1}, {6, 0, -1, 0, 1}, {7, 1, -1, 1, 1}};
  for (const Row& row : rows) {
    TownShipWorld::Reset();
    GiveSlots(kTown, {Slot(0, 0, row.direction)});
    std::vector<OriginalShip*> fleet = Fleet(3);
    fleet[0]->arrivalSlot = 0;
    fleet[0]->header.x = 100000, fleet[0]->header.y = 200000;
    PositionOriginalFleetFormationSlots(fleet[0]);
    int32_t x = 100000 + 3 * 2048 * row.leaderDx, y = 200000 + 3 * 2048 * row.leaderDy;
    // Members 1 and 2, then the leader walked last as the third.
    for (uint32_t k = 1; k <= 3; ++k) {
      const OriginalShip* ship = fleet[k % 3];
      EXPECT_EQ(EntityX(&ship->header), x + static_cast<int32_t>(k) * 2048 * row.lineDx) << +row.direction << " " << k;
      EXPECT_EQ(EntityY(&ship->header), y + static_cast<int32_t>(k) * 2048 * row.lineDy) << +row.direction << " " << k;
    }
  }
}

TEST_F(NpcFleets, FormationWithoutAReservedSlotLinesUpInX) {
  for (int16_t slotIndex : {int16_t{-1}, int16_t{4}}) {
    TownShipWorld::Reset();
    GiveSlots(kTown, {Slot(0, 0, 6)});
    std::vector<OriginalShip*> fleet = Fleet(2);
    fleet[0]->arrivalSlot = slotIndex;
    fleet[0]->header.x = 5000, fleet[0]->header.y = 7000;
    PositionOriginalFleetFormationSlots(fleet[0]);
    EXPECT_EQ(fleet[1]->header.x, 5000u + 2048) << slotIndex;
    EXPECT_EQ(fleet[0]->header.x, 5000u + 4096) << slotIndex;
    EXPECT_EQ(fleet[0]->header.y, 7000u) << slotIndex;
  }
  std::vector<OriginalShip*> lone = Fleet(1);
  lone[0]->header.x = 9;
  PositionOriginalFleetFormationSlots(lone[0]);
  EXPECT_EQ(lone[0]->header.x, 9u) << "a lone ship stays";
}

TEST_F(NpcFleets, SpawnAtAFreeSlotOrOnTheGridBesideTheNode) {
  GiveNodes({Node(0, 0), Node(1000, 2000), Node(50000, 60000)});
  g_townRecords[kTown].worldNode = 2;
  GiveSlots(kTown, {Slot(1, 0, 0, 1), Slot(1, 96, 0)});
  std::vector<OriginalShip*> fleet = Fleet(1);
  SetOriginalShipSpawnPosition(fleet[0], kTown);
  EXPECT_EQ(fleet[0]->arrivalSlot, 1);
  EXPECT_EQ(fleet[0]->header.x, 1000u);
  EXPECT_EQ(fleet[0]->header.y, 2000u);
  EXPECT_EQ(fleet[0]->header.heading, 96);

  std::vector<OriginalShip*> next = Fleet(1);  // creation draws too: before the seeded draws
  std::vector<uint32_t> draws = Draws(7, 2);
  SetOriginalShipSpawnPosition(next[0], kTown);
  EXPECT_EQ(next[0]->arrivalSlot, -1) << "both slots taken";
  EXPECT_EQ(next[0]->header.x, 50000 + draws[0] % 8 * 1024);
  EXPECT_EQ(next[0]->header.y, 60000 + draws[1] % 8 * 1024);

  g_townRecords[kTown].worldNode = 9;  // past the loaded nodes: the town's position
  OriginalSrand(7);
  SetOriginalShipSpawnPosition(next[0], kTown);
  EXPECT_EQ(next[0]->header.x, kTownX + draws[0] % 8 * 1024);

  SetOriginalShipSpawnPosition(next[0], 82);
  EXPECT_EQ(next[0]->header.x, 0u) << "a home country's ship starts at node 0";
}

TEST_F(NpcFleets, TheTopPriorityNodeIsTheFirstMarkerWithMostDaysLeft) {
  struct Row {
    std::vector<uint8_t> days;
    int32_t node;
  };
  for (const Row& row : {Row{{}, -1}, Row{{1, 1}, -1}, Row{{2, 5, 3, 5}, 11}, Row{{4}, 10}}) {
    TownShipWorld::Reset();
    // Made last to first: the class list holds the newest first, so the walk
    // meets them in the row's order.
    for (size_t i = row.days.size(); i-- > 0;) {
      auto* marker = reinterpret_cast<OriginalClass11Entity*>(Make(11));
      marker->daysLeft = row.days[i];
      marker->worldNode = static_cast<int32_t>(10 + i);
    }
    EXPECT_EQ(QueryOriginalTopPriorityWorldNode(), row.node) << row.days.size();
  }
}
