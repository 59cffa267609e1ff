// Crew morale's days of food as the wiring gives them: the food aboard
// every ship of the flagship's fleet, as many as its member count, over the
// fleet's food ration.
#include <gtest/gtest.h>

#include <cstring>

#include "connected_rooms.h"
#include "extras/crew_morale.h"
#include "runtime/arena.h"
#include "ships/fleet_supplies.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"

TEST(CrewMoraleWiring, FoodDaysCountTheFlagshipsFleet) {
  // Three ships in a ring; the flagship leads two of them.
  OriginalShip* ships[3];
  for (OriginalShip*& ship : ships) {
    ship = static_cast<OriginalShip*>(OriginalMalloc(sizeof(OriginalShip)));
    ASSERT_NE(ship, nullptr);
    std::memset(ship, 0, sizeof *ship);
  }
  for (int i = 0; i < 3; ++i) ships[i]->fleetNext = ships[(i + 1) % 3];
  ships[0]->fleetLeader = reinterpret_cast<void*>(uintptr_t{2});
  ships[0]->cargoAmounts[kCargoFood] = 4.0f;
  ships[1]->cargoAmounts[kCargoFood] = 6.0f;
  ships[1]->cargoAmounts[kCargoFood + 1] = 50.0f;  // not food
  ships[2]->cargoAmounts[kCargoFood] = 90.0f;      // beyond the member count
  uint32_t savedPrimary = g_primaryShip;
  uint8_t savedRate = g_fleetFoodRationRate[0];
  SetOriginalPrimaryShip(ships[0]);
  g_fleetFoodRationRate[0] = 2;
  EXPECT_EQ(CrewMoraleFoodDays(100), 102u);  // 10 tons: 20480 / (100 x 2)
  g_fleetFoodRationRate[0] = 0;
  EXPECT_EQ(CrewMoraleFoodDays(100), 0u);
  g_primaryShip = 0;
  g_fleetFoodRationRate[0] = 2;
  EXPECT_EQ(CrewMoraleFoodDays(100), 0u) << "no flagship, no food";
  g_primaryShip = savedPrimary, g_fleetFoodRationRate[0] = savedRate;
  for (OriginalShip* ship : ships) OriginalFree(ship);
}
