// Crew morale: the reset, the day's step toward its target, the warnings
// and the ultimatum, shocks and victories, the company and dock changes,
// the days of food, the texts, and the validator's refusals.
#include "extras/crew_morale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kDay = 1000;

class CrewMorale : public testing::Test {
 protected:
  void SetUp() override {
    CrewMoraleReset(100);
    CrewMoraleResetUi();
    SetCrewMoraleFleetFood({});
  }
  void TearDown() override {
    CrewMoraleReset(100);
    SetCrewMoraleFleetFood({});
  }
  static CrewMoraleState State() {
    CrewMoraleState s;
    CrewMoraleGetState(&s);
    return s;
  }
  // Loads the current state changed by change; it must be valid.
  static void Load(const std::function<void(CrewMoraleState&)>& change) {
    CrewMoraleState s = State();
    change(s);
    ASSERT_EQ(CrewMoraleLoadState(&s), 1);
  }
  // One day with a single supply of demand 100.
  static void Day(uint32_t day, uint32_t delivered, int fully = 0, int32_t captain = 5000) {
    CrewMoraleBeginDay(day);
    CrewMoraleReportSupply(0, 100, delivered);
    CrewMoraleFinishDay(day, captain, fully);
  }
  static std::string Describe() {
    char text[128];
    CrewMoraleDescribe(text, sizeof text);
    return text;
  }
};

}  // namespace

TEST_F(CrewMorale, TheResetAndTheLegacyImportClampTheirPercents) {
  struct Case {
    int32_t quality, loyalty;  // loyalty < 0: a plain reset
    int32_t expectedQuality, expectedLoyalty;
  } cases[] = {{120, -1, 10000, 7500}, {-5, -1, 0, 7500}, {55, -1, 5500, 7500},
               {100, 40, 10000, 6500}, {100, 101, 10000, 10000}, {30, 80, 3000, 8000}};
  for (const Case& c : cases) {
    CrewMoraleSyncCompanyCount(5);
    if (c.loyalty < 0)
      EXPECT_EQ(CrewMoraleReset(c.quality), c.expectedQuality);
    else
      CrewMoraleImportLegacy(c.loyalty, c.quality);
    CrewMoraleState s = State();
    EXPECT_EQ(s.quality, c.expectedQuality) << c.quality;
    EXPECT_EQ(s.loyalty, c.expectedLoyalty) << c.loyalty;
    EXPECT_EQ(s.companyCount, 0u);
    EXPECT_EQ(s.provisionRatio, -1);
    EXPECT_EQ(s.armedWarnings, 7);
    EXPECT_EQ(CrewMoraleValidateState(&s), 1);
  }
}

TEST_F(CrewMorale, TheDayMovesLoyaltyAQuarterOfTheWayToItsTarget) {
  struct Case {
    const char* label;
    int32_t loyalty;
    uint32_t delivered;
    int fully;
    int32_t change, after, provision;
    const char* text;
  } cases[] = {
      // target 400 + 6500 + 700 = 7600
      {"full supply", 7500, 100, 0, 25, 7525, 10000, "Loyalty 75 - Recovering +0.25/day"},
      {"fully supplied without reports", 7500, 0, 1, 25, 7525, 10000, "Loyalty 75 - Recovering +0.25/day"},
      // target 7600 - 8000, not below 0
      {"nothing delivered", 7500, 0, 0, -300, 7200, 0, "Loyalty 72 - Falling: short rations -3.00/day"},
      {"half delivered", 7500, 50, 0, -300, 7200, 5000, "Loyalty 72 - Falling: short rations -3.00/day"},
      {"at the target", 7600, 100, 0, 0, 7600, 10000, "Loyalty 76 - steady"},
      {"above the target, fed", 10000, 100, 0, -300, 9700, 10000, "Loyalty 97 - Settling -3.00/day"},
      {"a step of less than one", 7599, 100, 0, 1, 7600, 10000, "Loyalty 76 - Recovering +0.01/day"},
      {"a fall of less than one", 7601, 100, 0, -1, 7600, 10000, "Loyalty 76 - Settling -0.01/day"},
      {"a rise cut at 400", 0, 100, 0, 400, 400, 10000, "Loyalty 4 - Recovering +4.00/day; ultimatum 0/7"},
  };
  for (const Case& c : cases) {
    CrewMoraleReset(100);
    CrewMoraleSyncCompanyCount(100);
    Load([&](CrewMoraleState& s) { s.loyalty = c.loyalty; });
    Day(kDay, c.delivered, c.fully);
    CrewMoraleState s = State();
    EXPECT_EQ(s.lastChange, c.change) << c.label;
    EXPECT_EQ(s.loyalty, c.after) << c.label;
    EXPECT_EQ(s.provisionRatio, c.provision) << c.label;
    EXPECT_EQ(s.lastDay, kDay) << c.label;
    EXPECT_EQ(s.dayRecorded, 1) << c.label;
    EXPECT_EQ(Describe(), c.text) << c.label;
    EXPECT_EQ(CrewMoraleDescribe(nullptr, 0), c.change) << c.label;
  }
}

