// The loyalty score on the stored fame (the wealth, time and morale tiers
// of the default tables and the provisioning score, never below 0), and the
// new game's economy set-up and the restore of a loaded game on a mini
// economy written by the yearly-file and snapshot writers into a scratch
// tree: without snapshots, with both, with the town snapshot alone, with a
// short snapshot and with yearly files of the wrong size.
#include "world/world_economy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixtures/route_writer.h"
#include "fixtures/ship_snapshot_writer.h"
#include "fixtures/town_snapshot_writer.h"
#include "fixtures/town_year_writer.h"
#include "runtime/arena.h"
#include "runtime/random.h"
#include "ships/ship.h"
#include "ships/ship_type_tables.h"
#include "ships/ship_world.h"
#include "world/image_vars.h"
#include "world/npc_tables_fixture.h"
#include "world/scratch_tree.h"
#include "world/town_records.h"
#include "world/town_routes.h"
#include "world/town_snapshot.h"
#include "world/tuning_block.h"

namespace {

class WorldEconomy : public ::testing::Test {
 protected:
  void SetUp() override {
    InitializeOriginalGameplayTuningDefaults();
    memset(&og_block_g_primaryShip, 0, sizeof og_block_g_primaryShip);
    memset(g_townRecords, 0, sizeof g_townRecords);
    g_currentDate = {1660, 8, 0};
    og_alias_g_gameStartDate = 1660;
    og_alias_g_gameStartMonth = 0;
  }
  static int32_t Loyalty(uint32_t fame, int32_t wealth, uint8_t morale, int32_t provisioning) {
    og_alias_g_playerScoreTotal = fame;
    og_alias_g_secondaryWealthTierCounter = wealth;
    og_alias_g_fleetMoraleLevel = morale;
    og_alias_g_playerGoldBalance = provisioning;
    UpdateOriginalLoyaltyScore();
    return og_alias_g_loyaltyScore;
  }
};

}  // namespace

TEST_F(WorldEconomy, LoyaltyAddsTheTiersToTheFame) {
  // 8 months at sea: time entry 1.
  EXPECT_EQ(Loyalty(12345, 0, 55, 2), 12 + 0 - 1 + 0 + 2);
  EXPECT_EQ(Loyalty(0, 5000, 50, 0), 4 - 1 + 0);
  EXPECT_EQ(Loyalty(0, 5001, 50, 0), 4 - 1);
  EXPECT_EQ(Loyalty(0, 999, 50, 0), 0) << "-5 - 1 is stored as 0";
  EXPECT_EQ(Loyalty(20000, 999, 50, 0), 20 - 5 - 1);
  EXPECT_EQ(Loyalty(20000, 2500, 100, 0), 20 + 1 - 1 + 5) << "wealth entry 2";
  EXPECT_EQ(Loyalty(20000, -1, 255, 0), 20 - 1 + 5) << "a morale above 109 uses the last entry";
  g_currentDate = {1700, 0, 0};
  EXPECT_EQ(Loyalty(20000, 0, 50, 0), 20 - 5) << "the time bonus stops at entry 5";
}

namespace {

constexpr int16_t kStart = 1660;
constexpr uint32_t kYear = kStart - 1625;
constexpr uint32_t kPeopled = 1;
constexpr uint32_t kPanama = 43;

class EconomySetUp : public ScratchDataTree {
 protected:
  void SetUp() override {
    ScratchDataTree::SetUp();
    TownShipWorld::Reset();
    RegisterShipsForTest();
    InitializeOriginalGameplayTuningDefaults();
    InitializeOriginalShipTypeTables();
    g_officerPortraitCount = 0;
    memset(g_townYearEconomyRecords, 0, sizeof g_townYearEconomyRecords);
    memset(g_governorRecords, 0, sizeof g_governorRecords);
    memset(g_routeCursors, 0, sizeof g_routeCursors);
    g_currentDate = {kStart, 0, 1};
    for (const char* dir :
         {"Data/Econ/TownFilesBin", "Data/Econ/GovernorBin", "Data/Snaps", "Data/Snaps/Town", "Data/Snaps/Ship"})
      mkdir(dir, 0755);
  }
  void TearDown() override {
    TownShipWorld::Reset();
    ForgetShipsForTest();
    ScratchDataTree::TearDown();
  }
  // The town's yearly files: people in the start year.
  static void PutYearFiles(uint32_t town, uint16_t population, float supply = 2.0f, uint32_t records = 100) {
    std::vector<OriginalTownYearRecord> years(kYear + 1);
    years[kYear] = PeopledYear(population, 1, supply);
    std::string name = g_townNames[town];
    PutBytes("Data/Econ/TownFilesBin/" + name + ".bin", WriteTownYearFile(years, records));
    std::vector<OriginalGovernorYearRecord> governors(kYear + 1);
    strcpy(governors[kYear].name, "Hendrik Vos");
    PutBytes("Data/Econ/GovernorBin/" + name + ".bin", WriteGovernorYearFile(governors));
  }
  // Every town scheduled for June, weekday 3 of the start year.
  static std::vector<OriginalTownRecord> SnapshotTowns() {
    std::vector<OriginalTownRecord> towns(kTownCount);
    for (uint32_t i = 0; i < kTownCount; ++i) {
      towns[i].scheduleYear = kStart, towns[i].scheduleMonth = 5, towns[i].scheduleWeekday = 3;
      towns[i].townIndex = static_cast<uint8_t>(i);
      towns[i].arrivalShipsOut = 4;
    }
    towns[kPeopled].recruitCount = 3;
    towns[kPeopled].nation = kPirateNation;
    return towns;
  }
  static void PutSnapshots(bool ships) {
    PutBytes("Data/Snaps/Town/1660", WriteTownSnapshot(SnapshotTowns()));
    if (ships) PutBytes("Data/Snaps/Ship/1660", WriteShipSnapshot({SnapshotShip{}}));
  }
  static void ExpectScheduledNextYear() {
    for (uint32_t town = 0; town < kTownCount; ++town) {
      EXPECT_EQ(g_townRecords[town].scheduleYear, kStart + 1) << town;
      EXPECT_EQ(g_townRecords[town].scheduleMonth, 0) << town;
      EXPECT_EQ(g_townRecords[town].scheduleWeekday, 1) << town;
    }
  }

