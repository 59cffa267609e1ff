// Boarding partners: who leads a pair, the fouling rules, the boarding's
// start, the defender's strike and a failed boarding's hold and release
// roll.
#include "ships/ship_partners.h"

#include <gtest/gtest.h>

#include "battle_ship_fixture.h"
#include "entity/entity.h"
#include "gfx/animation_bundle.h"
#include "runtime/random.h"
#include "ships/battle_update.h"
#include "ships/image_vars.h"
#include "ships/ship_condition.h"
#include "ships/ship_motion.h"
#include "ships/ship_update.h"

namespace {

class ShipPartners : public BattleShips {
 protected:
  void SetUp() override {
    BattleShips::SetUp();
    bundle_ = AnimationBundle{nullptr, nullptr, nodes_, 9, 9, nullptr};
    savedBundle_ = g_shipUiAnimationBundle;
    g_shipUiAnimationBundle = &bundle_;
  }
  void TearDown() override {
    g_shipUiAnimationBundle = savedBundle_;
    BattleShips::TearDown();
  }
  void ShowSequence(OriginalShip* ship, int sequence) { ship->overlayRecords[2].node = &nodes_[sequence]; }
  static void Pair(OriginalShip* a, OriginalShip* b) { a->panelPartner = b, b->panelPartner = a; }
  static bool Linked(const OriginalShip* a, const OriginalShip* b) {
    return a->panelPartner == b && b->panelPartner == a;
  }
  static void* Callback(const OriginalShip* ship) { return ship->header.updateCallback; }
  template <typename F>
  static void* As(F f) { return reinterpret_cast<void*>(f); }
  // Seeds the generator so that its next draw has the low seven bits given.
  static void SeedForNextRoll(uint32_t roll) {
    for (uint32_t seed = 1;; ++seed) {
      OriginalSrand(seed);
      if (static_cast<uint32_t>(OriginalRand() & 0x7f) == roll) return OriginalSrand(seed);
    }
  }