TEST_F(CrewMorale, ADayCountsOnlyOnceAndOnlyWithACompany) {
  CrewMoraleSyncCompanyCount(100);
  Day(kDay, 100);
  Day(kDay, 100);  // the same day again
  EXPECT_EQ(State().loyalty, 7525);
  CrewMoraleBeginDay(kDay + 1);
  CrewMoraleReportSupply(0, 100, 100);
  CrewMoraleFinishDay(kDay + 2, 5000, 0);  // not the day reported
  EXPECT_EQ(State().lastDay, kDay);
  CrewMoraleFinishDay(kDay + 1, 5000, 0);
  EXPECT_EQ(State().loyalty, 7544);  // 7525 + round(75 / 4)
  CrewMoraleFinishDay(kDay + 1, 5000, 0);  // the report closed
  EXPECT_EQ(State().loyalty, 7544);

  CrewMoraleReset(100);
  Day(kDay, 100);  // no company
  EXPECT_EQ(State().dayRecorded, 0);
  // The best supplied of several counts; a delivery beyond its demand
  // counts as the demand; a fourth supply is no supply.
  CrewMoraleSyncCompanyCount(10);
  CrewMoraleBeginDay(kDay);
  CrewMoraleReportSupply(0, 100, 20);
  CrewMoraleReportSupply(1, 3, 2);
  CrewMoraleReportSupply(2, 10, 400);
  CrewMoraleReportSupply(3, 1, 0);
  CrewMoraleFinishDay(kDay, 5000, 0);
  EXPECT_EQ(State().provisionRatio, 10000);
}

TEST_F(CrewMorale, AFallThroughTwoLevelsWarnsOfTheLowerAndRearmsAbove) {
  // Joined men lift loyalty only when the company is well provisioned.
  Load([](CrewMoraleState& s) {
    s.loyalty = 5200, s.dayRecorded = 1, s.lastDay = kDay, s.provisionRatio = 10000, s.companyCount = 1;
  });
  CrewMoraleJoin(1, 1, 16, 10000);  // (5200 + 1600 + 1) / 2
  EXPECT_EQ(State().loyalty, 3400);
  EXPECT_EQ(State().pendingWarning, 35);
  EXPECT_EQ(State().armedWarnings, 4);
  struct Step {
    uint32_t a, b;
    int32_t percent, loyalty;
    uint8_t armed;
  } steps[] = {{100, 100, 75, 5450, 4 | 2}, {200, 200, 56, 5525, 7}};
  for (const Step& step : steps) {
    CrewMoraleJoin(step.a, step.b, step.percent, 10000);
    EXPECT_EQ(State().loyalty, step.loyalty);
    EXPECT_EQ(State().armedWarnings, step.armed) << step.loyalty;
  }
  EXPECT_EQ(CrewMoraleTakeWarning(), 35);
  EXPECT_EQ(CrewMoraleTakeWarning(), 0);
}

