// The town queries: tiers, deficits, the stock order, the nearest-town
// searches and the yearly slots, with indices outside the table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numeric>

#include "runtime/qsort.h"
#include "world/image_vars.h"
#include "world/town_records.h"

static_assert(sizeof(OriginalTownRecord) == 532);
static_assert(offsetof(OriginalTownRecord, nation) == 38);
static_assert(offsetof(OriginalTownRecord, commodityOrder) == 102);
static_assert(offsetof(OriginalTownRecord, stock) == 228);
static_assert(offsetof(OriginalTownRecord, wealth) == 284);
static_assert(offsetof(OriginalTownRecord, population) == 296);
static_assert(offsetof(OriginalTownRecord, governorStanding) == 312);
static_assert(offsetof(OriginalTownRecord, recruitProfiles) == 316);
static_assert(offsetof(OriginalTownRecord, specialistsDestroyed) == 531);
static_assert(sizeof(OriginalRecruitProfile) == 72 && offsetof(OriginalRecruitProfile, profileByte71) == 71);
static_assert(sizeof(OriginalTownYearRecord) == 68 && offsetof(OriginalTownYearRecord, supplyLevel) == 8);
static_assert(offsetof(OriginalTownYearRecord, nation) == 64);
static_assert(sizeof(OriginalGovernorYearRecord) == 79 && offsetof(OriginalGovernorYearRecord, cooldownYear) == 69);
static_assert(offsetof(OriginalGovernorYearRecord, termYears) == 77);

namespace {

class Towns : public ::testing::Test {
 protected:
  void SetUp() override { std::memset(g_townRecords, 0, sizeof g_townRecords); }
  void TearDown() override { std::memset(g_townRecords, 0, sizeof g_townRecords); }
  static OriginalTownRecord& Town(uint32_t t) { return g_townRecords[t]; }
  static void Place(uint32_t t, int32_t x, int32_t y, uint16_t population = 100) {
    Town(t).worldX = x, Town(t).worldY = y, Town(t).population = population;
  }
};

// Keys for the reference run of the game's quicksort.
float g_referenceKeys[14];
int32_t CompareReference(const void* a, const void* b) {
  float first = g_referenceKeys[*static_cast<const uint8_t*>(a)], second = g_referenceKeys[*static_cast<const uint8_t*>(b)];
  return first > second ? -1 : first == second ? 0 : 1;
}

}  // namespace

TEST_F(Towns, StatusTierIsTheClampedSignedByteSum) {
  struct Row { uint8_t tier, code; int8_t standing, adjustment; };
  const Row rows[] = {
      {0, 2, 3, -5}, {0, 2, 127, 1}, {5, 1, -128, -1}, {1, 2, 1, 0},
      {2, 0, 2, 0},  {3, 0, 3, 0},   {4, 1, 2, 2},     {5, 1, 5, 3},
  };
  for (const Row& row : rows) {
    Town(7).governorStanding = row.standing, Town(7).standingAdjustment = row.adjustment;
    EXPECT_EQ(QueryOriginalTownStatusTier(7), row.tier) << int(row.standing) << " " << int(row.adjustment);
    EXPECT_EQ(RemapOriginalTownStatusTier(7), row.code) << int(row.standing) << " " << int(row.adjustment);
  }
}

