// The daily town cycle: the yearly update on its scheduled weekday, the
// price step and its damping, the recruit pool and candidates, homed ships,
// arriving ships, awareness, generation fleets and the governor carry-over.
#include "world/town_cycle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "extras/gameplay_qol.h"
#include "runtime/arena.h"
#include "runtime/random.h"
#include "ships/ship.h"
#include "world/officer_names.h"
#include "world/town_records.h"
#include "world_tick_fixture.h"

namespace {

class TownCycle : public WorldTick {
 protected:
  void TearDown() override {
    for (OriginalTownRecord& town : g_townRecords)
      OriginalFree(reinterpret_cast<void*>(static_cast<uintptr_t>(town.recruitProfiles)));
    std::memset(g_shipGenerationSchedule, 0, sizeof g_shipGenerationSchedule);
    WorldTick::TearDown();
  }
  static OriginalTownYearRecord& YearRecord(uint32_t town, int32_t year) {
    return g_townYearEconomyRecords[OriginalTownYearSlot(town, year)];
  }
  static OriginalGovernorYearRecord& Governor(uint32_t town, int32_t year) {
    return g_governorRecords[OriginalTownYearSlot(town, year)];
  }
  static void Schedule(uint32_t town, uint8_t weekday) {
    g_townRecords[town].scheduleYear = 1650, g_townRecords[town].scheduleMonth = 0;
    g_townRecords[town].scheduleWeekday = weekday;
  }
  // Towns that would otherwise send arriving ships every day are at odds
  // with no one.
  static void Befriend(uint32_t town) { g_townRecords[town].governorStanding = 3; }
};

}  // namespace

TEST_F(TownCycle, AScheduleOfWeekday7MatchesTheDayAfterWeekday6AndWeekday0Never) {
  for (uint32_t town : {4u, 5u}) YearRecord(town, 1650).populationA = 120, Befriend(town);
  Schedule(4, 7), Schedule(5, 0);
  g_currentDate.weekday = 5;
  og_pack_g_gameClockDay.hour = 23;
  Steps(1);  // weekday 5 ends: the cycle sees 6
  EXPECT_EQ(g_townRecords[4].population, 0);
  Steps(24);  // weekday 6 ends: the cycle sees 7
  EXPECT_EQ(g_townRecords[4].population, 120);
  EXPECT_EQ(g_townRecords[4].scheduleYear, 1651);
  EXPECT_EQ(g_townRecords[4].townIndex, 4);
  Steps(24 * 14);
  EXPECT_EQ(g_townRecords[5].population, 0);
  EXPECT_EQ(g_townRecords[5].scheduleYear, 1650);
}

TEST_F(TownCycle, TheYearlyUpdateAppliesTheRecordAndResetsTheStanding) {
  OriginalTownYearRecord& year = YearRecord(6, 1650);
  year.populationA = 100, year.populationB = 200, year.populationC = 300, year.nation = 3;
  year.supplyLevel[4] = 1.25f;
  OriginalTownRecord& town = g_townRecords[6];
  town.standingAdjustment = 2, town.governorStanding = 1, town.governorFavour = 7.0f, town.nation = 1;
  g_currentDate.weekday = 2;
  Schedule(6, 2);
  AdvanceOriginalTownDailyCycle();
  EXPECT_EQ(town.population, 600);
  EXPECT_EQ(town.nation, 3);
  EXPECT_EQ(town.supplyLevel[4], 1.25f);
  EXPECT_EQ(town.wealth, 33500.0f);  // 200 x 100 + 100 x 60 + 300 x 25
  EXPECT_EQ(town.standingAdjustment, 0);
  EXPECT_EQ(town.governorFavour, 0.0f);
  EXPECT_GE(town.ammunitionStock, 1);
  EXPECT_EQ(SpyCount("reinforcements"), 1u);

  // A governor who keeps his nation keeps the town's; a year past the last
  // slot reads the town's own last slot, not the next town's first.
  Governor(6, 1700).traitFlags = 1;
  YearRecord(6, 1700).nation = 2, YearRecord(6, 1700).populationA = 5;
  g_currentDate.year = 1700;
  RestoreOriginalTownCommodityRecord(6);
  EXPECT_EQ(town.nation, 3);
  EXPECT_EQ(town.population, 5);
  YearRecord(6, 1725).populationA = 11;
  YearRecord(7, 1625).populationA = 99;
  g_currentDate.year = 1790;
  RestoreOriginalTownCommodityRecord(6);
  EXPECT_EQ(town.population, 11);
}