TEST_F(CrewMorale, LossesShockByAtMost1200) {
  struct Case {
    uint32_t company, count, lost;
    int32_t loyalty;
    uint32_t countAfter;
  } cases[] = {
      {1000, 1000, 500, 6300, 500},   // 1500, cut to 1200
      {1000, 1000, 100, 7200, 900},   // 300
      {1000, 1000, 1, 7497, 999},     // (3000 + 500) / 1000
      {1000, 40, 500, 7380, 0},       // only the 40 aboard are lost: 120
      {1000, 0, 500, 7500, 0},        // nobody aboard
      {0, 1000, 500, 7500, 1000},
  };
  for (const Case& c : cases) {
    CrewMoraleReset(100);
    CrewMoraleSyncCompanyCount(c.count);
    CrewMoraleLoss(c.company, c.lost);
    EXPECT_EQ(State().loyalty, c.loyalty) << c.lost << " of " << c.company;
    EXPECT_EQ(State().companyCount, c.countAfter) << c.lost << " of " << c.company;
  }
  CrewMoraleReset(100);
  Load([](CrewMoraleState& s) { s.loyalty = 900, s.companyCount = 10; });
  CrewMoraleLoss(10, 10);
  EXPECT_EQ(State().loyalty, 0);
}

TEST_F(CrewMorale, AnEncounterShocksOnceWhenSettled) {
  CrewMoraleSyncCompanyCount(100);
  CrewMoraleBeginEncounter(100);
  CrewMoraleAddOwnLoss(30);
  CrewMoraleAddOwnLoss(200);  // cut to the 70 not yet lost
  EXPECT_EQ(State().encounterLosses, 100u);
  EXPECT_EQ(State().companyCount, 0u);
  EXPECT_EQ(State().loyalty, 7500);
  CrewMoraleSettleEncounter(0);
  CrewMoraleState s = State();
  EXPECT_EQ(s.loyalty, 6300);
  EXPECT_EQ(s.encounterOpen, 0);
  EXPECT_EQ(s.encounterSettled, 1);
  EXPECT_EQ(s.encounterStartCompany, 0u);
  EXPECT_EQ(CrewMoraleValidateState(&s), 1);
  CrewMoraleSettleEncounter(0);
  CrewMoraleAddOwnLoss(5);
  EXPECT_EQ(State().loyalty, 6300);
}

TEST_F(CrewMorale, AVictoryNeverPasses8000Or300ADay) {
  struct Case {
    int32_t captain, provision, loyalty;
    int32_t afterFirst, afterSecond;
  } cases[] = {
      {10000, 10000, 7900, 8000, 8000},  // cap 800 + 6500 + 700
      {10000, 10000, 7000, 7300, 7300},  // 300 on the day, then nothing more
      {10000, 10000, 7800, 8000, 8000},
      {5000, 10000, 7500, 7600, 7600},  // cap 7600
      {10000, 7499, 7000, 7000, 7000},  // not well provisioned
  };
  for (const Case& c : cases) {
    CrewMoraleReset(100);
    Load([&](CrewMoraleState& s) {
      s.loyalty = c.loyalty, s.dayRecorded = 1, s.lastDay = kDay, s.provisionRatio = c.provision;
    });
    CrewMoraleSetCaptainBasisPoints(c.captain);
    CrewMoraleVictory();
    EXPECT_EQ(State().loyalty, c.afterFirst) << c.loyalty;
    CrewMoraleBeginEncounter(10);
    CrewMoraleSettleEncounter(1);
    EXPECT_EQ(State().loyalty, c.afterSecond) << c.loyalty;
    CrewMoraleState s = State();
    EXPECT_EQ(CrewMoraleValidateState(&s), 1) << c.loyalty;
  }
  // A new day grants a new bonus.
  CrewMoraleReset(100);
  Load([](CrewMoraleState& s) {
    s.loyalty = 7000, s.dayRecorded = 1, s.lastDay = kDay, s.provisionRatio = 10000, s.victoryRecorded = 1,
    s.victoryDay = kDay, s.victoryBonus = 300;
  });
  CrewMoraleSetCaptainBasisPoints(10000);
  CrewMoraleVictory();
  EXPECT_EQ(State().loyalty, 7000);
  Load([](CrewMoraleState& s) { s.lastDay = kDay + 1; });
  CrewMoraleSetCaptainBasisPoints(10000);
  CrewMoraleVictory();
  EXPECT_EQ(State().loyalty, 7300);
  EXPECT_EQ(State().victoryDay, kDay + 1);
}

