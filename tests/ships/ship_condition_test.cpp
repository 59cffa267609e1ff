// Surrender and sinking: the countdown by wrecked side groups, the one
// announcement, the strike rules by fame, crew and view, and a sinking
// ship's debris, survivors and end.
#include "ships/ship_condition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "battle_ship_fixture.h"
#include "entity/entity.h"
#include "gfx/animation_bundle.h"
#include "platform/test_log.h"
#include "ships/class14.h"
#include "ships/motion_tuning.h"
#include "ships/ship_motion.h"
#include "ships/ship_stores.h"
#include "ships/ship_update.h"

namespace {

class ShipCondition : public BattleShips {
 protected:
  // A type-1 enemy with sailors and every side whole.
  static OriginalShip* Enemy(uint8_t tier) {
    OriginalShip* ship = Crewed(Ship(1, 1, 1000000, 1000000));
    for (OriginalShipSideGroup& side : ship->sideGroups) side.condition = 200;
    ship->crewTier = tier;
    return ship;
  }
  static void Wreck(OriginalShip* ship, int groups) {
    for (int i = 0; i < groups; ++i) ship->sideGroups[i].condition = 10;
  }
  // The ship goes down from now on, standing still, its current picture
  // the given number of pixels high.
  void StartSinking(OriginalShip* ship, uint32_t height) {
    picture_.height = height;
    cel_.flags = kAnimationKindCel;
    cel_.child = &picture_;
    step_.flags = kAnimationKindStep;
    step_.child = &cel_;
    step_.childCount = 1;
    ship->header.speed = 0;
    ship->header.animation.stepNode = &step_;
    RefreshOriginalShipMotionGeometry(ship);
    ship->header.updateCallback = reinterpret_cast<void*>(UpdateShipSinkingState);
  }
  static uint32_t CountOfClass(uint32_t entityClass) { return g_entityClassSlots[entityClass].count; }
  static std::vector<const OriginalEntity*> OfClass(uint32_t entityClass) {
    std::vector<const OriginalEntity*> out;
    const OriginalEntityClassSlot& slot = g_entityClassSlots[entityClass];
    auto* e = static_cast<const OriginalEntity*>(slot.head);
    for (uint32_t i = 0; i < slot.count && e != nullptr; ++i, e = static_cast<const OriginalEntity*>(e->classNext))
      out.push_back(e);
    return out;
  }

