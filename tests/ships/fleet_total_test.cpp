// The fleet's crew totals: every ship of the flagship's fleet counts, none
// of another fleet, and no flagship counts nothing.
#include <gtest/gtest.h>

#include "ships/fleet.h"
#include "ships/ship.h"
#include "ships/ship_world.h"

namespace {

using FleetTotals = TownShipWorld;

TEST_F(FleetTotals, SumTheCrewsOfTheFleetRing) {
  OriginalShip* flagship = CreateOriginalShip(0, kAllegiancePlayer);
  OriginalShip* follower = CreateOriginalShip(3, kAllegiancePlayer);
  OriginalShip* stranger = CreateOriginalShip(3, 1);
  AttachOriginalShipToFleet(follower, flagship);
  flagship->sailorCount = 30, flagship->gunnerCount = 12, flagship->marineCount = 5;
  follower->sailorCount = 7, follower->gunnerCount = 1, follower->marineCount = 0;
  stranger->sailorCount = 100, stranger->gunnerCount = 100, stranger->marineCount = 100;
  EXPECT_EQ(QueryOriginalFleetQuantity498Total(flagship), 37u);
  EXPECT_EQ(QueryOriginalFleetQuantity49cTotal(flagship), 13u);
  EXPECT_EQ(QueryOriginalFleetQuantity4a0Total(flagship), 5u);
  EXPECT_EQ(QueryOriginalFleetQuantity498Total(nullptr), 0u);
}

}  // namespace