TEST_F(TownCycle, StocksMoveByTheDampedDeltaAndPricesFollowTheLevel) {
  OriginalTownRecord& town = g_townRecords[2];
  town.population = 400;
  g_commodityDailyRates[5] = 0.5f;
  g_commodityBasePrices[5] = 30.0f;
  struct Row {
    float stock, level, expectedPrice;
    double damping;
  };
  const Row rows[] = {
      {250.0f, 1.5f, 20.0f, 0.6},
      {-300.0f, 1.5f, 20.0f, 1.0},
      {200.0f, 0.5f, 60.0f, 1.0},
      {400.0f, 2.0f, 15.0f, 0.6},
      {600.0f, 2.0f, 15.0f, 0.4},
      {800.0f, 2.0f, 15.0f, 0.1},
      {1000.0f, 2.0f, 15.0f, 0.01},
      {1000.5f, 2.0f, 15.0f, 0.0001},
      // Mended: a level that is not positive or not finite keeps the base price.
      {100.0f, 0.0f, 30.0f, 1.0},
      {100.0f, -1.0f, 30.0f, 1.0},
  };
  for (const Row& row : rows) {
    town.stock[5] = row.stock, town.supplyLevel[5] = row.level;
    UpdateOriginalTownCommodityPrices(2);
    double delta = (static_cast<double>(row.level) - 1.0) * 0.5 * 400 * static_cast<double>(0.05f) *
                   static_cast<double>(static_cast<float>(row.damping));
    EXPECT_EQ(town.stock[5], static_cast<float>(row.stock + delta)) << row.stock << " at " << row.level;
    EXPECT_EQ(town.price[5], row.expectedPrice) << row.stock << " at " << row.level;
  }
  town.supplyLevel[5] = INFINITY;
  UpdateOriginalTownCommodityPrices(2);
  EXPECT_EQ(town.price[5], 30.0f);
  EXPECT_EQ(town.commodityOrder[0], 5);  // the order follows the stocks

  town.population = 0, town.stock[5] = 7.0f;
  UpdateOriginalTownCommodityPrices(2);
  EXPECT_EQ(town.stock[5], 7.0f);
  g_commodityDailyRates[5] = 0.0f, g_commodityBasePrices[5] = 0.0f;
}

TEST_F(TownCycle, RecruitPoolsByPopulationTradeAndNation) {
  struct Row {
    uint8_t nation;
    uint16_t population, arrivals;
    float wealth;
    uint16_t marines, sailors, gunners;
  };
  const Row rows[] = {
      {0, 900, 40, 5000.0f, 38, 108, 6},
      // Kept: the single 0.01 leaves 38 x 0.01 x 50 + 38 just under 57.
      {6, 900, 40, 5000.0f, 56, 135, 33},
      {0, 900, 40, 10000.0f, 14, 52, 0},  // 10,000 falls in the third band: q = 3
      {0, 900, 0, 20000.0f, 5, 1, 2},     // second band: q = 9
      {0, 0, 40, 5000.0f, 0, 0, 0},       // no population: nothing changes
  };
  for (const Row& row : rows) {
    OriginalTownRecord& town = g_townRecords[9];
    town.nation = row.nation, town.population = row.population, town.tradeArrivals = row.arrivals;
    town.wealth = row.wealth;
    town.availableMarines = town.availableSailors = town.availableGunners = 0;
    RecomputeOriginalTownDailyEconomyRecord(9);
    EXPECT_EQ(town.availableMarines, row.marines) << int(row.nation) << " " << row.wealth;
    EXPECT_EQ(town.availableSailors, row.sailors) << int(row.nation) << " " << row.wealth;
    EXPECT_EQ(town.availableGunners, row.gunners) << int(row.nation) << " " << row.wealth;
    if (row.population == 0) continue;
    EXPECT_EQ(town.marineCap, row.marines);
    EXPECT_EQ(town.recruitTotal, row.marines + row.sailors + row.gunners);
    EXPECT_EQ(town.recruitCount, town.recruitTotal / 10);
    EXPECT_EQ(town.recruitCountCap, town.recruitCount);
    EXPECT_EQ(town.recruitProfiles != 0, town.recruitCount != 0);
  }
}

