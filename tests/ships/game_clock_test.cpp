// The world tick: the clock's increments and carries by simulation state,
// the month and year ends with their order, the day's work by view, node
// markers, timed holds, re-arming and the monthly town counters.
#include "world/game_clock.h"

#include <gtest/gtest.h>

#include "entity/action_tree.h"
#include "ships/image_vars.h"
#include "ships/ship.h"
#include "ships/ship_rearm.h"
#include "world/town_records.h"
#include "world_tick_fixture.h"

namespace {

class Clock : public WorldTick {
 protected:
  // The last step of a day in the state: the next step ends the day.
  static void EndDayIn(uint32_t state, uint32_t view) {
    g_activeSimState = state, g_activeViewId = view;
    og_pack_g_gameClockDay.hour = 23;
    og_pack_g_gameClockDay.minute = state == kSimWorld ? 0 : 59;
    og_pack_g_gameClockDay.second = state == kSimBattle ? 59 : 0;
    AdvanceOriginalGameSimulationTick();
  }
  static OriginalShip* Flagship(bool inPort) {
    OriginalShip* ship = CreateOriginalShip(1, kAllegiancePlayer);
    if (inPort) ship->header.flags |= kShipInPort;
    return ship;
  }
};

int Hold(OriginalEntity*) { return kActionContinue; }

}  // namespace

TEST_F(Clock, StepsOfEachStateCarryIntoHoursAndDays) {
  struct Row {
    uint32_t state, steps;
    uint8_t day, hour, minute, second;
    size_t windSteps;
  };
  const Row rows[] = {
      {kSimWorld, 23, 1, 23, 0, 0, 0},     {kSimWorld, 24, 2, 0, 0, 0, 0},    {kSimWorld, 48, 3, 0, 0, 0, 0},
      {kSimSailing, 59, 1, 0, 59, 0, 0},   {kSimSailing, 60, 1, 1, 0, 0, 1},  {kSimSailing, 1440, 2, 0, 0, 0, 24},
      {kSimBattle, 3599, 1, 0, 59, 59, 0}, {kSimBattle, 3600, 1, 1, 0, 0, 1},
  };
  for (const Row& row : rows) {
    SetUp();
    g_activeSimState = row.state;
    Steps(row.steps);
    EXPECT_EQ(og_pack_g_gameClockDay.day, row.day) << row.state << " x" << row.steps;
    EXPECT_EQ(og_pack_g_gameClockDay.hour, row.hour) << row.state << " x" << row.steps;
    EXPECT_EQ(og_pack_g_gameClockDay.minute, row.minute) << row.state << " x" << row.steps;
    EXPECT_EQ(og_pack_g_gameClockDay.second, row.second) << row.state << " x" << row.steps;
    EXPECT_EQ(SpyCount("wind"), row.windSteps) << row.state << " x" << row.steps;
  }
}

TEST_F(Clock, TheTrialCalendarTakesTheMapsIncrementsAndEveryCarry) {
  Steps(30);
  EXPECT_EQ(og_pack_g_trialMirrorDay.day, 2);
  EXPECT_EQ(og_pack_g_trialMirrorDay.hour, 6);
  EXPECT_EQ(og_pack_g_trialMirrorYear.weekday, 1);
  // Kept: at sea only the carries reach it, so its minute wraps below 0.
  g_activeSimState = kSimSailing;
  Steps(60);
  EXPECT_EQ(og_pack_g_gameClockDay.hour, 7);
  EXPECT_EQ(og_pack_g_trialMirrorDay.hour, 7);
  EXPECT_EQ(og_pack_g_trialMirrorDay.minute, 196);
}

TEST_F(Clock, StatesWithoutAClockChangeNothing) {
  for (uint32_t state : {kSimStopped, 4u, 0xffffffffu}) {
    g_activeSimState = state;
    Steps(100);
    EXPECT_EQ(og_pack_g_gameClockDay.day, 1);
    EXPECT_EQ(og_pack_g_gameClockDay.hour, 0);
    EXPECT_EQ(g_currentDate.weekday, 0);
    EXPECT_TRUE(Spies().calls.empty()) << state;
  }
}

TEST_F(Clock, TuningIncrementsAreAddedAsBytes) {
  Flagship(false);
  og_alias_g_portTickHoursDelta = 0;
  og_alias_g_portTickDaysDelta = 2;
  Steps(3);
  EXPECT_EQ(og_pack_g_gameClockDay.day, 7);
  EXPECT_EQ(g_currentDate.weekday, 6);
  EXPECT_EQ(SpyCount("food"), 0u);  // days added directly do no day's work
  og_alias_g_portTickDaysDelta = 0;
  og_alias_g_portTickMinutesDelta = 200;  // 200 minutes carry three hours, three wind steps
  Steps(1);
  EXPECT_EQ(og_pack_g_gameClockDay.hour, 3);
  EXPECT_EQ(og_pack_g_gameClockDay.minute, 20);
  EXPECT_EQ(SpyCount("wind"), 3u);
}