 private:
  OriginalSpriteFrame picture_{};
  OriginalAnimationNode cel_{}, step_{};
};

TEST_F(ShipCondition, TheCountdownFollowsTheWreckedGroupsAndNeverRises) {
  struct Case {
    uint8_t tier;
    int wrecked;
    int32_t before;
    int32_t expected;
  } cases[] = {
      {0, 0, -1, -1},     // worn but not wrecked: no countdown
      {1, 1, -1, 2000},   {1, 2, -1, 1000},  {3, 6, -1, 25},
      {1, 2, 500, 500},   // a lower countdown stays
      {1, 1, 1000, 1000},  // a repaired group does not raise it
  };
  for (const Case& c : cases) {
    OriginalShip* ship = Enemy(c.tier);
    for (OriginalShipSideGroup& side : ship->sideGroups) side.condition = 11;
    Wreck(ship, c.wrecked);
    ship->battleSlot = c.before;
    UpdateOriginalShipCondition(ship);
    EXPECT_EQ(ship->battleSlot, c.expected) << int{c.tier} << " " << c.wrecked;
    EXPECT_EQ((ship->header.flags & kShipSinkingAnnounced) != 0, c.expected != c.before);
  }
}

TEST_F(ShipCondition, AWreckedGroupLosesItsGunsAndGunnersOnce) {
  OriginalShip* ship = Enemy(1);
  ship->sideGroups[0].cannons = 4, ship->sideGroups[0].gunners = 6;
  ship->cannonCount = 4, ship->gunnerCount = 6, ship->personCount = 16;
  ship->loadTotal = 100000;
  Wreck(ship, 1);
  UpdateOriginalShipCondition(ship);
  EXPECT_EQ(ship->cannonCount, 0u);
  EXPECT_EQ(ship->gunnerCount, 0u);
  EXPECT_EQ(ship->personCount, 10u);
  EXPECT_EQ(ship->loadTotal, 100000u - 6 * 200 - 4 * 2048);
  EXPECT_EQ(ship->statusMode, kStatusSinking);
  EXPECT_TRUE(Queued("gfx/ad/sm/smdown.smk"));
  // The second update neither announces nor queues again.
  ResetOriginalMovieRequests(1);
  ship->statusMode = 0;
  Wreck(ship, 2);
  UpdateOriginalShipCondition(ship);
  EXPECT_EQ(ship->statusMode, 0);
  EXPECT_EQ(ship->battleSlot, 1000);
  EXPECT_TRUE(Movies().empty());
}

TEST_F(ShipCondition, TheSinkingMessageEndsTheNameAtItsField) {
  TestLog log;
  OriginalShip* ship = Enemy(1);
  memset(ship->shipName, 'N', sizeof ship->shipName);
  ship->foodCounter = 0x4141;  // the bytes after the name are no zero
  LowerOriginalShipConditionIndicator(ship, 100);
  const std::string name(sizeof ship->shipName, 'N');
  bool found = false;
  for (const std::string& line : log.Lines()) found |= line.find("battle: " + name + " is sinking.") != std::string::npos;
  EXPECT_TRUE(found);
}

TEST_F(ShipCondition, AZeroSideCountFromTheDataFileKeepsTheBuiltInDivisor) {
  og_alias_g_shipClassPartCount[1] = 0;
  OriginalShip* ship = Enemy(1);
  UpdateOriginalShipCondition(ship);
  EXPECT_EQ(ship->sideCondition, 200);
}

TEST_F(ShipCondition, StrikingByFameCrewAndView) {
  struct Case {
    uint8_t allegiance;
    bool manned;
    uint32_t fame;
    uint32_t state;
    bool struck;
  } cases[] = {
      {1, true, 200, kSimBattle, false},  // a manned enemy and a captain of little fame
      {1, true, 201, kSimBattle, true},  {1, false, 0, kSimBattle, true},
      {kAllegiancePlayer, true, 0, kSimBattle, true},
      {1, false, 0, kSimSailing, true},  {1, false, 0, kSimWorld, false},  // the map only leaves the group
  };
  for (const Case& c : cases) {
    In(c.state);
    og_alias_g_playerScoreTotal = c.fame;
    OriginalShip* ship = Ship(1, c.allegiance, 2000000, 2000000);
    if (c.manned) Crewed(ship);
    ApplyOriginalShipFlag40Transition(ship);
    EXPECT_EQ((ship->header.flags & kShipStruck) != 0, c.struck) << int{c.allegiance} << " " << c.fame;
    if (c.struck) {
      EXPECT_EQ(ship->encounterOffer, 7);
    }
    if (c.struck && c.state == kSimBattle) {
      EXPECT_EQ(ship->header.allegiance, kAllegianceReleased);
      EXPECT_EQ(ship->flag40Count, 1);
    }
  }
}

TEST_F(ShipCondition, ACrewlessShipStrikesAtItsNextUpdateAndASinkingOneNever) {
  OriginalShip* enemy = Ship(1, 1, 3000000, 3000000);
  UpdateOriginalShipCondition(enemy);
  EXPECT_NE(enemy->header.flags & kShipStruck, 0u);
  EXPECT_TRUE(Queued("gfx/ad/cm/msurr1.smk"));
  OriginalShip* own = Ship(2, kAllegiancePlayer, 3000000, 3000000);
  UpdateOriginalShipCondition(own);
  EXPECT_NE(own->header.flags & kShipStruck, 0u);
  OriginalShip* sinking = Ship(1, 1, 3000000, 3000000);
  sinking->header.updateCallback = reinterpret_cast<void*>(UpdateShipSinkingState);
  ApplyOriginalShipFlag40Transition(sinking);
  EXPECT_EQ(sinking->header.flags & kShipStruck, 0u);
}

TEST_F(ShipCondition, AShipSinkingOutsideTheBattleIsReleasedAndCounted) {
  for (uint32_t state : {kSimSailing, kSimWorld}) {
    In(state);
    OriginalShip* leader = Crewed(Ship(1, 1, 4000000, 4000000));
    OriginalShip* ship = Crewed(Ship(1, 1, 4000000, 4000000));
    AttachOriginalShipToFleet(ship, leader);
    ship->header.updateCallback = reinterpret_cast<void*>(UpdateShipSinkingState);
    EXPECT_EQ(UpdateShipSinkingState(&ship->header), 0);
    EXPECT_NE(ship->header.flags & kEntityReleased, 0u);
    EXPECT_EQ(leader->sunkCount, 1);
  }
}

TEST_F(ShipCondition, TheFlagshipGoingUnderIsLost) {
  flagship->header.updateCallback = reinterpret_cast<void*>(UpdateShipSinkingState);
  EXPECT_EQ(UpdateShipSinkingState(&flagship->header), 0);
  EXPECT_NE(g_presentationFlags & kShipFlagshipLost, 0u);
  EXPECT_TRUE(Queued("gfx/ad/sm/lost.smk"));
  EXPECT_EQ(flagship->sunkCount, 1);
}

TEST_F(ShipCondition, WhileItsPictureStandsAboveTheWaterASinkingShipShedsDebrisAndSurvivors) {
  // A picture 40 px high: four debris a frame while it stands more than 30
  // above the sink (frames 1 to 9), two boat parties on every fourth frame
  // among them (the ship's cadence tag is 1: frames 1, 5 and 9), under on
  // the frame the sink passes 40.
  OriginalShip* leader = Crewed(Ship(1, 1, 6000000, 6000000));
  OriginalShip* ship = Crewed(Ship(1, 1, 6000000, 6000000));
  AttachOriginalShipToFleet(ship, leader);
  AddOriginalShipQuantity4a0(ship, 5);
  AddOriginalShipQuantity49c(ship, 4);
  ship->shipGold = 25;
  ship->cargoAmounts[kCommodityJewels] = 1.5f;
  StartSinking(ship, 40);
  const OriginalFootprintPoint bow = ship->motionGeometry[0];
  const auto span = static_cast<int32_t>(2 * OriginalTuningWord(og_alias_g_shipClassHullRadii, 1));
  uint32_t debris = CountOfClass(2);
  int frame = 1;
  for (; frame <= 41; ++frame) {
    og_pack_g_currentEntityCadence = static_cast<uint32_t>(frame);
    if (UpdateShipSinkingState(&ship->header) == 0) break;
    EXPECT_EQ(CountOfClass(2) - debris, frame <= 9 ? 4u : 0u) << frame;
    debris = CountOfClass(2);
  }
  EXPECT_EQ(frame, 41);
  EXPECT_NE(ship->header.flags & kEntityReleased, 0u);
  EXPECT_EQ(leader->sunkCount, 1);
  EXPECT_TRUE(Queued("gfx/ad/cm/msunk1.smk"));
  // Heading 0: the debris lies behind the bow along the hull, a little
  // under water.
  for (const OriginalEntity* e : OfClass(2)) {
    EXPECT_NEAR(static_cast<int32_t>(e->x), bow.x, 1);
    EXPECT_GE(static_cast<int32_t>(e->y) - bow.y, -1);
    EXPECT_LE(static_cast<int32_t>(e->y) - bow.y, span);
    EXPECT_LT(static_cast<int32_t>(e->z), 0);
    EXPECT_GE(static_cast<int32_t>(e->z), -9);
    EXPECT_EQ(e->viewMask, kViewBattle);
  }
  int parties = 0, plunder = 0, sailors = 0, marines = 0, gunners = 0, gold = 0;
  float jewels = 0;
  for (const OriginalEntity* e : OfClass(14)) {
    const auto* c = reinterpret_cast<const OriginalClass14Entity*>(e);
    ((e->flags & kClass14Plunder) != 0 ? plunder : parties) += 1;
    sailors += c->sailors, marines += c->marines, gunners += c->gunners, gold += c->pesos, jewels += c->value;
  }
  EXPECT_EQ(parties, 3);
  EXPECT_EQ(plunder, 3);
  EXPECT_EQ(sailors, 9);  // three a party of the ten aboard
  EXPECT_EQ(marines, 5);
  EXPECT_EQ(gunners, 4);
  EXPECT_EQ(gold, 25);  // 10, 10 and the last 5
  EXPECT_FLOAT_EQ(jewels, 1.5f);
}

TEST_F(ShipCondition, ZeroHullLengthsFromTheDataFileStillSpreadTheDebrisOverTheBuiltInOnes) {
  og_alias_g_shipClassHullRadii[1] = 0;
  og_alias_g_shipFallbackContactRadius[0] = og_alias_g_shipFallbackContactRadius[1] = 0;
  struct Case {
    uint8_t type;
    int32_t span;
  } cases[] = {{1, 2 * 800}, {kShipTypeRowingBoat, 2 * 260}};
  for (const Case& c : cases) {
    OriginalShip* ship = Crewed(Ship(c.type, 1, 6000000, 6000000));
    StartSinking(ship, 40);
    const int32_t bowY = ship->motionGeometry[0].y;
    std::vector<const OriginalEntity*> before = OfClass(2);
    EXPECT_EQ(UpdateShipSinkingState(&ship->header), 1);
    std::vector<const OriginalEntity*> debris = OfClass(2);
    ASSERT_EQ(debris.size() - before.size(), 4u) << int{c.type};
    int32_t farthest = 0;
    for (const OriginalEntity* e : debris)
      if (std::find(before.begin(), before.end(), e) == before.end())
        farthest = std::max(farthest, static_cast<int32_t>(e->y) - bowY);
    EXPECT_LE(farthest, c.span) << int{c.type};
    EXPECT_GT(farthest, 0) << int{c.type};
  }
}

}  // namespace