TEST_F(Towns, TradeGoldAndWealthTiers) {
  struct Row { int32_t trade; uint16_t population; };
  for (const Row& row : {Row{-2, 0}, Row{2, 1}, Row{2, 500}, Row{1, 501}, Row{1, 1000}, Row{0, 1001}}) {
    Town(3).population = row.population;
    EXPECT_EQ(QueryOriginalTownTradeTier(3), row.trade) << row.population;
  }
  struct Money { int32_t gold; uint8_t wealthTier; float wealth; };
  const Money rows[] = {
      {-2, 0, 0.5f},      {0, 0, 1.0f},        {0, 0, 1000.0f},     {0, 1, 1000.5f},  {0, 3, 10000.0f},
      {-2, 3, 10000.5f},  {1, 3, 10001.0f},    {1, 4, 16000.0f},    {1, 5, 25000.0f}, {1, 5, 30000.0f},
      {-2, 5, 30000.5f},  {2, 5, 30001.0f},    {-2, 0, -50.0f},     {-2, 5, NAN},
  };
  Town(3).population = 10;
  for (const Money& row : rows) {
    Town(3).wealth = row.wealth;
    EXPECT_EQ(QueryOriginalTownGoldTier(3), row.gold) << row.wealth;
    EXPECT_EQ(QueryOriginalTownWealthTier(3), row.wealthTier) << row.wealth;
  }
  Town(3).population = 0;
  EXPECT_EQ(QueryOriginalTownWealthTier(3), 255);
}

TEST_F(Towns, IndicesOutsideTheTableAnswerNoTown) {
  for (uint32_t town : {85u, 100u, 255u, 0xffffffffu}) {
    EXPECT_EQ(QueryOriginalTownStatusTier(town), 255);
    EXPECT_EQ(RemapOriginalTownStatusTier(town), 255);
    EXPECT_EQ(QueryOriginalTownTradeTier(town), -2);
    EXPECT_EQ(QueryOriginalTownGoldTier(town), -2);
    EXPECT_EQ(QueryOriginalTownWealthTier(town), 255);
    EXPECT_EQ(QueryOriginalTownCommodityDeficit(town, 0), 0);
    ReduceOriginalTownCommodityStock(0, 5.0f, town);
    uint8_t order[14];
    SortOriginalCommodityIndexTable(town, order);
    for (uint8_t c = 0; c < 14; ++c) EXPECT_EQ(order[c], c);
    EXPECT_EQ(FindOriginalTownRecord(town), nullptr);
    EXPECT_EQ(OriginalTownYearSlot(town, 1700), -1);
  }
}

TEST_F(Towns, DeficitNeedsPopulationAndANegativeStock) {
  Town(4).stock[2] = -0.5f;
  EXPECT_EQ(QueryOriginalTownCommodityDeficit(4, 2), 0);
  Town(4).population = 1;
  EXPECT_EQ(QueryOriginalTownCommodityDeficit(4, 2), 1);
  EXPECT_EQ(QueryOriginalTownCommodityDeficit(4, 3), 0);
  EXPECT_EQ(QueryOriginalTownCommodityDeficit(4, 14), 0);
}

TEST_F(Towns, StockOrderIsTheGameQuicksortsOrderLargestFirst) {
  // Ties among more than eight entries: the game's quicksort does not keep
  // their input order.
  const float stocks[14] = {5, 9, 5, 5, 1, 5, 9, 5, 5, 0, 5, 5, 2, 5};
  std::memcpy(Town(12).stock, stocks, sizeof stocks);
  std::memcpy(g_referenceKeys, stocks, sizeof stocks);
  uint8_t expected[14];
  std::iota(expected, expected + 14, 0);
  OriginalQSort(expected, 14, 1, CompareReference);
  uint8_t order[14] = {};
  SortOriginalCommodityIndexTable(12, order);
  EXPECT_EQ(std::memcmp(order, expected, 14), 0);
  EXPECT_EQ(g_priceSortTownIndex, 12u);
  EXPECT_EQ(order[0] == 1 || order[0] == 6, true);
  EXPECT_EQ(order[13], 9);
  uint8_t stable[14];
  std::iota(stable, stable + 14, 0);
  std::stable_sort(stable, stable + 14, [&](uint8_t a, uint8_t b) { return stocks[a] > stocks[b]; });
  EXPECT_NE(std::memcmp(order, stable, 14), 0) << "the input does not tell the two sorts apart";
}

