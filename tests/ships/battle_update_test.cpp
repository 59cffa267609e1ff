// The battle frame: the player's edge stop, the stall that pauses the
// reloads, the sinking countdown's end, and the reduced rate's cleared clocks.
#include "ships/battle_update.h"

#include <gtest/gtest.h>

#include "battle_ship_fixture.h"
#include "ships/ship_actions.h"
#include "ships/ship_condition.h"
#include "ships/ship_update.h"

namespace {

class BattleFrame : public BattleShips {
 protected:
  static OriginalShip* FullRate(OriginalShip* ship) {
    ship->header.flags |= kShipFullRate;
    return ship;
  }
};

TEST_F(BattleFrame, ThePlayersShipStopsAtTheEdgeOnlyWhenHeadingOut) {
  struct Case {
    int32_t x, y;
    uint8_t wanted;
    bool stops;
  } cases[] = {
      {9000, 50000000, 192, true},       {9000, 50000000, 64, false},
      {245750464, 50000000, 64, true},   {245750464, 50000000, 192, false},
      {50000000, 18000, 0, true},        {50000000, 18000, 128, false},
      {50000000, 50000000, 192, false},  // far from every line
  };
  for (const Case& c : cases) {
    OriginalShip* ship = FullRate(Crewed(Ship(1, kAllegiancePlayer, c.x, c.y)));
    ship->wantedHeading = c.wanted;
    UpdateOriginalBattleShipVisualState(ship);
    EXPECT_EQ(Current(ship) != nullptr, c.stops) << c.x << " " << c.y << " " << int{c.wanted};
  }
  OriginalShip* enemy = FullRate(Crewed(Ship(1, 1, 9000, 50000000)));
  enemy->wantedHeading = 192;
  UpdateOriginalBattleShipVisualState(enemy);
  EXPECT_EQ(Current(enemy), nullptr);
}

TEST_F(BattleFrame, AStallOfFivePausesTheReloadsForThreeFrames) {
  OriginalShip* ship = FullRate(Crewed(Ship(1, 1, 5000000, 5000000)));
  ship->sideGroups[0].reloadTimer = 10;
  ship->frameAccumulator = 10;
  ship->headingAccumulator = 5;
  std::vector<int32_t> seen;
  for (int frame = 0; frame < 4; ++frame) {
    UpdateOriginalBattleShipVisualState(ship);
    seen.push_back(ship->sideGroups[0].reloadTimer);
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{10, 10, 10, 9}));
  EXPECT_EQ(ship->frameAccumulator, 9);
}

TEST_F(BattleFrame, ACountdownOfFiveSinksOnTheSixthFrame) {
  OriginalShip* ship = FullRate(Crewed(Ship(1, 1, 5000000, 5000000)));
  LowerOriginalShipConditionIndicator(ship, 5);
  for (int frame = 1; frame <= 6; ++frame) {
    EXPECT_NE(ship->header.updateCallback, reinterpret_cast<void*>(UpdateShipSinkingState)) << frame;
    UpdateOriginalBattleShipVisualState(ship);
  }
  EXPECT_EQ(ship->header.updateCallback, reinterpret_cast<void*>(UpdateShipSinkingState));
  EXPECT_EQ(ship->panelPartner, nullptr);
}

TEST_F(BattleFrame, TheReducedRateClearsTheBattleClocks) {
  OriginalShip* ship = Crewed(Ship(1, 1, 5000000, 5000000));
  ship->sideGroups[3].reloadTimer = 7;
  ship->frameAccumulator = 3, ship->headingAccumulator = 4, ship->partnerCooldown = 70;
  UpdateOriginalBattleShipVisualState(ship);
  EXPECT_EQ(ship->sideGroups[3].reloadTimer, 0);
  EXPECT_EQ(ship->frameAccumulator, 0);
  EXPECT_EQ(ship->headingAccumulator, 0);
  EXPECT_EQ(ship->partnerCooldown, 0);
}

}  // namespace