TEST_F(CrewMorale, SevenBadDaysUnderTheUltimatumMakeTheMutinyDue) {
  CrewMoraleSyncCompanyCount(100);
  uint32_t day = kDay;
  while (!State().ultimatumOn && day < kDay + 40) Day(++day, 0);
  ASSERT_TRUE(State().ultimatumOn);
  EXPECT_EQ(State().loyalty, 1800);  // 300 a day from 7500
  EXPECT_EQ(CrewMoraleTakeWarning(), 20);
  for (int bad = 1; bad <= 6; ++bad) {
    Day(++day, 0);
    EXPECT_EQ(State().ultimatumBadDays, bad);
    EXPECT_EQ(CrewMoraleMutinyDue(), 0) << bad;
  }
  EXPECT_STREQ(CrewMoralePauseLabel(), "Crew ultimatum: 1 bad days left. P resumes.");
  Day(++day, 0);
  EXPECT_EQ(State().ultimatumBadDays, 7);
  EXPECT_EQ(CrewMoraleMutinyDue(), 1);
  CrewMoraleState s = State();
  EXPECT_EQ(CrewMoraleValidateState(&s), 1);
  // 1800 when it began, then 1500, 1200, 900, 675, 506, 379 and 284.
  EXPECT_EQ(Describe(), "Loyalty 3 - Falling: short rations -0.95/day; ultimatum 7/7");
  // Mended: a good day takes a bad day away and the mutiny with it, so the
  // state stays one the validator takes.
  Day(++day, 100, 0, 10000);
  EXPECT_EQ(State().ultimatumBadDays, 6);
  EXPECT_EQ(CrewMoraleMutinyDue(), 0);
  s = State();
  EXPECT_EQ(CrewMoraleValidateState(&s), 1);
}

TEST_F(CrewMorale, TheUltimatumEasesWithGoodDaysAndEndsAt3000) {
  CrewMoraleSyncCompanyCount(100);
  Load([](CrewMoraleState& s) {
    s.loyalty = 1000, s.ultimatumOn = 1, s.ultimatumBadDays = 3, s.dayRecorded = 1, s.lastDay = kDay,
    s.provisionRatio = 0;
  });
  EXPECT_STREQ(CrewMoralePauseLabel(), "Crew ultimatum: 4 bad days left. P resumes.");
  uint32_t day = kDay;
  struct Expect {
    int32_t loyalty;
    uint8_t on, bad;
  } days[] = {{1400, 1, 2}, {1800, 1, 1}, {2200, 1, 0}, {2600, 1, 0}, {3000, 0, 0}};
  for (const Expect& e : days) {
    Day(++day, 100, 0, 10000);
    EXPECT_EQ(State().loyalty, e.loyalty);
    EXPECT_EQ(State().ultimatumOn, e.on) << e.loyalty;
    EXPECT_EQ(State().ultimatumBadDays, e.bad) << e.loyalty;
    if (e.on) {
      EXPECT_STREQ(CrewMoralePauseLabel(), "Crew loyalty recovering. Press P to resume.");
    }
  }
  EXPECT_EQ(CrewMoralePauseLabel(), nullptr);
}

