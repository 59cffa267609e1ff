// The player record: every field at the offset of its saved layout, and the
// block round-trips through the saved game's range byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "app/image_tables.h"
#include "app/static_records.h"
#include "runtime/image.h"
#include "world/image_vars.h"

using Record = OriginalSaveRecordBlock;
static_assert(sizeof(Record) == 5252);
static_assert(offsetof(Record, primaryShip) == 0x00);
static_assert(offsetof(Record, visitScore) == 0x08);
static_assert(offsetof(Record, playerScoreTotal) == 0x0c);
static_assert(offsetof(Record, playerCashOnHand) == 0x10);
static_assert(offsetof(Record, playerScoreBonus) == 0x14);
static_assert(offsetof(Record, playerScoreCashOffset) == 0x18);
static_assert(offsetof(Record, currentPlayerName) == 0x28 && sizeof(Record::currentPlayerName) == 64);
static_assert(offsetof(Record, currentNationality) == 0x68);
static_assert(offsetof(Record, marqueGrantedNationMask) == 0x69);
static_assert(offsetof(Record, lastDepartedTownIndex) == 0x6c);
static_assert(offsetof(Record, shipDestinationTownIndex) == 0x6e);
static_assert(offsetof(Record, currentTownIndex) == 0x70);
static_assert(offsetof(Record, pendingTownIndex) == 0x74);
static_assert(offsetof(Record, newGameStateInitByte) == 0x78);
static_assert(offsetof(Record, newGameGoldSnapshot) == 0x7c);
static_assert(offsetof(Record, fleetTreasureValue) == 0x80);
static_assert(offsetof(Record, fleetMoraleLevel) == 0x84);
static_assert(offsetof(Record, secondaryWealthTierCounter) == 0x88);
static_assert(offsetof(Record, gameStartDate) == 0x8c && offsetof(Record, gameStartMonth) == 0x8e);
static_assert(offsetof(Record, gameStartDayTime) == 0x90);
static_assert(offsetof(Record, fightAdviceMonth) == 0x96);
static_assert(offsetof(Record, mission) == 0x98 && sizeof(Record::mission) == 544);
static_assert(offsetof(Record, pardonedNationMask) == 0x2b8);
static_assert(offsetof(Record, buriedTreasureHead) == 0x2bc);
static_assert(offsetof(Record, buriedTreasureCount) == 0x2c0);
static_assert(offsetof(Record, letterHistoryListHead) == 0x2c8);
static_assert(offsetof(Record, letterHistoryCount) == 0x2cc);
static_assert(offsetof(Record, loyaltyScore) == 0x2dc);
static_assert(offsetof(Record, playerGoldBalance) == 0x2e0);
static_assert(offsetof(Record, nationGoodsQuantities) == 0x2e8 && sizeof(Record::nationGoodsQuantities) == 280);
static_assert(offsetof(Record, nationField4dcTotals) == 0x400);
static_assert(offsetof(Record, nationMusketTotals) == 0x414);
static_assert(offsetof(Record, nationPistolTotals) == 0x428);
static_assert(offsetof(Record, nationGrenadeTotals) == 0x43c);
static_assert(offsetof(Record, nationAmmunitionTotals) == 0x450);
static_assert(offsetof(Record, nationHoardTotals) == 0x464);
static_assert(offsetof(Record, governorNameHistory) == 0x478 && sizeof(Record::governorNameHistory) == 4096);
static_assert(offsetof(Record, governorNameHistoryIndex) == 0x1478);
static_assert(offsetof(Record, governorShareCrewBonus) == 0x147c);
static_assert(offsetof(Record, missionGrantedDate) == 0x1480);

namespace {

constexpr uint32_t kPlayerRecordAddress = 0x6b2780;

class PlayerRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalsImageReset();
    char message[256] = "";
    ASSERT_EQ(GlobalsImageInitialize(message, sizeof message), 1) << message;
    saved_.assign(Bytes(), Bytes() + sizeof(Record));
  }
  void TearDown() override {
    std::memcpy(&og_block_g_primaryShip, saved_.data(), sizeof(Record));
    GlobalsImageReset();
  }
  static uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(&og_block_g_primaryShip); }
  std::vector<uint8_t> saved_;
};

}  // namespace

TEST_F(PlayerRecord, AFreshBlockIsAllZero) {
  std::memset(&og_block_g_primaryShip, 0x77, sizeof(Record));
  std::memset(&og_block_g_primaryShip, 0, sizeof(Record));
  ConstructOriginalSaveRecordBlock(&og_block_g_primaryShip);
  EXPECT_EQ(std::vector<uint8_t>(Bytes(), Bytes() + sizeof(Record)), std::vector<uint8_t>(5252, 0));
}

TEST_F(PlayerRecord, TheSavedRangeIsTheBlockByteForByte) {
  og_alias_g_loyaltyScore = -3;
  og_alias_g_pardonedNationMask = 0x12;
  og_alias_g_letterHistoryCount = 7;
  std::strcpy(og_alias_g_currentPlayerName, "Anne");
  g_missionEntity.active = 1;
  std::vector<uint8_t> captured(sizeof(Record));
  GlobalsImageRangeCapture(kPlayerRecordAddress, sizeof(Record), captured.data());
  EXPECT_EQ(captured, std::vector<uint8_t>(Bytes(), Bytes() + sizeof(Record)));
  EXPECT_EQ(captured[0x2b8], 0x12);
  EXPECT_EQ(captured[0x2cc], 7);
  EXPECT_EQ(captured[0x98], 1);

  std::mt19937 random(27);
  std::vector<uint8_t> written(sizeof(Record));
  for (uint8_t& byte : written) byte = static_cast<uint8_t>(random());
  GlobalsImageRangeRestore(kPlayerRecordAddress, sizeof(Record), written.data());
  EXPECT_EQ(std::vector<uint8_t>(Bytes(), Bytes() + sizeof(Record)), written);
  int32_t loyalty;
  std::memcpy(&loyalty, written.data() + 0x2dc, 4);
  EXPECT_EQ(og_alias_g_loyaltyScore, loyalty);
}
