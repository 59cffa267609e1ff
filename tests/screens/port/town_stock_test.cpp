// The yard and armoury stocks of a town's yearly update: the rates by
// population band, the ammunition floor and the number of draws.
#include "world/town_stock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "runtime/random.h"
#include "world/image_vars.h"

namespace {

struct Highest {
  uint16_t yard0 = 0, yard7 = 0, cannons = 0, ammunition = 0, lowestAmmunition = 0xffff;
};

Highest HighestOver(uint16_t population, int seeds) {
  Highest most;
  OriginalTownRecord& town = g_townRecords[40];
  for (int seed = 1; seed <= seeds; ++seed) {
    std::memset(&town, 0, sizeof town);
    town.population = population;
    OriginalSrand(static_cast<uint32_t>(seed));
    GenerateOriginalTownCommodityStock(40);
    most.yard0 = std::max(most.yard0, town.yardStock[0]);
    most.yard7 = std::max(most.yard7, town.yardStock[7]);
    most.cannons = std::max(most.cannons, town.cannonStock);
    most.ammunition = std::max(most.ammunition, town.ammunitionStock);
    most.lowestAmmunition = std::min(most.lowestAmmunition, town.ammunitionStock);
  }
  std::memset(&town, 0, sizeof town);
  return most;
}

}  // namespace

TEST(TownStock, RatesFollowThePopulationBands) {
  struct Row { uint16_t population, yard0, cannons, ammunition; };
  const Row rows[] = {{1, 1, 4, 20},      {499, 1, 4, 20},    {500, 2, 8, 40},    {999, 2, 8, 40},
                      {1000, 2, 12, 60},  {1500, 3, 16, 80},  {1999, 3, 16, 80},  {2000, 3, 24, 120},
                      {65535, 3, 24, 120}};
  for (const Row& row : rows) {
    Highest most = HighestOver(row.population, 400);
    EXPECT_EQ(most.yard0, row.yard0) << row.population;
    EXPECT_EQ(most.yard7, 0) << row.population;
    EXPECT_EQ(most.cannons, row.cannons) << row.population;
    EXPECT_EQ(most.ammunition, row.ammunition) << row.population;
    EXPECT_GE(most.lowestAmmunition, 1) << row.population;  // a draw of 0 still leaves 1
  }
}

TEST(TownStock, ThirteenDrawsPerTownAndNoneForAnUnknownTown) {
  g_townRecords[3].population = 700;
  uint32_t before = g_originalRandCalls;
  GenerateOriginalTownCommodityStock(3);
  EXPECT_EQ(g_originalRandCalls - before, 13u);
  GenerateOriginalTownCommodityStock(85);
  EXPECT_EQ(g_originalRandCalls - before, 13u);
  std::memset(&g_townRecords[3], 0, sizeof g_townRecords[3]);
}