TEST_F(CrewMorale, JoiningAndLeavingMenBlendLoyaltyAndQuality) {
  struct Case {
    const char* label;
    int32_t provision;
    std::function<void()> change;
    int32_t loyalty, quality;
    uint32_t count;
  } cases[] = {
      {"ill provisioned: loyalty not lifted", -1, [] { CrewMoraleJoin(100, 100, 100, 0); }, 7500, 5000, 200},
      {"well provisioned", 7500, [] { CrewMoraleJoin(100, 100, 100, 0); }, 8750, 5000, 200},
      {"disloyal recruits lower it", -1, [] { CrewMoraleJoin(100, 100, 50, 10000); }, 6250, 10000, 200},
      {"nobody joins", 7500, [] { CrewMoraleJoin(100, 0, 100, 0); }, 7500, 10000, 100},
      {"past 32 bits", 7500, [] { CrewMoraleJoin(UINT32_MAX, 1, 100, 0); }, 7500, 10000, 100},
      {"leavers of full quality", -1, [] { CrewMoraleRemove(200, 100, 10000); }, 7500, 10000, 100},
      {"leavers of no quality", -1, [] { CrewMoraleRemove(100, 50, 0); }, 7500, 10000, 50},
      {"leavers of unknown quality", -1, [] { CrewMoraleRemove(100, 50, -1); }, 7500, 10000, 50},
      {"more leave than there are", -1, [] { CrewMoraleRemove(100, 101, 0); }, 7500, 10000, 100},
  };
  for (const Case& c : cases) {
    CrewMoraleReset(100);
    CrewMoraleSyncCompanyCount(100);
    if (c.provision >= 0)
      Load([&](CrewMoraleState& s) { s.dayRecorded = 1, s.lastDay = kDay, s.provisionRatio = c.provision; });
    c.change();
    EXPECT_EQ(State().loyalty, c.loyalty) << c.label;
    EXPECT_EQ(State().quality, c.quality) << c.label;
    EXPECT_EQ(State().companyCount, c.count) << c.label;
  }
  // (200 x 6000 - 100 x 10000) / 100 = 2000; leavers of lower quality raise it.
  Load([](CrewMoraleState& s) { s.quality = 6000, s.companyCount = 200; });
  CrewMoraleRemove(200, 100, 10000);
  EXPECT_EQ(State().quality, 2000);
  CrewMoraleRemove(100, 50, 0);
  EXPECT_EQ(State().quality, 4000);
}

TEST_F(CrewMorale, TheDockHoldsMenOfTheCompanyInFourDeposits) {
  CrewMoraleSyncCompanyCount(100);
  struct Step {
    const char* label;
    std::function<void()> change;
    uint32_t deposits[4];
    uint32_t count;
  } steps[] = {
      {"deposit", [] { CrewMoraleDockDeposit(0, 50); }, {50, 0, 0, 0}, 100},
      {"a deposit up to the men aboard", [] { CrewMoraleDockDeposit(1, 80); }, {50, 50, 0, 0}, 100},
      {"nobody left aboard", [] { CrewMoraleDockDeposit(2, 1); }, {50, 50, 0, 0}, 100},
      {"no deposit 4", [] { CrewMoraleDockDeposit(4, 1); }, {50, 50, 0, 0}, 100},
      {"the count stays above the deposits", [] { CrewMoraleSyncCompanyCount(99); }, {50, 50, 0, 0}, 100},
      {"withdrawing more than were left", [] { CrewMoraleDockWithdraw(0, 70); }, {0, 50, 0, 0}, 120},
      {"discharging more than were left", [] { CrewMoraleDockDischarge(1, 80); }, {0, 0, 0, 0}, 70},
      {"accepting new men", [] { CrewMoraleDockAccept(3, 10, 100, 10000); }, {0, 0, 0, 10}, 80},
      {"no men", [] { CrewMoraleDockAccept(3, 0, 100, 10000); }, {0, 0, 0, 10}, 80},
  };
  for (const Step& step : steps) {
    step.change();
    CrewMoraleState s = State();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.dockDeposits[i], step.deposits[i]) << step.label << " " << i;
    EXPECT_EQ(s.companyCount, step.count) << step.label;
    EXPECT_EQ(CrewMoraleValidateState(&s), 1) << step.label;
  }
  // The withdrawn recruits came in at 60 %, unobserved provisions kept the
  // loyalty from rising: (100 x 7500 + 20 x 6000 + 60) / 120.
  EXPECT_EQ(State().loyalty, 7250);
}

