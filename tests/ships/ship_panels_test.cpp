// The ship panels: the friendly transfer's steps (and that nothing is made
// out of nothing), looting with its movies, the options' enable state, and
// the unlink on leaving the battle.
#include "ships/ship_panels.h"

#include <cstring>

#include <gtest/gtest.h>

#include "battle_ship_fixture.h"
#include "ships/ship_partners.h"
#include "ships/ship_update.h"

namespace {

class ShipPanels : public BattleShips {
 protected:
  // The flagship alongside a ship with the panel of the template.
  OriginalShip* Alongside(uint8_t allegiance, uint32_t templateId) {
    OriginalShip* other = Crewed(Ship(1, allegiance, 50000000, 50001000));
    flagship->panelPartner = other;
    other->panelPartner = flagship;
    flagship->header.updateCallback = reinterpret_cast<void*>(UpdateOriginalShipTargetUiState);
    other->header.updateCallback = reinterpret_cast<void*>(UpdateOriginalShipPartnerFollow);
    RestoreOriginalShipObjectUi(flagship, templateId, 0);
    EXPECT_EQ(GetOriginalObjectUiTemplateIndex(flagship->objectUi), templateId);
    return other;
  }
  // Runs the alongside update on the next step whose cadence matches in mask.
  void Step(uint32_t mask) {
    do ++og_pack_g_currentEntityCadence;
    while (((og_pack_g_currentEntityCadence ^ flagship->header.cadenceTag) & mask) != 0);
    EXPECT_EQ(UpdateOriginalShipTargetUiState(&flagship->header), 1);
  }
  static void SetJewels(OriginalShip* ship, float tons) { std::memcpy(&ship->transferAmounts[4], &tons, 4); }
};

TEST_F(ShipPanels, AFriendlyTransferMovesFiftyGoldAStepAndJewelsInOne) {
  OriginalShip* other = Alongside(kAllegiancePlayer, 13);
  flagship->shipGold = 200, other->shipGold = 0;
  flagship->transferAmounts[3] = 120;
  other->cargoAmounts[kCommodityJewels] = 4.0f;
  SetJewels(flagship, -1.5f);
  std::vector<uint32_t> gold;
  for (int i = 0; i < 3; ++i) {
    Step(3);
    gold.push_back(other->shipGold);
  }
  EXPECT_EQ(gold, (std::vector<uint32_t>{50, 100, 120}));
  EXPECT_FLOAT_EQ(flagship->cargoAmounts[kCommodityJewels], 1.5f);
  EXPECT_FLOAT_EQ(other->cargoAmounts[kCommodityJewels], 2.5f);
  Step(3);  // every amount is 0 now: the transfer ends
  EXPECT_EQ(flagship->objectUi, nullptr);
  EXPECT_EQ(other->panelPartner, nullptr);
}

TEST_F(ShipPanels, AllZeroAmountsEndTheTransferAtOnce) {
  OriginalShip* other = Alongside(kAllegiancePlayer, 13);
  flagship->shipGold = 77;
  Step(3);
  EXPECT_EQ(flagship->objectUi, nullptr);
  EXPECT_EQ(flagship->panelPartner, nullptr);
  EXPECT_EQ(other->panelPartner, nullptr);
  EXPECT_EQ(flagship->shipGold, 77u);
  EXPECT_EQ(flagship->statusMode, kStatusFree);
}

TEST_F(ShipPanels, ATransferNeverMovesWhatTheGiverDoesNotHold) {
  OriginalShip* other = Alongside(kAllegiancePlayer, 13);
  flagship->shipGold = 30, other->shipGold = 0;
  flagship->transferAmounts[3] = 120;
  flagship->transferAmounts[2] = 2;  // two marines asked, none aboard
  other->cargoAmounts[kCommodityJewels] = 0.5f;
  SetJewels(flagship, -2.0f);
  uint32_t marines = other->marineCount;
  for (int i = 0; i < 3; ++i) Step(3);
  EXPECT_EQ(flagship->shipGold + other->shipGold, 30u);
  EXPECT_EQ(flagship->marineCount + other->marineCount, marines);
  EXPECT_FLOAT_EQ(flagship->cargoAmounts[kCommodityJewels] + other->cargoAmounts[kCommodityJewels], 0.5f);
  EXPECT_EQ(flagship->transferAmounts[2], 0u);  // the slider still counts down
}

TEST_F(ShipPanels, LootingTakesAsManyGoldAsMarinesThenEndsWithItsMovie) {
  OriginalShip* prize = Alongside(1, 2);
  AddOriginalShipQuantity4a0(flagship, 4);
  prize->shipGold = 10;
  std::vector<uint32_t> taken;
  for (int i = 0; i < 3; ++i) {
    Step(15);
    taken.push_back(static_cast<uint32_t>(flagship->lootGold));
  }
  EXPECT_EQ(taken, (std::vector<uint32_t>{4, 8, 10}));
  Step(15);
  EXPECT_EQ(GetOriginalObjectUiTemplateIndex(flagship->objectUi), 3u);
  EXPECT_TRUE(Queued("gfx/ad/cm/mloot2.smk"));
}

TEST_F(ShipPanels, NothingToLootEndsAtTheFirstStep) {
  OriginalShip* prize = Alongside(1, 2);
  AddOriginalShipQuantity4a0(flagship, 4);
  prize->shipGold = 0;
  Step(15);
  EXPECT_EQ(GetOriginalObjectUiTemplateIndex(flagship->objectUi), 3u);
  EXPECT_TRUE(Queued("gfx/ad/cm/mnothing.smk"));
}

TEST_F(ShipPanels, TheOptionsNeedMarinesBesideAForeignShip) {
  OriginalShip* other = Alongside(1, 3);
  OriginalControlNode control{};
  control.id = 5002;
  UpdateOriginalShipTemplate3Controls(&flagship->header, &control);
  EXPECT_NE(control.flags & kControlDisabled, 0u);
  EXPECT_NE(control.flags & 0x1000u, 0u);
  AddOriginalShipQuantity4a0(flagship, 1);
  UpdateOriginalShipTemplate3Controls(&flagship->header, &control);
  EXPECT_EQ(control.flags & (kControlDisabled | 0x1000u), 0u);
  ApplyOriginalShipField4a0Loss(flagship, 1);
  other->header.allegiance = kAllegiancePlayer;
  UpdateOriginalShipTemplate3Controls(&flagship->header, &control);
  EXPECT_EQ(control.flags & kControlDisabled, 0u);
}

TEST_F(ShipPanels, LeavingTheBattleWhileAlongsideUnlinksAtTheNextUpdate) {
  OriginalShip* other = Alongside(1, 3);
  In(kSimSailing);
  UpdateOriginalShipTargetUiState(&flagship->header);
  EXPECT_EQ(flagship->objectUi, nullptr);
  EXPECT_EQ(flagship->panelPartner, nullptr);
  EXPECT_EQ(other->panelPartner, nullptr);
  EXPECT_EQ(flagship->header.updateCallback, reinterpret_cast<void*>(UpdateOriginalShipVisualState));
}

TEST_F(ShipPanels, TemplatesWithoutAPanelAndTheSavedForm) {
  RestoreOriginalShipObjectUi(flagship, 7, 0);
  EXPECT_EQ(OriginalShipPanelSavedTemplate(flagship), 7u);
  for (uint32_t none : {1u, 4u, 14u, 255u}) {
    RestoreOriginalShipObjectUi(flagship, none, 0);
    EXPECT_EQ(flagship->objectUi, nullptr) << none;
    EXPECT_EQ(OriginalShipPanelSavedTemplate(flagship), kNoPanelTemplate);
  }
  RestoreOriginalShipObjectUi(flagship, 0x102, 0);  // the low byte chooses
  EXPECT_EQ(OriginalShipPanelSavedTemplate(flagship), 2u);
}

}  // namespace