TEST_F(Clock, MonthEndsCarryOnceAndWeekdaysWrap) {
  SetDate(1650, 1, 28, 23);
  g_currentDate.weekday = 6;
  Steps(1);
  EXPECT_EQ(g_currentDate.month, 2);
  EXPECT_EQ(og_pack_g_gameClockDay.day, 1);
  EXPECT_EQ(g_currentDate.weekday, 0);
  EXPECT_EQ(SpyCount("damageFiles"), 1u);
  EXPECT_EQ(g_targetWindBank, Spies().windBank);
  EXPECT_EQ(Spies().windBank[0], 2u);  // rolled for March, the month that begins

  // A step of 40 days carries one month only; the next step the rest.
  SetDate(1650, 0, 1, 0);
  og_alias_g_portTickHoursDelta = 0, og_alias_g_portTickDaysDelta = 40;
  Steps(1);
  EXPECT_EQ(g_currentDate.month, 1);
  EXPECT_EQ(og_pack_g_gameClockDay.day, 10);
}

TEST_F(Clock, TheYearEndsUnderTheOldYearThenPaysAndReloads) {
  SetDate(1650, 11, 31, 23);
  g_townRecords[3].population = 100;
  OriginalGovernorYearRecord& old = g_governorRecords[OriginalTownYearSlot(3, 1650)];
  std::strcpy(old.name, "Old Hand");
  old.termYears = 2;
  int32_t offices[80];
  std::fill(offices, offices + 80, -1);
  offices[5] = 1, offices[6] = 20, offices[7] = -7;  // 20 and -7 lie outside the table
  std::memcpy(g_townGovernorGiftChoices, offices, sizeof offices);

  og_pack_g_dockBattleRecord.record.gold = 0;
  OriginalShip* flagship = CreateOriginalShip(0, kAllegiancePlayer);
  ASSERT_NE(flagship, nullptr);
  SetOriginalPrimaryShip(flagship);

  Steps(1);
  EXPECT_EQ(g_currentDate.year, 1651);
  EXPECT_EQ(g_currentDate.month, 0);
  EXPECT_EQ(og_pack_g_gameClockDay.day, 1);
  EXPECT_EQ(og_pack_g_trialMirrorYear.year, 1651);
  EXPECT_EQ(old.termYears, 1);
  const OriginalGovernorYearRecord& next = g_governorRecords[OriginalTownYearSlot(3, 1651)];
  EXPECT_STREQ(next.name, "Old Hand");
  EXPECT_EQ(next.termYears, 1);
  EXPECT_EQ(flagship->shipGold, 10000u);  // office 1's pesos, paid before the relations reload
  EXPECT_EQ(Spies().relationYears, std::vector<int32_t>{1651});
  EXPECT_EQ(Spies().cashAtRelations, std::vector<uint32_t>{10000u});
  SetOriginalPrimaryShip(nullptr);
}

TEST_F(Clock, SuppliesOnlyOnTheMapAndAtSeaOutOfPort) {
  struct Row {
    uint32_t state, view;
    bool inPort;
    size_t meals;
  };
  const Row rows[] = {
      {kSimWorld, kViewCaribbeanMap, false, 1}, {kSimSailing, kViewSailing, false, 1},
      {kSimWorld, kViewCaribbeanMap, true, 0},  {kSimSailing, kViewSailing, true, 0},
      {kSimWorld, kViewFrontPort, false, 0},    {kSimWorld, kViewVictory, false, 0},
      {kSimBattle, kViewBattle, false, 0},
  };
  for (const Row& row : rows) {
    SetUp();
    Flagship(row.inPort);
    EndDayIn(row.state, row.view);
    EXPECT_EQ(og_pack_g_gameClockDay.day, 2);
    EXPECT_EQ(SpyCount("food"), row.meals) << row.state << " " << row.view << " " << row.inPort;
    if (row.meals == 0) continue;
    const char* meals[] = {"food", "fruit", "livestock", "rum", "want"};
    auto at = std::find(Spies().calls.begin(), Spies().calls.end(), "food");
    ASSERT_GE(Spies().calls.end() - at, 5);
    for (const char* meal : meals) EXPECT_EQ(*at++, meal);
  }
}

