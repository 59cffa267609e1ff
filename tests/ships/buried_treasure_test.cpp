// Buried treasures: merging by site, the list's limit, the random treasure
// of a governor's map and treasures dug up by others.
#include "world/buried_treasure.h"

#include <gtest/gtest.h>

#include <cstring>

#include "fleet_fixture.h"
#include "runtime/random.h"

namespace {

class Treasure : public FleetWorld {
 protected:
  // Records are linked by 32-bit links: they come from the game heap.
  static constexpr size_t kPoolSize = 1002;
  OriginalBuriedTreasureRecord* pool = nullptr;
  OriginalBeachSite beaches[3] = {};
  void SetUp() override {
    FleetWorld::SetUp();
    pool = static_cast<OriginalBuriedTreasureRecord*>(OriginalMalloc(kPoolSize * sizeof *pool));
    ASSERT_NE(pool, nullptr);
    std::memset(pool, 0, kPoolSize * sizeof *pool);
    g_beachSiteTable = nullptr, g_beachSiteCount = 0;
  }
  void TearDown() override {
    while (Head() != nullptr) {
      OriginalBuriedTreasureRecord* record = RemoveOriginalBuriedTreasureRecord(Head());
      if (record < pool || record >= pool + kPoolSize) OriginalFree(record);
    }
    OriginalFree(pool);
    g_beachSiteTable = nullptr, g_beachSiteCount = 0;
    FleetWorld::TearDown();
  }
  static OriginalBuriedTreasureRecord* Head() {
    return EntityFromLink<OriginalBuriedTreasureRecord>(og_alias_g_buriedTreasureHead);
  }
  OriginalBuriedTreasureRecord* Bury(size_t slot, int32_t site, int32_t gold, int32_t jewels) {
    OriginalBuriedTreasureRecord* record = &pool[slot];
    record->site = site, record->gold = gold, record->jewels = jewels;
    InsertOriginalBuriedTreasureRecord(record);
    return record;
  }
  OriginalShip* Captain(uint32_t level) {
    OriginalShip* ship = Ship();
    ship->captainRating = level;
    SetOriginalPrimaryShip(ship);
    return ship;
  }
};

TEST_F(Treasure, ASecondTreasureAtASiteAddsToTheFirst) {
  Bury(0, 5, 100, 1);
  pool[1].goldTaken = 7;
  OriginalBuriedTreasureRecord* merged = Bury(1, 5, 50, 2);
  EXPECT_EQ(merged->next, nullptr);
  EXPECT_EQ(og_alias_g_buriedTreasureCount, 1u);
  EXPECT_EQ(pool[0].gold, 150);
  EXPECT_EQ(pool[0].jewels, 3);
  EXPECT_EQ(pool[0].goldTaken, 7);
  Bury(2, 90, 1, 1);
  EXPECT_EQ(og_alias_g_buriedTreasureCount, 2u);
  EXPECT_EQ(pool[2].next, &pool[0]);
  InsertOriginalBuriedTreasureRecord(nullptr);
  EXPECT_EQ(RemoveOriginalBuriedTreasureRecord(nullptr), nullptr);
}

TEST_F(Treasure, AFullListLinksNoNewSite) {
  for (size_t i = 0; i < kTreasureRecordLimit; ++i) Bury(i, static_cast<int32_t>(i), 1, 0);
  EXPECT_EQ(og_alias_g_buriedTreasureCount, 1000u);
  OriginalBuriedTreasureRecord* late = Bury(1000, 5000, 9, 0);
  EXPECT_EQ(late->next, nullptr);
  EXPECT_EQ(og_alias_g_buriedTreasureCount, 1000u);
  Bury(1001, 3, 9, 0);  // an existing site still merges
  EXPECT_EQ(pool[3].gold, 10);
}

TEST_F(Treasure, ARandomTreasureGrowsWithTheFame) {
  g_townRecords[7].population = 100;
  struct Row {
    uint32_t fame;
    int32_t goldLow, goldHigh, jewelsLow, jewelsHigh;
  };
  for (const Row& row : {Row{30000, 5250, 10249, 6, 10}, Row{0, 250, 5249, 1, 5}}) {
    og_alias_g_playerScoreTotal = row.fame;
    for (int i = 0; i < 40; ++i) {
      CreateOriginalBuriedTreasureRecord();
      OriginalBuriedTreasureRecord* record = Head();
      ASSERT_NE(record, nullptr);
      EXPECT_EQ(record->site, 7);  // the only populated town
      EXPECT_GE(record->gold, row.goldLow);
      EXPECT_LE(record->gold, row.goldHigh);
      EXPECT_GE(record->jewels, row.jewelsLow);
      EXPECT_LE(record->jewels, row.jewelsHigh);
      OriginalFree(RemoveOriginalBuriedTreasureRecord(record));
    }
  }
}

TEST_F(Treasure, RandomSitesAvoidMarkedBeachesAndNoCandidateGivesNoTreasure) {
  beaches[0].number = '_', beaches[1].number = 'a', beaches[2].number = 'k';
  g_beachSiteTable = beaches, g_beachSiteCount = 3;
  CreateOriginalBuriedTreasureRecord();  // no town is populated: towns have no candidate
  for (int i = 0; i < 60; ++i) CreateOriginalBuriedTreasureRecord();
  ASSERT_LE(og_alias_g_buriedTreasureCount, 1u);
  if (Head() != nullptr) {
    EXPECT_EQ(Head()->site, 85 + 1);
  }

  beaches[1].number = 'j';
  while (Head() != nullptr) OriginalFree(RemoveOriginalBuriedTreasureRecord(Head()));
  for (int i = 0; i < 20; ++i) CreateOriginalBuriedTreasureRecord();
  EXPECT_EQ(og_alias_g_buriedTreasureCount, 0u);
}

TEST_F(Treasure, OthersDigUpUnprotectedTreasuresByTheCaptainsLevel) {
  g_townRecords[4].titleDeedsGranted = 1;
  Bury(0, 4, 100, 2);   // a deeded town
  Bury(1, 3, 100, 2);   // a town without a deed
  Bury(2, 86, 100, 2);  // a beach: no deed to read
  Captain(20);
  for (int i = 0; i < 200; ++i) UpdateOriginalBuriedTreasureValue(1);
  EXPECT_EQ(pool[1].gold + pool[2].gold, 200);

  Captain(0);
  UpdateOriginalBuriedTreasureValue(1);  // a chance of 20 in 1: always
  EXPECT_EQ(pool[0].gold, 100);
  for (size_t i : {size_t{1}, size_t{2}}) {
    EXPECT_EQ(pool[i].gold, 0);
    EXPECT_EQ(pool[i].jewels, 0);
    EXPECT_EQ(pool[i].goldTaken, 100);
    EXPECT_EQ(pool[i].jewelsTaken, 2);
  }
  UpdateOriginalBuriedTreasureValue(0);
}

TEST_F(Treasure, TheDrawsAreTakenOnlyForUnprotectedSites) {
  g_townRecords[4].titleDeedsGranted = 1;
  Bury(0, 4, 100, 2);
  Captain(0);
  uint32_t before = g_originalRandCalls;
  UpdateOriginalBuriedTreasureValue(500);
  EXPECT_EQ(g_originalRandCalls, before);
  Bury(1, 2, 100, 2);
  UpdateOriginalBuriedTreasureValue(500);
  EXPECT_EQ(g_originalRandCalls, before + 1);
}

}  // namespace