namespace {

class PrizeCrew : public ShipPanels {
 protected:
  static OriginalUnit* Officer(OriginalShip* ship, uint8_t skill1) {
    auto* unit = reinterpret_cast<OriginalUnit*>(Make(4));
    unit->unitType = 2;
    unit->header.allegiance = kAllegiancePlayer;
    unit->profileBytes[1] = skill1;
    AttachOriginalUnitToShipRoster(ship, unit);
    return unit;
  }
};

TEST_F(PrizeCrew, APrizeGetsAnOfficerAtItsSecondThresholdAndOneMorePerSailor) {
  OriginalUnit* captain = Officer(flagship, 90);
  OriginalUnit* second = Officer(flagship, 70);
  OriginalUnit* third = Officer(flagship, 50);
  SelectOriginalShipRosterFlag1ByAttributes(flagship);
  ASSERT_NE(captain->header.flags & kUnitCaptain, 0u);
  AddOriginalShipQuantity498(flagship, 40);
  OriginalShip* prize = Ship(0, kAllegianceReleased, 50000000, 50001000);
  prize->header.flags |= kShipStruck;
  flagship->panelPartner = prize, prize->panelPartner = flagship;
  flagship->header.updateCallback = reinterpret_cast<void*>(UpdateOriginalShipTargetUiState);
  RestoreOriginalShipObjectUi(flagship, 6, 0);
  flagship->transferAmounts[0] = 30;
  flagship->transferAmounts[2] = 1;
  uint32_t threshold = og_alias_g_shipConditionTierTable[0].crewTier1;
  ASSERT_EQ(threshold, 28u);
  for (uint32_t sailor = 1; sailor <= 30; ++sailor) {
    Step(7);
    EXPECT_EQ(prize->sailorCount, sailor);
    EXPECT_EQ(second->rosterShip == EntityLink(prize), sailor >= 28) << sailor;
    EXPECT_EQ(third->rosterShip == EntityLink(prize), sailor >= 29) << sailor;
  }
  EXPECT_EQ(captain->rosterShip, EntityLink(flagship));  // the captain never goes across
  EXPECT_EQ(prize->header.flags & kShipStruck, 0u);
  EXPECT_NE(prize->header.flags & 0x80000u, 0u);
  EXPECT_EQ(prize->fleetLeader, flagship);
  Step(3);  // the marine
  Step(3);  // nothing left: the prize is taken
  EXPECT_EQ(flagship->encounterBytes[0], 1);
  EXPECT_TRUE(Queued("gfx/ad/cm/mcapt1.smk"));
  EXPECT_EQ(flagship->objectUi, nullptr);
  EXPECT_EQ(prize->panelPartner, nullptr);
}

}  // namespace

namespace {

TEST_F(ShipPanels, APanelThatCannotBeMadeLeavesTheShipWithout) {
  g_currentUiRoot = nullptr;
  OriginalShip* enemy = Crewed(Ship(1, 1, 50000000, 50001000));
  enemy->header.updateCallback = reinterpret_cast<void*>(UpdateOriginalShipPartnerState004c2a80);
  for (uint32_t id : {0u, 8u, 9u, 13u}) {
    RestoreOriginalShipObjectUi(enemy, id, 0);
    EXPECT_EQ(enemy->objectUi, nullptr) << id;
  }
}

}  // namespace
