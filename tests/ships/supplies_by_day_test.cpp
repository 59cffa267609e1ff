// Whole days of the world clock with the real supply steps: what a fleet
// eats and what its loyalty comes to, docked, at anchor and under sail on
// the map, and in the sailing view. A new career's loyalty inputs: morale
// 100, no wealth, a provisioning score of 15, the voyage begun on 1 January.
#include <gtest/gtest.h>

#include "gfx/presentation_flags.h"
#include "ships/fleet_supplies.h"
#include "ships/ship.h"
#include "ships/ship_stores.h"
#include "world/image_vars.h"
#include "world/letters_of_marque.h"
#include "world_tick_fixture.h"

namespace {

// At anchor, as under sail, the map's clock runs with the fleet out of
// port; only docking marks it in port.
enum class Where { kDocked, kOnTheMap, kSailingView };

class SuppliesByDay : public WorldTick {
 protected:
  void SetUp() override {
    WorldTick::SetUp();
    WorldStepServices steps = WorldSteps();
    steps.foodSupply = UpdateOriginalFleetFoodSupplyTick;
    steps.freshWaterSupply = UpdateOriginalFleetFreshWaterSupplyTick;
    steps.provisionReserves = UpdateOriginalFleetProvisionReserves;
    steps.rumSupply = UpdateOriginalFleetRumSupply;
    steps.starvation = ApplyOriginalFleetStarvationConsequences;
    SetWorldStepServices(steps);
    for (uint8_t& ration : g_fleetFoodRationRate) ration = 1;
    og_alias_g_fleetSupplyCrisisFlags = 0;
    og_alias_g_gameStartDate = 1650, og_alias_g_gameStartMonth = 0;
    og_alias_g_secondaryWealthTierCounter = -1;
    og_alias_g_fleetMoraleLevel = 100;
    og_alias_g_playerGoldBalance = 15;
  }

  static OriginalShip* Flagship(uint32_t sailors, float food, Where where) {
    OriginalShip* ship = CreateOriginalShip(1, kAllegiancePlayer);
    AddOriginalShipQuantity498(ship, sailors);
    ship->cargoAmounts[kCargoFood] = food;
    if (where == Where::kDocked) ship->header.flags |= kShipInPort;
    bool sailing = where == Where::kSailingView;
    g_activeViewId = sailing ? kViewSailing : kViewCaribbeanMap;
    g_activeSimState = sailing ? kSimSailing : kSimWorld;
    return ship;
  }

  // A day is 24 steps of an hour on the map, 1,440 of a minute at sea.
  static void Days(uint32_t days) {
    Steps(days * (g_activeSimState == kSimSailing ? 1440 : 24));
  }
};

}  // namespace

// Rations of 1 a person and day, counted in 1/2048 of a ton: the full
// ration while the food lasts more than a fortnight, half of it for the
// second week, a quarter for the last. Fruit and livestock are wanting
// from the first day (the rows end before the 168th, when scurvy kills).
// While no ship is hungry, the livestock want costs a point on its 7th,
// 14th, 21st and 28th day; once hunger joins the other wants, their days
// together cost 2, 4 and 6 on their 7th, 14th and 21st. Loyalty is
// fame / 1000 (0 here) + 0 for wealth + 0 before the sixth month + 5 for
// morale + the provisioning score.
TEST_F(SuppliesByDay, FoodAndLoyaltyByDayDockedAtAnchorAndAtSea) {
  struct Row {
    const char* name;
    Where where;
    uint32_t sailors;
    float food;  // tons
    uint32_t days;
    float foodLeft;  // units
    int32_t provisioning, loyalty;
  };
  const Row rows[] = {
      {"docked: nothing eaten", Where::kDocked, 10, 1, 30, 2048, 15, 20},
      {"at anchor or under sail on the map", Where::kOnTheMap, 10, 1, 30, 2048 - 300, 11, 16},
      {"in the sailing view", Where::kSailingView, 10, 1, 30, 2048 - 300, 11, 16},
      {"a fortnight's food: half rations", Where::kOnTheMap, 10, 0.5f, 95, 1024 - 890 - 6 * 5, 11, 16},
      {"the last week: quarter rations", Where::kOnTheMap, 10, 0.5f, 110, 69 - 8 * 2.5f, 11, 16},
      {"hungry from day 127", Where::kOnTheMap, 10, 0.5f, 140, 0, 11 - 2 - 4, 10},
      {"no food for 22 days", Where::kOnTheMap, 10, 0, 22, 0, 15 - 2 - 4 - 6, 8},
      {"60 men, a year's food", Where::kOnTheMap, 60, 12, 100, 24576 - 6000, 11, 16},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TearDown();
    SetUp();
    OriginalShip* ship = Flagship(row.sailors, row.food, row.where);
    ASSERT_EQ(ship->personCount, static_cast<int32_t>(row.sailors));
    Days(row.days);
    UpdateOriginalLoyaltyScore();
    ASSERT_LT(og_alias_g_playerScoreTotal, 1000u);
    EXPECT_FLOAT_EQ(ship->cargoAmounts[kCargoFood] * 2048, row.foodLeft);
    EXPECT_EQ(og_alias_g_playerGoldBalance, row.provisioning);
    EXPECT_EQ(og_alias_g_loyaltyScore, row.loyalty);
  }
}