  NpcTableSnapshot tables_;
};

}  // namespace

TEST_F(EconomySetUp, WithoutSnapshotsTheTownsStartNextYearAtBaseOverSupply) {
  for (uint32_t town : {kPeopled, 2u, kPanama, 6u}) PutYearFiles(town, 400);
  g_townRecords[7].knownNation = 2;
  g_townRecords[7].stock[3] = 40.0f;
  g_townRecords[7].damageRecordCount = 4;
  g_econInitZeroedDwordsA[5] = g_econInitZeroedDwordsB[1189] = 9;
  OriginalSrand(3);
  ASSERT_EQ(InitializeOriginalWorldEconomyState(), 1);
  ExpectScheduledNextYear();
  const OriginalTownRecord& peopled = g_townRecords[kPeopled];
  EXPECT_EQ(peopled.population, 400);
  EXPECT_EQ(peopled.knownNation, 1);
  EXPECT_STREQ(peopled.knownGovernorName, "Hendrik Vos");
  for (uint32_t c = 0; c < kCommodityCount; ++c) {
    EXPECT_FLOAT_EQ(peopled.price[c], g_commodityBasePrices[c] / 2.0f) << c;
    EXPECT_GT(g_commodityBasePrices[c], 0.0f) << c;
    EXPECT_FLOAT_EQ(g_commodityDailyRates[c], g_commodityAnnualRates[c] * g_annualToDailyRateScale) << c;
  }
  for (uint32_t town = 0; town < kTownCount; ++town)
    if (IsOriginalTownWithoutYearFiles(town)) {
      EXPECT_EQ(g_townRecords[town].population, 0) << town;
    }
  EXPECT_TRUE(IsOriginalTownWithoutYearFiles(kPanama));
  const OriginalTownRecord& empty = g_townRecords[7];
  EXPECT_EQ(empty.knownNation, 7);
  EXPECT_EQ(empty.knownExport, 0xfe);
  EXPECT_EQ(empty.stock[3], 0.0f);
  EXPECT_EQ(empty.damageRecordCount, 0u);
  EXPECT_NE(empty.townFlags & 0x04, 0);
  EXPECT_EQ(g_econInitZeroedDwordsA[5], 0u);
  EXPECT_EQ(g_econInitZeroedDwordsB[1189], 0u);
}

TEST_F(EconomySetUp, WithSnapshotsTheSchedulesComeFromTheFileAndPricesAreBase) {
  PutYearFiles(kPeopled, 400);
  PutSnapshots(true);
  ASSERT_EQ(InitializeOriginalWorldEconomyState(), 1);
  for (uint32_t town = 0; town < kTownCount; ++town) {
    const OriginalTownRecord& record = g_townRecords[town];
    EXPECT_EQ(record.scheduleYear, kStart) << town;
    EXPECT_EQ(record.scheduleMonth, 5) << town;
    EXPECT_EQ(record.scheduleWeekday, 3) << town;
    EXPECT_EQ(record.arrivalShipsOut, 0) << town;
    for (uint32_t c = 0; c < kCommodityCount; ++c) EXPECT_EQ(record.price[c], g_commodityBasePrices[c]) << town;
  }
  const OriginalTownRecord& peopled = g_townRecords[kPeopled];
  EXPECT_EQ(peopled.population, 400);
  ASSERT_NE(peopled.recruitProfiles, 0u);
  const auto* candidates = EntityFromLink<OriginalRecruitProfile>(peopled.recruitProfiles);
  for (uint32_t i = 0; i < 3; ++i)
    for (uint8_t skill : {candidates[i].seamanship, candidates[i].gunnery, candidates[i].leadership}) {
      EXPECT_GE(skill, 3) << i;
      EXPECT_LE(skill, 7) << i;
    }
  EXPECT_EQ(g_townRecords[kPanama].population, 0);
  EXPECT_GE(og_alias_g_activeShipCount, 1u) << "the snapshot's ship";
}

