// The loyalty score on the stored fame (the wealth, time and morale tiers
// of the default tables and the provisioning score, never below 0) and the
// new game's town reset and commodity tables.
#include "world/world_economy.h"

#include <gtest/gtest.h>

#include <cstring>

#include "runtime/random.h"
#include "world/image_vars.h"
#include "world/town_records.h"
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

TEST_F(WorldEconomy, TheNewGameResetsTheTownsAndFillsTheCommodityTables) {
  g_townRecords[7].knownNation = 2;
  g_townRecords[7].stock[3] = 40.0f;
  g_townRecords[7].availableSailors = 33;
  g_townRecords[7].damageRecordCount = 4;
  OriginalSrand(3);
  ASSERT_EQ(InitializeOriginalWorldEconomyState(), 1);
  const OriginalTownRecord& town = g_townRecords[7];
  EXPECT_EQ(town.knownNation, 7);
  EXPECT_EQ(town.knownExport, 0xfe);
  EXPECT_EQ(town.stock[3], 0.0f);
  EXPECT_EQ(town.sailorCap, 33);
  EXPECT_EQ(town.damageRecordCount, 0u);
  EXPECT_NE(town.townFlags & 0x04, 0);
  EXPECT_EQ(town.scheduleYear, 1660);
  EXPECT_LT(town.scheduleWeekday, 8);
  EXPECT_LT(town.scheduleMonth, 13);
  for (uint32_t c = 0; c < kCommodityCount; ++c) {
    EXPECT_GT(g_commodityBasePrices[c], 0.0f) << c;
    EXPECT_FLOAT_EQ(g_commodityDailyRates[c], g_commodityAnnualRates[c] * g_annualToDailyRateScale) << c;
  }
}