TEST_F(CrewMorale, FoodDaysDivideTheFleetsFoodByMenAndRation) {
  static std::vector<float> stocks;
  static uint8_t rate;
  SetCrewMoraleFleetFood({[](void (*visit)(float, void*), void* context) {
                            for (float tons : stocks) visit(tons, context);
                          },
                          [] { return rate; }});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    uint32_t expected, men;
    uint8_t rate;
    std::vector<float> stocks;
  } cases[] = {
      {102, 100, 2, {10.0f}},        // 20480 / 200
      {102, 100, 2, {4.0f, 6.0f}},   // every ship counts
      {0, 0, 2, {10.0f}},            // no men
      {0, 100, 0, {10.0f}},          // no ration
      {102, 100, 2, {10.0f, nan, -5.0f}},
      {9999, 1, 1, {1e8f}},
  };
  for (const Case& c : cases) {
    stocks = c.stocks, rate = c.rate;
    EXPECT_EQ(CrewMoraleFoodDays(c.men), c.expected) << c.men << " " << int{c.rate};
  }
  SetCrewMoraleFleetFood({});
  EXPECT_EQ(CrewMoraleFoodDays(100), 0u);
}

TEST(MoraleStockUnits, TruncatesTonsIn2048thsOfInRangeStocksOnly) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    uint64_t expected;
    float tons;
  } cases[] = {{20480, 10.0f},         {1024, 0.5f}, {1, 0.0005f}, {0, 0.0004f},
               {0, 0.0f},              {0, -1.0f},   {0, 1e9f},    {0, inf},
               {0, std::nanf("")},     {2047999868928, 999999936.0f}};
  for (const Case& c : cases) EXPECT_EQ(MoraleStockUnits(c.tons), c.expected) << c.tons;
}

