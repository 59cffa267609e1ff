// What a battle's start does to the ships: flag 0x4 and the two motion
// counters cleared on every ship, nothing else touched.
#include <gtest/gtest.h>

#include "ship_world_fixture.h"
#include "ships/ship_battle_setup.h"

namespace {

TEST_F(ShipWorld, BattleStartClearsFlag4AndTheMotionCountersOfEveryShip) {
  std::vector<OriginalShip*> fleet = FleetOf(1, 3);
  OriginalShip* lone = Ship(2, 3);
  for (OriginalShip* ship : {fleet[0], fleet[1], fleet[2], lone}) {
    ship->header.flags |= 0x4 | 0x100;
    ship->frameAccumulator = 9;
    ship->headingAccumulator = 40;
  }
  PrepareOriginalShipsForBattle();
  for (OriginalShip* ship : {fleet[0], fleet[1], fleet[2], lone}) {
    EXPECT_EQ(ship->header.flags & 0x4, 0u);
    EXPECT_NE(ship->header.flags & 0x100, 0u);
    EXPECT_EQ(ship->frameAccumulator, 0);
    EXPECT_EQ(ship->headingAccumulator, 0);
  }
}

}  // namespace