TEST_F(TownCycle, CandidatesAreDrawnInOrder) {
  for (uint32_t row = 0; row < kOfficerFirstNameRows; ++row)
    std::snprintf(OriginalOfficerFirstName(row, 3), kOfficerNameCell, "F%u", row);
  for (uint32_t row = 0; row < kOfficerSurnameRows; ++row)
    std::snprintf(OriginalOfficerSurname(row, 3), kOfficerNameCell, "S%u", row);
  uint16_t portraits = g_officerPortraitCount;
  g_officerPortraitCount = 12;
  OriginalTownRecord& town = g_townRecords[9];
  town.nation = 3, town.population = 900, town.tradeArrivals = 40, town.wealth = 5000.0f;
  OriginalSrand(77);
  RecomputeOriginalTownDailyEconomyRecord(9);
  ASSERT_EQ(town.recruitCount, 15);

  OriginalSrand(77);
  auto draw = [] { return static_cast<uint32_t>(OriginalRand()); };
  const auto* profiles = reinterpret_cast<const OriginalRecruitProfile*>(static_cast<uintptr_t>(town.recruitProfiles));
  for (int i = 0; i < 15; ++i) {
    uint32_t first = draw() % 84, surname = draw() % 224;
    char name[64];
    std::snprintf(name, sizeof name, "F%u S%u", first, surname);
    EXPECT_STREQ(profiles[i].name, name) << i;
    EXPECT_EQ(profiles[i].portrait, draw() % 12) << i;
    for (uint8_t skill : {profiles[i].seamanship, profiles[i].gunnery, profiles[i].landCombat, profiles[i].loyalty,
                          profiles[i].leadership})
      EXPECT_EQ(skill, 5 + (draw() & 0xff) % 5) << i;
    EXPECT_EQ(profiles[i].profileByte71, (draw() & 0xff) % 15) << i;
    EXPECT_EQ(profiles[i].profileByte64, 0) << i;
  }
  g_officerPortraitCount = portraits;
}

TEST_F(TownCycle, ATownThatLosesItsPeopleOnTheMapLosesItsHomedShips) {
  for (uint32_t view : {kViewSailing, kViewCaribbeanMap}) {
    SetUp();
    g_townRecords[9].population = 300;
    Schedule(9, 0);
    g_townRecords[9].scheduleWeekday = g_currentDate.weekday = 3;
    OriginalShip* homed = CreateOriginalShip(2, 1);
    homed->homeTown = 9;
    OriginalShip* elsewhere = CreateOriginalShip(2, 1);
    elsewhere->homeTown = 8;
    OriginalShip* players = CreateOriginalShip(2, kAllegiancePlayer);
    players->homeTown = 9;
    g_activeViewId = view;
    AdvanceOriginalTownDailyCycle();
    EXPECT_EQ(g_townRecords[9].population, 0);
    bool released = (homed->header.flags & kEntityReleased) != 0;
    EXPECT_EQ(released, view == kViewCaribbeanMap);
    EXPECT_EQ(elsewhere->header.flags & kEntityReleased, 0u);
    EXPECT_EQ(players->header.flags & kEntityReleased, 0u);
    ReleaseAllOriginalEntities();
  }
}

TEST_F(TownCycle, ArrivingShipsOnlyForTownsAtTier0) {
  OriginalShip madeShip{};
  struct Row {
    uint32_t town;
    int8_t standing;
    uint16_t population;
    uint32_t locked;
    bool made;
    size_t calls;
    uint16_t out;
  };
  const Row rows[] = {
      {3, 0, 100, 0, true, 1, 1},
      // Mended: a spawn that made nothing leaves the count at 0.
      {3, 0, 100, 0, false, 1, 0},
      {3, 1, 100, 0, true, 0, 0},
      {3, 0, 0, 0, true, 0, 0},
      {3, 0, 100, 1, true, 0, 0},
      {80, 0, 100, 0, true, 0, 0},
  };
  for (const Row& row : rows) {
    SetUp();
    for (uint32_t town = 0; town < kTownCount; ++town) Befriend(town);
    OriginalTownRecord& town = g_townRecords[row.town];
    town.governorStanding = row.standing, town.population = row.population, town.shipSpawnLocked = row.locked;
    Spies().arrivingShip = row.made ? &madeShip : nullptr;
    AdvanceOriginalTownDailyCycle();
    EXPECT_EQ(SpyCount("arrivingShip"), row.calls) << row.town << " " << int(row.standing);
    EXPECT_EQ(town.arrivalShipsOut, row.out) << row.town << " " << int(row.standing);
    AdvanceOriginalTownDailyCycle();  // one ship out at a time
    EXPECT_EQ(SpyCount("arrivingShip"), row.calls * (row.made ? 1 : 2)) << row.town;
  }
}

