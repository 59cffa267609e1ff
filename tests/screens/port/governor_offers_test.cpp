// What the governor is offered: the bribe's tiers and whether it is taken,
// the goods and cannon rows, what is taken from the dock and the fleet, the
// ship gift's follower and contents, the booty share, and the slider
// windows' amounts.
#include <gtest/gtest.h>

#include "port_audience_fixture.h"

namespace {

class Offers : public PortAudience {
 protected:
  // Opens the slider window, moves the slider to amount and presses OK.
  static void Offer(OriginalUiRoot* root, uint32_t amount) {
    ActivateOriginalControlRoot(root, kPlaceLayout);
    OriginalControlNode* slider = FindOriginalRootControl(root, kOfferSlider);
    slider->value = amount;
    DispatchOriginalControlEvent(root, slider, kUiEventPressed, 0);
    PressIn(root, kOfferOk);
  }
};

TEST(GovernorOfferTables, TiersAndRowsByAmount) {
  struct Row {
    uint32_t expected, amount;
  };
  for (Row r : {Row{0, 100}, Row{1, 101}, Row{4, 5000}, Row{7, 20001}})
    EXPECT_EQ(r.expected, GovernorBribeTier(r.amount)) << "bribe " << r.amount;
  // Beyond the tables a gift takes the last row.
  for (Row r : {Row{0, 49}, Row{1, 50}, Row{9, 499}, Row{9, 500}, Row{9, 5000}})
    EXPECT_EQ(r.expected, GovernorCargoOfferRow(r.amount)) << "goods " << r.amount;
  for (Row r : {Row{0, 11}, Row{1, 12}, Row{6, 83}, Row{6, 84}, Row{6, 1000}})
    EXPECT_EQ(r.expected, GovernorGunsOfferRow(r.amount)) << "cannons " << r.amount;
}

TEST_F(Offers, ABribeIsTakenByANegativeEntryAndRefusedOtherwise) {
  struct Row {
    uint8_t kind;
    uint32_t pesos;
    int8_t quality;
    bool taken;
  };
  for (Row r : {Row{4, 5000, 20, true}, Row{1, 200, 9, false}}) {
    ResetWorld();
    std::vector<OriginalShip*> fleet = Fleet({6000});
    Governor("G", 2, r.kind);
    g_governorDialogueState = kGovernorAudienceOpen;
    Offer(g_governorGunsBribeRoot, r.pesos);
    EXPECT_EQ(r.quality, g_governorChoiceQuality) << int{r.kind};
    EXPECT_EQ(g_governorDialogueState, kGovernorAudienceAnswered);
    EXPECT_EQ(r.taken ? 6000 - r.pesos : 6000u, fleet[0]->shipGold) << int{r.kind};
    EXPECT_FALSE(IsOpen(g_governorGunsBribeRoot));
  }
}

TEST_F(Offers, PesosAreTakenFromTheDockFirstThenAlongTheRing) {
  std::vector<OriginalShip*> fleet = Fleet({100, 100});
  og_alias_g_dockGoldAmount = 150;
  EXPECT_EQ(CountOriginalFleetPesos(), 350u);
  EXPECT_EQ(TakeOriginalFleetPesos(300), 0u);
  EXPECT_EQ(og_alias_g_dockGoldAmount, 0);
  EXPECT_EQ(fleet[0]->shipGold, 0u);
  EXPECT_EQ(fleet[1]->shipGold, 50u);
}

TEST_F(Offers, GoodsCountWholeUnitsAndNoSlotGoesBelowNothing) {
  std::vector<OriginalShip*> fleet = Fleet({0});
  float* dock = og_alias_g_dockBattleRecord.goods;
  dock[2] = 0.6f, dock[3] = 0.6f;
  EXPECT_EQ(CountOriginalFleetGoodsUnits(), 0u) << "truncated after every addition";
  dock[2] = dock[3] = 0.0f;
  dock[0] = 50.0f;  // food is never offered
  fleet[0]->cargoAmounts[5] = 3.0f;
  EXPECT_EQ(CountOriginalFleetGoodsUnits(), 3u);
  EXPECT_EQ(TakeOriginalFleetGoodsUnits(3), 0u);
  EXPECT_EQ(fleet[0]->cargoAmounts[5], 0.0f);
  EXPECT_EQ(dock[0], 50.0f);
  dock[4] = 2.5f, fleet[0]->cargoAmounts[6] = 2.5f;
  EXPECT_EQ(CountOriginalFleetGoodsUnits(), 4u);
  EXPECT_EQ(TakeOriginalFleetGoodsUnits(4), 0u);
  EXPECT_EQ(dock[4], 0.0f);
  EXPECT_EQ(fleet[0]->cargoAmounts[6], 0.0f);
}

TEST_F(Offers, CannonsComeFromTheDockFirstAndAShortFleetGivesWhatItHas) {
  std::vector<OriginalShip*> fleet = Fleet({0, 0});
  og_alias_g_fleetCannonCount = 10;
  fleet[0]->cannonCount = 16, fleet[1]->cannonCount = 8;
  EXPECT_EQ(TakeOriginalFleetCannons(30), 0u);
  EXPECT_EQ(og_alias_g_fleetCannonCount, 0);
  EXPECT_EQ(fleet[0]->cannonCount, 0u);
  EXPECT_EQ(fleet[1]->cannonCount, 4u);
  EXPECT_EQ(TakeOriginalFleetCannons(10), 6u) << "stops after one pass";
  EXPECT_EQ(fleet[1]->cannonCount, 0u);
}

TEST_F(Offers, TheGoodsAndCannonGiftsAnswerAndTakeWhatWasGiven) {
  std::vector<OriginalShip*> fleet = Fleet({0});
  fleet[0]->cargoAmounts[7] = 60.0f;
  fleet[0]->cannonCount = 30;
  ActivateOriginalControlRoot(g_governorTalkRoot, kPlaceLayout);
  Offer(g_governorCargoOfferRoot, 50);
  EXPECT_EQ(g_governorChoiceQuality, 13) << "row 1, kind 0";
  EXPECT_EQ(fleet[0]->cargoAmounts[7], 10.0f);
  EXPECT_EQ(g_cargoOfferConfirmedQty, 0);
  EXPECT_FALSE(IsOpen(g_governorTalkRoot)) << "the gift choice closes too";
  Offer(g_governorGunsOfferRoot, 12);
  EXPECT_EQ(g_governorChoiceQuality, 11) << "row 1, kind 0";
  EXPECT_EQ(fleet[0]->cannonCount, 18u);
  // A reopened window starts over at 0.
  ActivateOriginalControlRoot(g_governorCargoOfferRoot, kPlaceLayout);
  EXPECT_EQ(g_cargoOfferSelectedQty, 0);
  EXPECT_EQ(g_cargoOfferAvailable, 10);
  EXPECT_EQ(g_governorOfferSliderPosition, 0);
  EXPECT_EQ(Caption(g_governorCargoOfferRoot, kOfferAmount), "0");
  EXPECT_EQ(Caption(g_governorCargoOfferRoot, kOfferInFleet), "10");
  EXPECT_EQ(Caption(g_governorCargoOfferRoot, kOfferKindCaption), "Gift");
}

TEST_F(Offers, TheSliderButtonsMoveOneAtATimeWithinTheWhole) {
  Fleet({2});
  OriginalUiRoot* root = g_governorGunsBribeRoot;
  ActivateOriginalControlRoot(root, kPlaceLayout);
  struct Step {
    int32_t control;
    int32_t inFleet, offered;
  };
  for (Step s : {Step{kOfferMinus, 2, 0}, Step{kOfferPlus, 1, 1}, Step{kOfferPlus, 0, 2}, Step{kOfferPlus, 0, 2},
                 Step{kOfferMinus, 1, 1}}) {
    PressIn(root, s.control);
    EXPECT_EQ(s.inFleet, g_gunsBribeRemaining);
    EXPECT_EQ(s.offered, g_gunsBribeAmount);
  }
  OriginalControlNode* slider = FindOriginalRootControl(root, kOfferSlider);
  slider->value = 3;
  DispatchOriginalControlEvent(root, slider, kUiEventPressed, 0);
  EXPECT_EQ(g_gunsBribeAmount, 1) << "a value above the whole is ignored";
  PressIn(root, kOfferCancel);
  EXPECT_FALSE(IsOpen(root));
  EXPECT_EQ(g_governorDialogueState, kGovernorAudienceOpening) << "nothing offered, nothing rolled";
}

TEST_F(Offers, TheSecondFollowerGivesItsContentsToTheDockAndLeavesTheFleet) {
  std::vector<OriginalShip*> fleet = Fleet({0, 0, 70});
  OriginalShip* given = fleet[2];
  given->cargoAmounts[3] = 5.0f, given->sailorCount = 9, given->cannonCount = 4, given->smallArmsA = 6;
  given->shotUnits = 3 * 2048;
  memcpy(given->shipName, "Gull", 5);
  ActivateOriginalControlRoot(g_governorShipOfferRoot, kPlaceLayout);
  EXPECT_EQ(Caption(g_governorShipOfferRoot, 2), "Gull");
  EXPECT_EQ(Caption(g_governorShipOfferRoot, 3), "       ");
  PressIn(g_governorShipOfferRoot, 2);
  EXPECT_EQ(OriginalFleetMemberCount(fleet[0]), 2u);
  const OriginalPostBattleRecord& dock = og_alias_g_dockBattleRecord;
  EXPECT_EQ(dock.goods[3], 5.0f);
  EXPECT_EQ(dock.sailors, 9);
  EXPECT_EQ(dock.cannons, 4);
  EXPECT_EQ(dock.muskets, 6);
  EXPECT_EQ(dock.shot, 3.0f);
  EXPECT_EQ(dock.gold, 70u);
  EXPECT_EQ(g_governorDialogueState, kGovernorAudienceAnswered);
  EXPECT_FALSE(IsOpen(g_governorShipOfferRoot));
}

TEST_F(Offers, TheShipGiftsOffsetReachesTheRowsThatGiveNoResponse) {
  std::vector<OriginalShip*> fleet = Fleet({0, 0});
  fleet[1]->shipType = 0;
  Governor("G", 2, 6).attitude = 40;  // a soldier: quality 0; the score clamps at 24
  ActivateOriginalControlRoot(g_governorShipOfferRoot, kPlaceLayout);
  PressIn(g_governorShipOfferRoot, 1);
  EXPECT_EQ(g_governorResponseCode, kGovernorResponseNone);
  EXPECT_EQ(static_cast<int8_t>(GovernorOf(kTown).attitude), 40) << "mood 0 changes nothing";
  EXPECT_EQ(OriginalFleetMemberCount(fleet[0]), 1u);
}

TEST_F(Offers, AShareOfTheBootyRaisesTheCrewsBonus) {
  struct Row {
    int32_t share, bonus;
    uint8_t kind;
    int8_t quality;
  };
  for (Row r : {Row{1, 5, 0, 15}, Row{3, 1, 8, 1}, Row{2, 2, 5, 17}}) {
    og_alias_g_governorShareCrewBonus = 0;
    Governor("G", 2, r.kind);
    ActivateOriginalControlRoot(g_governorShareOfferRoot, kPlaceLayout);
    PressIn(g_governorShareOfferRoot, r.share);
    EXPECT_EQ(r.bonus, og_alias_g_governorShareCrewBonus) << r.share;
    EXPECT_EQ(r.quality, g_governorChoiceQuality) << r.share;
    EXPECT_FALSE(IsOpen(g_governorShareOfferRoot));
  }
}

}  // namespace