TEST_F(Clock, WaitingDaysInPortChargeAndRollThenRepairDaysCount) {
  Flagship(true);
  g_portTimeSkipDaysLeft = 2, g_shipRepairDaysLeft = 3;
  EndDayIn(kSimWorld, kViewFrontPort);
  EXPECT_EQ(g_portTimeSkipDaysLeft, 1);
  EXPECT_EQ(g_shipRepairDaysLeft, 2);
  auto charges = std::find(Spies().calls.begin(), Spies().calls.end(), "harbourCharges");
  ASSERT_NE(charges, Spies().calls.end());
  EXPECT_EQ(*(charges + 1), "arrestRoll");

  ResetSpies();
  g_portTimeSkipDaysLeft = 0;
  EndDayIn(kSimWorld, kViewFrontPort);
  EXPECT_EQ(g_shipRepairDaysLeft, 1);
  EXPECT_EQ(SpyCount("harbourCharges") + SpyCount("arrestRoll"), 0u);

  g_victoryScreenActionCount = 2, g_shipRepairDaysLeft = 5;
  EndDayIn(kSimWorld, kViewVictory);
  EXPECT_EQ(g_victoryScreenActionCount, 1);
  EXPECT_EQ(g_shipRepairDaysLeft, 5);
  EndDayIn(kSimSailing, kViewFrontPort);  // only the map's state counts these days
  EXPECT_EQ(g_shipRepairDaysLeft, 5);
}

TEST_F(Clock, PricesStandStillUnderTheTradePanel) {
  OriginalTownRecord& town = g_townRecords[0];
  town.population = 500, town.supplyLevel[0] = 2.0f;
  g_commodityDailyRates[0] = 1.0f;
  OriginalUiRoot* tradePanel = reinterpret_cast<OriginalUiRoot*>(&town);
  g_frontPortTradeRoot = g_activePanelRoot = tradePanel;
  for (int day = 0; day < 5; ++day) EndDayIn(kSimWorld, kViewFrontPort);
  EXPECT_EQ(town.stock[0], 0.0f);
  g_activePanelRoot = nullptr;
  EndDayIn(kSimWorld, kViewFrontPort);
  EXPECT_GT(town.stock[0], 0.0f);
  g_commodityDailyRates[0] = 0.0f;
}

TEST_F(Clock, TheFlagshipAndNpcShipsCountTheirDays) {
  OriginalShip* flagship = Flagship(false);
  OriginalShip* stationed = CreateOriginalShip(2, 1);
  stationed->fleetRole = 1, stationed->actionCountdown = 2;
  OriginalShip* berthed = CreateOriginalShip(2, 1);
  berthed->header.flags |= kShipInPort, berthed->portDays = 1;
  OriginalShip* sailing = CreateOriginalShip(2, 1);
  EndDayIn(kSimWorld, kViewCaribbeanMap);
  EXPECT_EQ(flagship->speedPenalty, 1);
  EXPECT_EQ(SpyCount("field47c"), 1u);
  EXPECT_EQ(stationed->actionCountdown, 1);
  EXPECT_EQ(stationed->routeDwell, 1);
  EXPECT_EQ(SpyCount("relationStatus"), 1u);
  EXPECT_EQ(berthed->portDays, 0);
  EXPECT_EQ(berthed->speedPenalty, 0);
  EXPECT_EQ(sailing->speedPenalty, 1);
  EndDayIn(kSimWorld, kViewCaribbeanMap);
  EXPECT_EQ(berthed->speedPenalty, 0);  // in port: no fouling
}

TEST_F(Clock, ANodeMarkerOf80DaysGoesOnThe80thDay) {
  OriginalNavigationNode nodes[2] = {};
  nodes[1].markerCount = 2;
  g_worldNodes = nodes, g_worldNodeCount = 2;
  auto* marker = reinterpret_cast<OriginalClass11Entity*>(Make(11));
  marker->daysLeft = 80, marker->worldNode = 1;
  auto* stray = reinterpret_cast<OriginalClass11Entity*>(Make(11));
  stray->daysLeft = 80, stray->worldNode = 7;  // past the node count: expires, counts nothing
  Steps(79 * 24);
  EXPECT_EQ(marker->header.flags & kEntityReleased, 0u);
  EXPECT_EQ(marker->daysLeft, 1);
  Steps(24);
  EXPECT_NE(marker->header.flags & kEntityReleased, 0u);
  EXPECT_NE(stray->header.flags & kEntityReleased, 0u);
  EXPECT_EQ(nodes[1].markerCount, 1);
  EXPECT_EQ(og_alias_g_activeEntityCount, 0u);
}

