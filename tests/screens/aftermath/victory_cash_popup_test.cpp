#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/aftermath/victory_fixture.h"
#include "ships/ship.h"
#include "world/fleet_walk.h"

namespace {

constexpr int32_t kOk = 20;
// A crewman weighs 200 / 2048 of a ton by default.
constexpr float kCrewWeight = 200.0f / 2048.0f;

class CashPopup : public VictoryTest {
 protected:
  // The screen up with one beaten ship, then the popup opened on the loot
  // and crew given, with room for room crewmen.
  void Offer(int32_t sailors, int32_t marines, int32_t gunners, float room, int32_t cash = 0, float jewels = 0.0f) {
    if (g_currentUiRoot == nullptr) {
      Empty(100)->cargoAmounts[0] = 1.0f;
      InitializeOriginalVictoryView(nullptr);
    }
    g_visitSailorsAvailable = sailors, g_visitMarinesAvailable = marines, g_visitGunnersAvailable = gunners;
    g_visitCashTotal = cash, g_visitValuablesTotal = jewels;
    g_victoryCargoWeightAvailable = room * kCrewWeight + 0.01f;
    ResetOriginalMovieRequests(1);
    ActivateOriginalControlRoot(g_visitCashPopupRoot, kPlaceCentred);
  }
  static const char* Shown(int32_t id) { return Caption(g_visitCashPopupRoot, id); }
};

TEST_F(CashPopup, TooManyCrewmenForTheRoomAreCutOneOfEachKindARound) {
  Offer(5, 3, 3, 9);
  EXPECT_EQ(g_visitSailorsSelected, 4);
  EXPECT_EQ(g_visitMarinesSelected, 2);
  EXPECT_EQ(g_visitGunnersSelected, 2);
  ASSERT_TRUE(IsOpen(g_visitCashPopupRoot));
  EXPECT_STREQ(g_visitCrewSummaryText,
               "You have captured 8 crewmen.  Select the crewmen you wish to press into your crew.  Any remaining "
               "will be killed.");
  EXPECT_STREQ(Shown(21), "4");
  EXPECT_STREQ(Shown(11), "0");
  EXPECT_EQ(FindOriginalRootControl(g_visitCashPopupRoot, 9)->visualPayloads[2], 5u) << "offered + 1 positions";
  EXPECT_NE(g_currentUiRoot->flags & kRootInputBlocked, 0u);
  Press(g_visitCashPopupRoot, 8);  // minus at 0
  EXPECT_STREQ(Shown(11), "0");
  for (int i = 0; i < 6; ++i) Press(g_visitCashPopupRoot, 10);
  EXPECT_STREQ(Shown(11), "4") << "plus stops at the top";
  EXPECT_STREQ(Shown(21), "0");
}

TEST_F(CashPopup, WithoutRoomTheLootIsHandedOverAndTheCrewStays) {
  uint32_t gold = flagship_->shipGold;
  float jewels = flagship_->cargoAmounts[12];
  Offer(5, 3, 3, 0, 120, 2.0f);
  EXPECT_FALSE(IsOpen(g_visitCashPopupRoot));
  EXPECT_EQ(g_visitCashTotal, 0);
  EXPECT_FLOAT_EQ(g_visitValuablesTotal, 0.0f);
  EXPECT_EQ(flagship_->shipGold, gold + 120);
  EXPECT_FLOAT_EQ(flagship_->cargoAmounts[12], jewels + 2.0f);
  EXPECT_EQ(g_visitSailorsAvailable, 5);
  EXPECT_EQ(g_visitGunnersAvailable, 3);
  EXPECT_FALSE(IsOpen(g_visitNoShipsRoot)) << "a beaten ship is listed";
}

struct JewelCase {
  float jewels;
  const char* shown;
};

TEST_F(CashPopup, TheJewelsLineIsSingularOnlyForExactlyOne) {
  const JewelCase cases[] = {{1.0f, "1 Jewel"}, {1.5f, "1 Jewels"}, {0.0f, "0 Jewels"}, {2.0f, "2 Jewels"}};
  for (const JewelCase& c : cases) {
    Offer(1, 0, 0, 9, 30, c.jewels);
    EXPECT_STREQ(Shown(3), c.shown) << c.jewels;
    EXPECT_STREQ(Shown(2), "30 Pesos");
    CloseOriginalControlRoot(g_visitCashPopupRoot);
  }
}

struct InfamyCase {
  uint8_t allegiance;
  uint32_t infamy;
};

TEST_F(CashPopup, KilledAndPressedCrewmenAddInfamyByTheFlagshipsColours) {
  const InfamyCase cases[] = {{kAllegiancePlayer, 10 * 2 / 4 + 0}, {2, 10 * 8 / 4 + 3 * 4 / 4}};
  for (const InfamyCase& c : cases) {
    flagship_->header.allegiance = c.allegiance;
    Offer(13, 0, 0, 50);
    for (int i = 0; i < 3; ++i) Press(g_visitCashPopupRoot, 10);
    og_alias_g_visitScore = 0;
    uint32_t sailors = flagship_->sailorCount;
    Release(g_visitCashPopupRoot, kOk);
    EXPECT_EQ(og_alias_g_visitScore, c.infamy) << int{c.allegiance};
    EXPECT_EQ(flagship_->sailorCount, sailors + 3);
    EXPECT_FALSE(IsOpen(g_visitCashPopupRoot));
    EXPECT_EQ(g_currentUiRoot->flags & kRootInputBlocked, 0u);
    EXPECT_EQ(g_visitSailorsAvailable, 0);
  }
}

TEST_F(CashPopup, MoreThanTenCrewmenAShipQueueTheCrewAdvice) {
  FleetOf(2);
  for (int32_t offered : {21, 20}) {
    Offer(offered, 0, 0, 100);
    std::vector<std::string> expected;
    if (offered > 20) expected.emplace_back("gfx/ad/cm/mcrew.smk");
    EXPECT_EQ(QueuedMovies(), expected) << offered;
    CloseOriginalControlRoot(g_visitCashPopupRoot);
  }
}

struct AdviceCase {
  float free;
  const char* movie;
};

TEST_F(CashPopup, AfterOkTheFreeHoldDecidesTheAdvice) {
  // The beaten ship's one ton of food is worth less than 40.
  const AdviceCase cases[] = {{0.49f, "gfx/ad/qm/qnospace.smk"}, {0.5f, "gfx/ad/cm/mnoloot.smk"}};
  for (const AdviceCase& c : cases) {
    Offer(1, 0, 0, 9);
    ResetOriginalMovieRequests(1);
    g_victoryCargoWeightAvailable = c.free;
    Release(g_visitCashPopupRoot, kOk);
    EXPECT_EQ(QueuedMovies(), std::vector<std::string>{c.movie}) << c.free;
  }
}

}  // namespace