 private:
  OriginalAnimationNode nodes_[9]{};
  AnimationBundle bundle_{};
  AnimationBundle* savedBundle_ = nullptr;
};

TEST_F(ShipPartners, TheMoreLadenOfOneTypeLeadsAndADriftingShipAlways) {
  OriginalShip* heavy = Crewed(Ship(1, 1, 2000000, 2000000));
  OriginalShip* light = Crewed(Ship(1, 1, 2000000, 2004000));
  heavy->loadTotal = 50000, light->loadTotal = 10000;
  heavy->header.flags &= ~1u, light->header.flags &= ~1u;  // not under way: a leader stays put
  UpdateOriginalShipPartnerMotion(heavy, light);
  EXPECT_EQ(heavy->header.y, 2000000u);
  UpdateOriginalShipPartnerMotion(light, heavy);
  EXPECT_NE(light->header.y, 2004000u);  // drawn toward the heavy ship's side
  EXPECT_EQ(light->partnerCooldown, kPartnerCooldownFrames);
  light->header.updateCallback = As(UpdateOriginalShipDeceleratingMotion);
  uint32_t y = light->header.y;
  UpdateOriginalShipPartnerMotion(light, heavy);
  EXPECT_EQ(light->header.y, y);
}

TEST_F(ShipPartners, FoulingWaitsForTheCooldownUnlessForcedAndSparesRowingBoats) {
  OriginalShip* a = Crewed(Ship(1, 1, 2000000, 2000000));
  OriginalShip* b = Crewed(Ship(2, 2, 2000000, 2000000));
  a->partnerCooldown = 70;
  LinkOriginalShipPartnersForRelease004ceab0(a, b, -1, 0, 0);
  EXPECT_EQ(a->panelPartner, nullptr);
  LinkOriginalShipPartnersForRelease004ceab0(a, b, -1, 0, 1);
  EXPECT_TRUE(Linked(a, b));
  EXPECT_EQ(Callback(a), As(UpdateOriginalShipPartnerRelease004c2e90));
  EXPECT_EQ(b->partnerTimer, 150);
  EXPECT_EQ(b->statusMode, kStatusFouled);
  OriginalShip* boat = Crewed(Ship(kShipTypeRowingBoat, 1, 2000000, 2000000));
  OriginalShip* c = Crewed(Ship(1, 1, 2000000, 2000000));
  LinkOriginalShipPartnersForRelease004ceab0(c, boat, -1, 0, 0);
  EXPECT_EQ(c->panelPartner, nullptr);
}

TEST_F(ShipPartners, ASeparatedShipCanBeFouledAgainAfterSeventyBattleFrames) {
  OriginalShip* a = Crewed(Ship(1, 1, 2000000, 2000000));
  OriginalShip* b = Crewed(Ship(2, 2, 2000000, 2000400));
  a->header.flags |= kShipFullRate;
  UpdateOriginalShipPartnerMotion(a, b);  // moved as one of a pair
  for (int frame = 1; frame < kPartnerCooldownFrames; ++frame) {
    UpdateOriginalBattleShipVisualState(a);
    LinkOriginalShipPartnersForRelease004ceab0(a, b, -1, 0, 0);
    ASSERT_EQ(a->panelPartner, nullptr) << frame;
  }
  UpdateOriginalBattleShipVisualState(a);
  LinkOriginalShipPartnersForRelease004ceab0(a, b, -1, 0, 0);
  EXPECT_TRUE(Linked(a, b));
}

TEST_F(ShipPartners, ACrewlessBoatFouledAgainstItsShipIsTakenBack) {
  OriginalShip* ship = Crewed(Ship(1, 1, 2000000, 2000000));
  OriginalShip* boat = Ship(kShipTypeRowingBoat, 1, 2000000, 2000000);
  LinkOriginalShipPartnersForRelease004ceab0(boat, ship, -1, 0, 1);
  EXPECT_EQ(UpdateOriginalShipPartnerRelease004c2e90(&boat->header), 0);
  EXPECT_NE(boat->header.flags & kEntityReleased, 0u);
  EXPECT_EQ(ship->panelPartner, nullptr);
}

TEST_F(ShipPartners, BoardingAStruckOrOwnSideShipOrWithoutMarinesStartsNothing) {
  OriginalShip* own = Crewed(Ship(1, kAllegiancePlayer, 2000000, 2000000));
  OriginalShip* enemy = Crewed(Ship(1, 1, 2000000, 2000000));
  for (OriginalShip* target : {own, enemy}) {
    Pair(flagship, target);
    if (target == enemy) target->header.flags |= kShipStruck;
    BeginOriginalShipPartnerAnimation004cf7e0(flagship);
    EXPECT_EQ(Callback(flagship), As(UpdateOriginalShipVisualState));
  }
  enemy->header.flags &= ~kShipStruck;
  BeginOriginalShipPartnerAnimation004cf7e0(flagship);
  EXPECT_TRUE(Queued("gfx/ad/cm/mswab.smk"));
  EXPECT_EQ(Callback(flagship), As(UpdateOriginalShipVisualState));
  AddOriginalShipQuantity4a0(flagship, 20);
  BeginOriginalShipPartnerAnimation004cf7e0(flagship);
  EXPECT_EQ(Callback(flagship), As(UpdateOriginalShipPartnerAnimation004c2c50));
  EXPECT_EQ(Callback(enemy), As(UpdateOriginalShipPartnerState004c2a80));
  EXPECT_EQ(GetOriginalObjectUiTemplateIndex(flagship->objectUi), 0u);
  EXPECT_TRUE(Queued("gfx/ad/cm/mboard2.smk"));
}

TEST_F(ShipPartners, ADefenderOfPoorMoraleStrikesAtTheFirstExchange) {
  og_alias_g_playerScoreTotal = 1000;
  for (int32_t modifier : {2, 3}) {
    OriginalShip* enemy = Crewed(Ship(1, 1, 2000000, 2000000));
    AddOriginalShipQuantity4a0(flagship, 20);
    Pair(flagship, enemy);
    enemy->combatModifier = modifier;
    flagship->header.updateCallback = As(UpdateOriginalShipPartnerAnimation004c2c50);
    enemy->header.updateCallback = As(UpdateOriginalShipPartnerState004c2a80);
    ShowSequence(flagship, 7);
    OnCadence(enemy);
    UpdateOriginalShipPartnerState004c2a80(&enemy->header);
    EXPECT_EQ((enemy->header.flags & kShipStruck) != 0, modifier < 3) << modifier;
  }
}

TEST_F(ShipPartners, AFailedBoardingHoldsThePairUntilItsTimerRunsOut) {
  OriginalShip* enemy = Crewed(Ship(1, 1, 2000000, 2000000));
  AddOriginalShipQuantity4a0(flagship, 20);
  Pair(flagship, enemy);
  AdvanceOriginalShipPartnerTransition004cf8e0(flagship);
  ASSERT_TRUE(Linked(flagship, enemy));
  EXPECT_EQ(Callback(enemy), As(UpdateOriginalShipPartnerRelease004c2e90));
  og_pack_g_currentEntityCadence = enemy->header.cadenceTag + 1;  // off the release roll's frames
  for (int frame = 0; frame < 150; ++frame) UpdateOriginalShipPartnerRelease004c2e90(&enemy->header);
  EXPECT_TRUE(Linked(flagship, enemy));
  UpdateOriginalShipPartnerRelease004c2e90(&enemy->header);
  EXPECT_EQ(enemy->panelPartner, nullptr);
  EXPECT_EQ(flagship->panelPartner, nullptr);
  EXPECT_EQ(enemy->statusMode, kStatusFree);
}

TEST_F(ShipPartners, AFouledShipBreaksFreeEarlyByItsOwnCrewTiersRollOnEvery128thFrame) {
  // The roll is percent / 101 of a draw's low seven bits: chance c frees on
  // a roll of c - 1 and holds on c; off the 128th frame nothing is rolled.
  struct Case {
    uint8_t tier;
    uint32_t roll;
    bool onCadence;
    bool free;
  } cases[] = {
      {0, 0, true, true},   {0, 1, true, false},   {1, 9, true, true},  {1, 10, true, false},
      {2, 19, true, true},  {2, 20, true, false},  {3, 29, true, true}, {3, 30, true, false},
      {3, 0, false, false},
  };
  for (const Case& c : cases) {
    OriginalShip* enemy = Crewed(Ship(1, 1, 2000000, 2000000));
    AddOriginalShipQuantity4a0(flagship, 20);
    Pair(flagship, enemy);
    AdvanceOriginalShipPartnerTransition004cf8e0(flagship);
    ASSERT_TRUE(Linked(flagship, enemy));
    enemy->crewTier = c.tier;
    flagship->crewTier = 3;  // the partner's tier plays no part
    og_pack_g_currentEntityCadence = enemy->header.cadenceTag + (c.onCadence ? 128 : 64);
    SeedForNextRoll(c.roll);
    UpdateOriginalShipPartnerRelease004c2e90(&enemy->header);
    EXPECT_EQ(enemy->panelPartner == nullptr, c.free) << int{c.tier} << " roll " << c.roll;
    EXPECT_EQ(flagship->panelPartner == nullptr, c.free) << int{c.tier} << " roll " << c.roll;
    UnlinkOriginalShipPartner(flagship);
  }
}

TEST_F(ShipPartners, APartnerThatIsGoneOrNamesNoShipDissolvesThePair) {
  OriginalShip* enemy = Crewed(Ship(1, 1, 2000000, 2000000));
  Pair(flagship, enemy);
  flagship->header.updateCallback = As(UpdateOriginalShipPartnerFollow);
  enemy->header.updateCallback = As(UpdateShipSinkingState);
  UpdateOriginalShipPartnerFollow(&flagship->header);
  EXPECT_EQ(flagship->panelPartner, nullptr);
  OriginalEntity stray{};
  flagship->panelPartner = &stray;
  flagship->header.updateCallback = As(UpdateOriginalShipPartnerFollow);
  UpdateOriginalShipPartnerFollow(&flagship->header);
  EXPECT_EQ(flagship->panelPartner, nullptr);
  EXPECT_EQ(Callback(flagship), As(UpdateOriginalShipVisualState));
}

}  // namespace