TEST_F(Clock, TimedHoldsCountDownByTheHoursElapsed) {
  OriginalShip* held = CreateOriginalShip(2, 1);
  held->voyageWord = 5;
  held->header.flags |= 0x2 | kEntityNoTerrainHeight;
  ASSERT_NE(AddOriginalShipCallbackAction(held, 0, 1, Hold, 21), nullptr);
  OriginalShip* dormant = CreateOriginalShip(2, 1);
  dormant->voyageWord = 50;
  dormant->header.flags |= kEntityDormant;
  Steps(1);
  EXPECT_EQ(held->voyageWord, 4);
  EXPECT_EQ(dormant->voyageWord, 0);
  Steps(3);
  EXPECT_EQ(held->voyageWord, 1);
  ASSERT_NE(held->header.actionRoot.current, nullptr);
  Steps(1);
  EXPECT_EQ(held->voyageWord, 0);
  EXPECT_EQ(held->header.flags & (0x2 | kEntityNoTerrainHeight), 0u);
  EXPECT_EQ(held->header.actionRoot.current, nullptr);

  // In the sailing view an hour passes only every 60 steps.
  held->voyageWord = 2;
  g_activeSimState = kSimSailing;
  Steps(59);
  EXPECT_EQ(held->voyageWord, 2);
  Steps(1);
  EXPECT_EQ(held->voyageWord, 1);
}

TEST_F(Clock, ReArmingFitsEachCountIntoTheHold) {
  g_shipClassCapacity[2] = 10.0f;  // 20,480 load units
  OriginalShip* ship = CreateOriginalShip(2, 1);
  ship->fleetRole = 1, ship->shipTier = 4;
  AddOriginalShipQuantity4dc(ship, 3);
  AddOriginalShipQuantity498(ship, 7);
  ship->smallArmsA = 9, ship->shotUnits = 40;
  OriginalShip* nearPlayer = CreateOriginalShip(2, 1);
  nearPlayer->fleetRole = 1, nearPlayer->header.flags |= kEntityFullRate;
  AddOriginalShipQuantity4dc(nearPlayer, 3);
  ResetSpies();  // creation resets the masts too
  Spies().cannons = 8, Spies().sailors = 30, Spies().gunnersPerCannon = 1, Spies().marines = 5;
  SetDate(1650, 0, 31, 23);
  Steps(1);
  EXPECT_EQ(ship->cannonCount, 8u);   // 16,384
  EXPECT_EQ(ship->sailorCount, 20u);  // 30 lowered to what fits: 20,384
  EXPECT_EQ(ship->gunnerCount, 0u);   // no room left for 8
  EXPECT_EQ(ship->marineCount, 0u);
  EXPECT_EQ(ship->smallArmsA, 0u);
  EXPECT_EQ(ship->shotUnits, 0u);
  EXPECT_EQ(ship->loadTotal, 20384u);
  EXPECT_EQ(nearPlayer->cannonCount, 3u);
  EXPECT_EQ(SpyCount("masts"), 1u);
  EXPECT_EQ(SpyCount("shot"), 1u);

  ship->loadTotal = 0;
  struct Row {
    uint32_t count, cost, fitted;
  };
  for (Row row : {Row{10, 2048, 10}, Row{11, 2048, 10}, Row{200, 200, 102}, Row{5, 30000, 0}, Row{0, 200, 0}})
    EXPECT_EQ(FitOriginalShipLoadCount(ship, row.count, row.cost), row.fitted) << row.count << " x " << row.cost;
  g_shipClassCapacity[2] = 0.0f;
}

TEST_F(Clock, MonthEndsRegrowRecruitsAndQuartersLowerAwareness) {
  for (uint8_t month = 0; month < 12; ++month) {
    SetUp();
    OriginalTownRecord& town = g_townRecords[12];
    town.recruitTotal = 60, town.awareness = 2, town.tradeArrivals = 9;
    town.marineCap = 30, town.gunnerCap = 10, town.sailorCap = 100;
    town.availableMarines = 0, town.availableGunners = 5, town.availableSailors = 95;
    g_townRecords[80].awareness = 2;
    SetDate(1650, month, g_monthTable[month].dayCount, 23);
    Steps(1);
    bool quarter = month == 3 || month == 6 || month == 9;
    EXPECT_EQ(town.awareness, quarter ? 1 : 2) << int(month);
    EXPECT_EQ(g_townRecords[80].awareness, 2) << int(month);
    EXPECT_EQ(town.tradeArrivals, month == 10 ? 0 : 9) << int(month);
    // Kept: the single 0.01 makes 30 x 0.01 x 10 fall short of 3 until it is
    // rounded to single precision; 10 needs k = 11; growth passes the cap.
    EXPECT_EQ(town.availableMarines, 3) << int(month);
    EXPECT_EQ(town.availableGunners, 6) << int(month);
    EXPECT_EQ(town.availableSailors, 105) << int(month);
  }
  OriginalTownRecord& full = g_townRecords[12];
  full.availableMarines = full.marineCap;  // marines full: no pool grows
  uint16_t gunners = full.availableGunners;
  SetDate(1650, 0, 31, 23);
  Steps(1);
  EXPECT_EQ(full.availableGunners, gunners);
}