TEST_F(TownCycle, SightingsRaiseTheAwarenessOfTheNearestOtherTown) {
  OriginalNavigationNode nodes[3] = {};
  nodes[2].x = 4000, nodes[2].y = 1000;  // nearer town 21 than town 20, whose node it is
  for (uint32_t town = 0; town < kTownCount; ++town) Befriend(town);
  auto place = [](uint32_t t, int32_t x, uint32_t node) {
    g_townRecords[t].population = 100, g_townRecords[t].worldX = x, g_townRecords[t].worldY = 1000;
    g_townRecords[t].worldNode = node;
  };
  place(20, 1000, 2);
  place(21, 5000, 0);
  place(22, 0x700000, 0);  // out of range
  struct Row {
    uint16_t sightings;
    bool loaded;
    uint32_t count;
    uint8_t before, after;
    uint32_t nodeX = 4000;
  };
  const Row rows[] = {
      {4, true, 3, 0, 1},
      {3, true, 3, 0, 0},
      {9, true, 3, 2, 2},
      {9, true, 3, 0, 0, 1000},  // the town nearest the node is the town itself
      // Mended: no nodes loaded, or a node past the count: no step.
      {9, false, 3, 0, 0},
      {9, true, 2, 0, 0},
  };
  for (const Row& row : rows) {
    nodes[2].markerCount = row.sightings, nodes[2].x = row.nodeX;
    g_worldNodes = row.loaded ? nodes : nullptr, g_worldNodeCount = row.count;
    g_townRecords[21].awareness = row.before;
    g_townRecords[20].awareness = 0;
    AdvanceOriginalTownDailyCycle();
    EXPECT_EQ(g_townRecords[21].awareness, row.after) << row.sightings << " " << row.loaded << " " << row.count;
    EXPECT_EQ(g_townRecords[20].awareness, 0);
    EXPECT_EQ(g_townRecords[22].awareness, 0);
  }
}

TEST_F(TownCycle, ATownWithNoActiveTownAroundItsNodeIsPassedOverOnBothSides) {
  // Town 10's node lies beyond the reach of every active town; town 30's
  // node is beside town 31. With the switch on town 10 is passed over; off,
  // the step ends for it as the cycle's own rule has it, governor data or
  // not. Either way the cycle reaches town 30.
  OriginalNavigationNode nodes[3] = {};
  nodes[1].x = 0x7000000, nodes[1].y = 1000, nodes[1].markerCount = 9;
  nodes[2].x = 4000, nodes[2].y = 1000, nodes[2].markerCount = 9;
  g_worldNodes = nodes, g_worldNodeCount = 3;
  for (uint32_t town = 0; town < kTownCount; ++town) Befriend(town);
  g_townRecords[10].worldNode = 1;
  g_townRecords[30].worldNode = 2;
  g_townRecords[31].population = 100, g_townRecords[31].worldX = 5000, g_townRecords[31].worldY = 1000;
  std::memset(g_governorRecords, 0x11, sizeof g_governorRecords);
  for (int qol : {1, 0}) {
    GameplayQolSetForTest(qol);
    for (OriginalTownRecord& town : g_townRecords) town.awareness = 0;
    AdvanceOriginalTownDailyCycle();
    for (uint32_t town = 0; town < kTownCount; ++town)
      EXPECT_EQ(g_townRecords[town].awareness, town == 31 ? 1 : 0) << "switch " << qol << ", town " << town;
  }
  GameplayQolSetForTest(0);
}