TEST_F(EconomySetUp, ATownSnapshotWithoutItsShipsBuildsTheTownsFromTheYearlyData) {
  PutYearFiles(kPeopled, 400);
  PutSnapshots(false);
  ASSERT_EQ(InitializeOriginalWorldEconomyState(), 1);
  ExpectScheduledNextYear();
  EXPECT_EQ(g_townRecords[kPeopled].population, 400);
  EXPECT_FLOAT_EQ(g_townRecords[kPeopled].price[0], g_commodityBasePrices[0] / 2.0f);
}

TEST_F(EconomySetUp, AShortTownSnapshotLeavesTheRestAsReset) {
  std::vector<OriginalTownRecord> towns = SnapshotTowns();
  towns.resize(10);
  std::vector<uint8_t> file = WriteTownSnapshot(towns);
  file.resize(file.size() + 100, 0xee);  // part of town 10's block
  PutBytes("Data/Snaps/Town/1660", file);
  PutBytes("Data/Snaps/Ship/1660", WriteShipSnapshot({}));
  ASSERT_EQ(InitializeOriginalWorldEconomyState(), 1);
  EXPECT_EQ(g_townRecords[9].scheduleMonth, 5);
  for (uint32_t town : {10u, 84u}) {
    EXPECT_EQ(g_townRecords[town].scheduleYear, kStart) << town;
    EXPECT_NE(g_townRecords[town].worldX, static_cast<int32_t>(0xeeeeeeee)) << town;
  }
}

TEST_F(EconomySetUp, YearlyFilesOfTheWrongSizeAreRefused) {
  PutYearFiles(kPeopled, 400);
  PutYearFiles(2, 400, 2.0f, 99);
  g_townYearEconomyRecords[2 * kTownYearSlots + kYear] = PeopledYear(999, 1);
  g_townYearEconomyRecords[3 * kTownYearSlots + kYear] = PeopledYear(500, 1);  // no file: kept
  ASSERT_EQ(ReloadOriginalTownAndGovernorEconomyFiles(), 1);
  EXPECT_EQ(g_townYearEconomyRecords[kPeopled * kTownYearSlots + kYear].populationA, 400);
  EXPECT_EQ(g_townYearEconomyRecords[2 * kTownYearSlots + kYear].populationA, 0) << "refused: the slots stay empty";
  EXPECT_EQ(g_townYearEconomyRecords[3 * kTownYearSlots + kYear].populationA, 500);
  EXPECT_STREQ(g_governorRecords[kPeopled * kTownYearSlots + kYear].name, "Hendrik Vos");
}

// The snapshot clears the route tables for the reload after it; the tables
// of the game before are freed, not lost.
TEST_F(EconomySetUp, ATownSnapshotFreesTheRouteTablesOfTheGameBefore) {
  mkdir("Data/Routes", 0755);
  std::string stem = std::string("Data/Routes/") + g_townNames[kPeopled];
  PutBytes(stem + ".hed", WriteRouteHeader(1));
  PutBytes(stem + "_0.pat", WriteRouteFile({{1000, 500, 0, 0, 0}, {2000, 1000, 0, 0, 0}}));
  g_townRecords[kPeopled].population = 100;
  ReloadOriginalTownRouteTables(kRouteTablePrefix);
  OriginalTownRoute* table = g_townRouteTables[kPeopled];
  ASSERT_NE(table, nullptr);
  void* points = table->points;
  ASSERT_NE(points, nullptr);
  PutSnapshots(false);
  ASSERT_EQ(LoadOriginalTownSnapshotFile(), 1);
  EXPECT_EQ(g_townRouteTables[kPeopled], nullptr);
  if (ArenaBase() == 0) return;  // the C heap: the leak checker sees a lost table
  for (void* block : {static_cast<void*>(table), points})
    EXPECT_EQ(reinterpret_cast<const ArenaBlockHeader*>(static_cast<uint8_t*>(block) - 16)->magic, kArenaMagicFree);
}

TEST_F(EconomySetUp, ARestoreRebuildsTheTablesWithEveryRouteCursorAtZero) {
  PutYearFiles(kPeopled, 400);
  for (uint32_t town = 0; town < kTownCount; ++town) g_routeCursors[town] = static_cast<uint16_t>(town + 1);
  g_townRecords[kPeopled].population = 0;
  ASSERT_EQ(RestoreOriginalEconomyStateTables(), 1);
  for (uint32_t town = 0; town < kTownCount; ++town) EXPECT_EQ(g_routeCursors[town], 0) << town;
  EXPECT_EQ(g_townRecords[kPeopled].population, 400);
  EXPECT_EQ(g_townRecords[kPanama].population, 0);
}