TEST_F(CrewMorale, TheValidatorRefusesEachBrokenRangeAndLink) {
  // A state with every part in use.
  CrewMoraleState good = State();
  good.companyCount = 100, good.dockDeposits[0] = 30, good.dockDeposits[3] = 10;
  good.dayRecorded = 1, good.lastDay = 20, good.provisionRatio = 8000, good.lastChange = -12;
  good.victoryRecorded = 1, good.victoryDay = 20, good.victoryBonus = 300;
  good.ultimatumOn = 1, good.ultimatumBadDays = 7, good.mutinyDue = 1, good.pendingWarning = 50;
  good.encounterOpen = 1, good.encounterStartCompany = 90, good.encounterLosses = 90;
  ASSERT_EQ(CrewMoraleValidateState(&good), 1);
  struct Case {
    const char* label;
    void (*breakIt)(CrewMoraleState&);
  } cases[] = {
      {"version", [](CrewMoraleState& s) { s.version = 2; }},
      {"loyalty above", [](CrewMoraleState& s) { s.loyalty = 10001; }},
      {"loyalty below", [](CrewMoraleState& s) { s.loyalty = -1; }},
      {"quality", [](CrewMoraleState& s) { s.quality = 10001; }},
      {"count below the deposits", [](CrewMoraleState& s) { s.companyCount = 39; }},
      {"deposits summed past 32 bits", [](CrewMoraleState& s) { s.dockDeposits[1] = UINT32_MAX; }},
      {"last day", [](CrewMoraleState& s) { s.lastDay = 24379765; }},
      {"day flag without a day",
       [](CrewMoraleState& s) { s.lastDay = 0, s.victoryDay = 0, s.victoryRecorded = 0, s.victoryBonus = 0; }},
      {"a ratio without the day flag",
       [](CrewMoraleState& s) { s.dayRecorded = 0, s.victoryRecorded = 0, s.victoryBonus = 0; }},
      {"ratio below", [](CrewMoraleState& s) { s.provisionRatio = -2; }},
      {"ratio above", [](CrewMoraleState& s) { s.provisionRatio = 10001; }},
      {"change below", [](CrewMoraleState& s) { s.lastChange = -301; }},
      {"change above", [](CrewMoraleState& s) { s.lastChange = 401; }},
      {"victory day after the last day", [](CrewMoraleState& s) { s.victoryDay = 21; }},
      {"victory flag without a day", [](CrewMoraleState& s) { s.victoryDay = 0; }},
      {"victory flag without the day flag",
       [](CrewMoraleState& s) { s.dayRecorded = 0, s.provisionRatio = -1; }},
      {"bonus without the victory flag", [](CrewMoraleState& s) { s.victoryRecorded = 0; }},
      {"bonus above", [](CrewMoraleState& s) { s.victoryBonus = 301; }},
      {"day flag 2", [](CrewMoraleState& s) { s.dayRecorded = 2; }},
      {"victory flag 2", [](CrewMoraleState& s) { s.victoryRecorded = 2; }},
      {"ultimatum 2", [](CrewMoraleState& s) { s.ultimatumOn = 2; }},
      {"bad days above", [](CrewMoraleState& s) { s.ultimatumBadDays = 8; }},
      {"bad days without the ultimatum", [](CrewMoraleState& s) { s.ultimatumOn = 0, s.mutinyDue = 0; }},
      {"mutiny short of 7 bad days", [](CrewMoraleState& s) { s.ultimatumBadDays = 6; }},
      {"mutiny without the ultimatum", [](CrewMoraleState& s) { s.ultimatumOn = 0, s.ultimatumBadDays = 0; }},
      {"mutiny 2", [](CrewMoraleState& s) { s.mutinyDue = 2; }},
      {"warning level", [](CrewMoraleState& s) { s.pendingWarning = 30; }},
      {"armed bits", [](CrewMoraleState& s) { s.armedWarnings = 8; }},
      {"open encounter without a company", [](CrewMoraleState& s) { s.encounterStartCompany = 0, s.encounterLosses = 0; }},
      {"losses above the company", [](CrewMoraleState& s) { s.encounterLosses = 91; }},
      {"open and settled", [](CrewMoraleState& s) { s.encounterSettled = 1; }},
      {"encounter flag 2", [](CrewMoraleState& s) { s.encounterOpen = 2; }},
      {"settled flag 2", [](CrewMoraleState& s) { s.encounterOpen = 0, s.encounterSettled = 2, s.encounterStartCompany = 0, s.encounterLosses = 0; }},
      {"a company with no encounter", [](CrewMoraleState& s) { s.encounterOpen = 0, s.encounterLosses = 0; }},
      {"losses with no encounter", [](CrewMoraleState& s) { s.encounterOpen = 0, s.encounterStartCompany = 0; }},
      {"reserved byte", [](CrewMoraleState& s) { s.reserved[2] = 1; }},
  };
  for (const Case& c : cases) {
    CrewMoraleState broken = good;
    c.breakIt(broken);
    EXPECT_EQ(CrewMoraleValidateState(&broken), 0) << c.label;
    EXPECT_EQ(CrewMoraleLoadState(&broken), 0) << c.label;
    EXPECT_EQ(State().companyCount, 0u) << c.label << ": a refused state is not loaded";
  }
  EXPECT_EQ(CrewMoraleValidateState(nullptr), 0);
  CrewMoraleState unused = good;
  unused.unused[0] = 0xff, unused.unused[1] = 0xff;
  EXPECT_EQ(CrewMoraleLoadState(&unused), 1) << "the two bytes after the reserved ones are not checked";
}

TEST_F(CrewMorale, TextsAreBoundedAndTheInitialStateDescribesItself) {
  EXPECT_EQ(Describe(), "Loyalty 75 - provisions unobserved");
  char small[8];
  EXPECT_EQ(CrewMoraleDescribe(small, sizeof small), 7);
  EXPECT_STREQ(small, "Loyalty");
  char ui[64];
  CrewMoraleUiText(ui, sizeof ui);
  EXPECT_STREQ(ui, "Loyalty 75 - provisions unobserved");
  EXPECT_EQ(CrewMoraleDayIdentity(1650, 11, 31), 1650u * 372 + 11 * 31 + 31);
  EXPECT_EQ(CrewMoraleScore(), 18);
  EXPECT_EQ(CrewMoralePercent(), 75);
  EXPECT_EQ(CrewMoraleLastProvisionBasisPoints(), -1);
}