TEST_F(Towns, ReducingAStockResortsTheOrderAndZeroDoesNothing) {
  for (int c = 0; c < 14; ++c) Town(2).stock[c] = static_cast<float>(c);
  std::memset(Town(2).commodityOrder, 0xcc, 14);
  ReduceOriginalTownCommodityStock(13, 0.0f, 2);
  EXPECT_EQ(Town(2).commodityOrder[0], 0xcc);
  ReduceOriginalTownCommodityStock(13, 20.0f, 2);
  EXPECT_FLOAT_EQ(Town(2).stock[13], -7.0f);
  EXPECT_EQ(Town(2).commodityOrder[0], 12);
  EXPECT_EQ(Town(2).commodityOrder[13], 13);
}

TEST_F(Towns, NearestTownSearches) {
  Place(5, 0x640000, 0);        // exactly 0x640000 from the origin
  Place(9, 0, 0x63ffff * 2, 0);  // no population: invisible
  EXPECT_EQ(FindOriginalNearestEligibleTown(0, 0, 0x640000), kNoTown);
  EXPECT_EQ(FindOriginalNearestEligibleTown(0, 0, 0x640001), 5u);
  EXPECT_EQ(FindOriginalNearestEligibleTown(0, 0, 0), 5u);
  Place(3, -0x100000, 0);
  Place(8, 0, 0x100000);  // as far as town 3: the lower index stays
  Place(82, 1, 1);        // a home country: never found
  EXPECT_EQ(FindOriginalNearestEligibleTown(0, 0, 0), 3u);
  EXPECT_EQ(QueryOriginalNearestActiveTownIndex(3, 0, 0, 0), 8u);
  EXPECT_EQ(QueryOriginalNearestActiveTownIndex(0x103, 0, 0, 0), 8u);  // only the low byte counts
  EXPECT_EQ(QueryOriginalNearestActiveTownIndex(8, 0, 0, 0), 3u);
  Town(3).population = Town(8).population = Town(5).population = 0;
  EXPECT_EQ(FindOriginalNearestEligibleTown(0, 0, 0), kNoTown);
  EXPECT_EQ(FindOriginalWorldNavigationNode(10, 10), 0u);
}

TEST(TownYearSlots, YearsAreClampedToTheTownsOwnSlots) {
  struct Row { int32_t slot; uint32_t town; int32_t year; };
  const Row rows[] = {
      {0, 0, 1625},   {99, 0, 1724},   {100, 0, 1725},        {100, 0, 1800},
      {101, 1, 1600}, {101, 1, 1625},  {84 * 101 + 75, 84, 1700}, {84 * 101 + 100, 84, 2000},
  };
  for (const Row& row : rows) EXPECT_EQ(OriginalTownYearSlot(row.town, row.year), row.slot) << row.year;
  EXPECT_EQ(OriginalTownOrientationSlot(0, 1624), 0);
  EXPECT_EQ(OriginalTownOrientationSlot(2, 1724), 2 * 101 + 100);
  EXPECT_EQ(OriginalTownOrientationSlot(2, 1730), 2 * 101 + 100);
  EXPECT_EQ(OriginalTownOrientationSlot(85, 1700), -1);
}

TEST(TownNames, EightySixNamesAndTheNationTable) {
  EXPECT_STREQ(g_townNames[0], "Andross");
  EXPECT_STREQ(g_townNames[43], "Panama");
  EXPECT_STREQ(g_townNames[79], "Nevis South");
  EXPECT_STREQ(g_townNames[80], "England");
  EXPECT_STREQ(g_townNames[84], "Denmark");
  EXPECT_STREQ(g_townNames[kEuropeNameIndex], "Europe");
  const char* const nations[13] = {"English", "French", "Spanish", "Dutch", "Danish", "Your", "Pirate",
                                   "Local",   "England", "France", "Spain", "Holland", "Denmark"};
  for (int i = 0; i < 13; ++i) EXPECT_STREQ(g_nationNamesTable[i], nations[i]);
  EXPECT_FLOAT_EQ(g_annualToDailyRateScale * 365.0f, 1.0f);
  EXPECT_FLOAT_EQ(g_priceDampFactorTier[5], 0.0001f);
}
