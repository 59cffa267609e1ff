// Letters of marque on the player record's list, and the loyalty score.
#include "world/letters_of_marque.h"

#include <gtest/gtest.h>

#include <cstring>

#include "fleet_fixture.h"

namespace {

class Letters : public FleetWorld {
 protected:
  // Letters are linked by 32-bit links: they come from the game heap.
  OriginalGovernorLetterRecord* letters = nullptr;
  void SetUp() override {
    FleetWorld::SetUp();
    letters = static_cast<OriginalGovernorLetterRecord*>(OriginalMalloc(3 * sizeof *letters));
    ASSERT_NE(letters, nullptr);
    std::memset(letters, 0, 3 * sizeof *letters);
  }
  void TearDown() override {
    OriginalFree(letters);
    FleetWorld::TearDown();
  }
  OriginalGovernorLetterRecord* Head() {
    return EntityFromLink<OriginalGovernorLetterRecord>(og_alias_g_letterHistoryListHead);
  }
};

TEST_F(Letters, TheListIsCircularFromTheOldestLetter) {
  EXPECT_FALSE(FindOriginalRecordByTag(0));
  InsertOriginalRecordIntoGlobalList(nullptr);
  InsertOriginalRecordIntoGlobalList(&letters[0]);
  EXPECT_EQ(Head(), &letters[0]);
  EXPECT_EQ(letters[0].next, &letters[0]);
  EXPECT_EQ(letters[0].previous, &letters[0]);
  EXPECT_EQ(og_alias_g_letterHistoryCount, 1u);

  letters[1].values[kLetterIssuingNation] = 2, letters[1].values[kLetterEnemyNation] = 0;
  letters[2].values[kLetterIssuingNation] = 3;
  InsertOriginalRecordIntoGlobalList(&letters[1]);
  InsertOriginalRecordIntoGlobalList(&letters[2]);
  EXPECT_EQ(letters[0].next, &letters[1]);
  EXPECT_EQ(letters[2].next, &letters[0]);
  EXPECT_EQ(letters[0].previous, &letters[2]);
  EXPECT_TRUE(FindOriginalRecordByTag(3));
  EXPECT_FALSE(FindOriginalRecordByTag(1));

  RemoveOriginalRecordFromGlobalList(&letters[0]);
  EXPECT_EQ(Head(), &letters[1]);
  EXPECT_EQ(letters[0].next, nullptr);
  EXPECT_EQ(letters[2].next, &letters[1]);
  RemoveOriginalRecordFromGlobalList(&letters[0]);  // no longer linked
  RemoveOriginalRecordFromGlobalList(nullptr);
  EXPECT_EQ(og_alias_g_letterHistoryCount, 2u);
  RemoveOriginalRecordFromGlobalList(&letters[1]);
  RemoveOriginalRecordFromGlobalList(&letters[2]);
  EXPECT_EQ(Head(), nullptr);
  EXPECT_EQ(og_alias_g_letterHistoryCount, 0u);
  EXPECT_FALSE(FindOriginalRecordByTag(3));
}

class Loyalty : public FleetWorld {
 protected:
  void SetUp() override {
    FleetWorld::SetUp();
    g_currentDate.year = 1660, g_currentDate.month = 8;
    og_alias_g_gameStartDate = 1660, og_alias_g_gameStartMonth = 0;  // 8 months at sea
  }
  // The score of a fleetless career with the stored fame.
  static int32_t Score(uint32_t fame, int32_t wealth, uint8_t morale, int32_t provisioning) {
    og_alias_g_playerScoreTotal = fame;
    og_alias_g_secondaryWealthTierCounter = wealth;
    og_alias_g_fleetMoraleLevel = morale;
    og_alias_g_playerGoldBalance = provisioning;
    UpdateOriginalLoyaltyScore();
    return og_alias_g_loyaltyScore;
  }
};

TEST_F(Loyalty, FameWealthTimeMoraleAndProvisioning) {
  struct Row {
    int32_t expected;
    uint32_t fame;
    int32_t wealth;
    uint8_t morale;
    int32_t provisioning;
  };
  const Row rows[] = {
      {13, 12345, 0, 55, 2},  // 12 + 0 - 1 + 0 + 2
      {12 - 5 - 1 + 2, 12345, 999, 55, 2},
      {12 + 4 - 1 + 2, 12345, 5000, 55, 2},
      {12 + 4 - 1 + 2, 12345, 5001, 55, 2},
      {12 + 0 - 1 + 2, 12345, 1999, 55, 2},
      {12 + 1 - 1 + 2, 12345, 2000, 55, 2},
      {12 - 1 + 5 + 2, 12345, -4, 100, 2},
      {12 - 1 + 5 + 2, 12345, 0, 255, 2},  // a damaged morale byte reads as 100
      {0, 0, 999, 0, -3},                  // negative: 0
  };
  for (const Row& row : rows)
    EXPECT_EQ(Score(row.fame, row.wealth, row.morale, row.provisioning), row.expected)
        << row.wealth << " " << int{row.morale};
}

TEST_F(Loyalty, MonthsAtSeaByHalfYears) {
  struct Row {
    int32_t expected;
    int16_t year;
    uint8_t month;
  };
  const Row rows[] = {{0, 1660, 5}, {-1, 1660, 6}, {-5, 1662, 6}, {-5, 1690, 0}, {-5, 1659, 11}};
  for (const Row& row : rows) {
    g_currentDate.year = row.year, g_currentDate.month = row.month;
    EXPECT_EQ(Score(5000, 0, 50, 0) - 5, row.expected) << row.year << "/" << int{row.month};
  }
}

TEST_F(Loyalty, TheFameIsRecomputedFirstWithAFlagship) {
  OriginalShip* flagship = Ship(0);
  SetOriginalPrimaryShip(flagship);
  flagship->sailorCount = 0;
  g_currentDate.month = 2;
  og_alias_g_playerCashOnHand = 100000;  // 1000 fame
  EXPECT_EQ(Score(999999, 0, 50, 0), 1);
  EXPECT_EQ(og_alias_g_playerScoreTotal, 1250u);
}

}  // namespace