TEST_F(TownCycle, GenerationFleetsFollowThePopulationBands) {
  g_shipGenerationSchedule[0] = {0, 99, {1, 1, 1, 1, 1}};
  g_shipGenerationSchedule[1] = {100, 500, {1, 0, 2, 0, 0}};
  OriginalTownRecord& town = g_townRecords[14];
  town.population = 300, town.pendingGuardFleets = 2;
  ProcessOriginalTownCommodityPriceTierTransition(14);
  EXPECT_EQ(Spies().spawnedFleetTypes, (std::vector<uint32_t>{0, 2, 2, 3, 3}));
  EXPECT_EQ(town.typeFleetsSpawned, 3);
  EXPECT_EQ(town.nextPopulationBand, 501);
  EXPECT_EQ(town.pendingGuardFleets, 0);

  Spies().spawnedFleetTypes.clear();
  ProcessOriginalTownCommodityPriceTierTransition(14);  // the band is behind it
  EXPECT_TRUE(Spies().spawnedFleetTypes.empty());
  town.nextPopulationBand = 0, town.shipSpawnLocked = 1, town.pendingGuardFleets = 1;
  ProcessOriginalTownCommodityPriceTierTransition(14);
  EXPECT_TRUE(Spies().spawnedFleetTypes.empty());
  EXPECT_EQ(town.pendingGuardFleets, 1);
}

TEST_F(TownCycle, GovernorsCarryOverOrMakeWay) {
  auto history = [](const char* name) {
    std::snprintf(og_alias_g_governorNameHistory, kGovernorNameHistoryEntryBytes, "%s", name);
  };
  OriginalGovernorYearRecord& now = Governor(30, 1650);
  OriginalGovernorYearRecord& next = Governor(30, 1651);

  // A last year of office: counted down and copied over once more.
  std::strcpy(now.name, "Term One"), now.termYears = 1;
  EXPECT_EQ(RefreshOriginalEconomyRecordSlot(nullptr, 30), 0);
  EXPECT_EQ(now.termYears, 0);
  EXPECT_STREQ(next.name, "Term One");
  EXPECT_EQ(next.termYears, 0);

  // Term over, next year bearing the same name: carried forward, then -1.
  now.nation = 4;
  EXPECT_EQ(RefreshOriginalEconomyRecordSlot(nullptr, 30), 1);
  EXPECT_EQ(next.nation, 4);
  EXPECT_EQ(next.termYears, 0);
  EXPECT_EQ(now.termYears, -1);

  // A governor whose town the player took is replaced in this year's record.
  std::strcpy(OriginalOfficerFirstName(1, 0), "Nuevo");
  std::strcpy(next.name, "Someone Else");
  std::strcpy(now.name, "Taken Town"), now.termYears = 0, now.traitFlags = 3;
  history("Taken Town");
  OriginalSrand(5);
  uint32_t surname = static_cast<uint32_t>(OriginalRand()) % 224, first = static_cast<uint32_t>(OriginalRand()) % 84;
  uint32_t r1 = static_cast<uint32_t>(OriginalRand()), r2 = static_cast<uint32_t>(OriginalRand());
  OriginalSrand(5);
  EXPECT_EQ(RefreshOriginalEconomyRecordSlot(nullptr, 30), 1);
  EXPECT_EQ(std::string(now.name),
            std::string(OriginalOfficerFirstName(first, 0)) + " " + OriginalOfficerSurname(surname, 0));
  EXPECT_EQ(now.termYears, static_cast<int8_t>(r1 % 6 + r2 % 6 + 1));
  EXPECT_EQ(now.traitFlags, 0);
  EXPECT_STREQ(next.name, "Someone Else");
  history("");

  // Past the last year both records are the town's spare slot; the next
  // town's first record is never touched.
  g_currentDate.year = 1725;
  std::strcpy(Governor(30, 1725).name, "Last"), Governor(30, 1725).termYears = 3;
  std::strcpy(Governor(31, 1625).name, "Neighbour");
  EXPECT_EQ(RefreshOriginalEconomyRecordSlot(nullptr, 30), 0);
  EXPECT_EQ(Governor(30, 1725).termYears, 2);
  EXPECT_STREQ(Governor(31, 1625).name, "Neighbour");
  EXPECT_EQ(Governor(31, 1625).termYears, 0);
}
