// Surrender and sinking: the countdown by wrecked side groups, the one
// announcement, the strike rules by fame, crew and view, and the end of a
// sinking ship.
#include "ships/ship_condition.h"

#include <gtest/gtest.h>

#include "battle_ship_fixture.h"
#include "entity/entity.h"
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

}  // namespace
