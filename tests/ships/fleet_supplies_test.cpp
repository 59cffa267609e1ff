// The fleet's daily supplies on small fleets: the cyclic draw, the reduced
// rations, the days of want, the tolls and the order of the dead, the end
// of the career, the provisioning score, the morale change and the rations
// file.
#include "ships/fleet_supplies.h"

#include <gtest/gtest.h>

#include <string>

#include "fixtures/byte_writer.h"
#include "fixtures/scratch_tree.h"
#include "fixtures/wind_supply_writer.h"
#include "runtime/random.h"
#include "shell/view_stand_ins.h"
#include "ships/ship.h"
#include "ships/ship_world.h"
#include "world/image_vars.h"

namespace {

constexpr float kUnit = 1.0f / 2048.0f;

class Supplies : public TownShipWorld {
 protected:
  void SetUp() override {
    TownShipWorld::SetUp();
    RegisterStandInViews();
    og_alias_g_fleetSupplyCrisisFlags = 0;
    g_pendingViewCallback = nullptr;
    g_endgameOutcomeCode = 0;
    for (uint8_t& ration : g_fleetFoodRationRate) ration = 1;
    OriginalSrand(3);
  }
  // The flagship and its followers, each with that many persons aboard.
  static std::vector<OriginalShip*> Fleet(std::vector<uint32_t> persons) {
    std::vector<OriginalShip*> ships;
    for (uint32_t count : persons) {
      OriginalShip* ship = CreateOriginalShip(ships.empty() ? 0 : 1, kAllegiancePlayer);
      ship->personCount = count;
      if (!ships.empty()) AttachOriginalShipToFleet(ship, ships.front());
      ships.push_back(ship);
    }
    EXPECT_EQ(OriginalPrimaryShip(), ships.front());
    return ships;
  }
  static OriginalUnit* Aboard(OriginalShip* ship, uint8_t type, uint32_t flags = 0) {
    auto* unit = reinterpret_cast<OriginalUnit*>(Make(4));
    unit->unitType = type;
    unit->header.allegiance = kAllegiancePlayer;
    unit->header.flags |= flags;
    AttachOriginalUnitToShipRoster(ship, unit);
    return unit;
  }
  static uint32_t Crew(const OriginalShip* ship) { return ship->marineCount + ship->sailorCount + ship->gunnerCount; }
};

}  // namespace

TEST_F(Supplies, AShipNeedingMoreThanTheFleetsFoodGoesWithoutWhileTheOtherEats) {
  auto ships = Fleet({100, 10});
  ships[0]->cargoAmounts[kCargoFood] = 40 * kUnit;
  ships[1]->cargoAmounts[kCargoFood] = 20 * kUnit;
  EXPECT_EQ(UpdateOriginalFleetFoodSupplyTick(), 1);
  EXPECT_EQ(ships[0]->cargoAmounts[kCargoFood], 0.0f);
  // 60 units last the second ship 6 days: a quarter ration, 2.5 units, all
  // from the one ship that still holds food.
  EXPECT_NEAR(ships[1]->cargoAmounts[kCargoFood], 17.5f * kUnit, 1e-7);
  EXPECT_EQ(og_alias_g_fleetSupplyCrisisFlags, kCrisisQuarterRation);
}

TEST_F(Supplies, FoodForAFortnightGivesHalfRationsAndForAWeekAQuarter) {
  struct Case {
    float units, eaten;
    uint16_t flags;
  } cases[] = {
      {141, 10, 0},
      {140, 5, kCrisisHalfRation},
      {71, 5, kCrisisHalfRation},
      {70, 2.5f, kCrisisQuarterRation},
  };
  for (const Case& c : cases) {
    Reset();
    og_alias_g_fleetSupplyCrisisFlags = 0;
    auto ships = Fleet({10});
    ships[0]->cargoAmounts[kCargoFood] = c.units * kUnit;
    UpdateOriginalFleetFoodSupplyTick();
    EXPECT_NEAR(ships[0]->cargoAmounts[kCargoFood], (c.units - c.eaten) * kUnit, 1e-6) << c.units;
    EXPECT_EQ(og_alias_g_fleetSupplyCrisisFlags, c.flags) << c.units;
  }
}

TEST_F(Supplies, WithoutFoodAndLivestockFruitIsTenPerPerson) {
  auto ships = Fleet({3});
  ships[0]->cargoAmounts[kCargoFruit] = 40 * kUnit;
  UpdateOriginalFleetFreshWaterSupplyTick();
  // Need 30 of 40: within a fortnight of the ration of 3, so half of 30.
  EXPECT_NEAR(ships[0]->cargoAmounts[kCargoFruit], 25 * kUnit, 1e-6);

  ships[0]->cargoAmounts[kCargoFruit] = 40 * kUnit;
  ships[0]->cargoAmounts[kCargoFood] = 1;
  UpdateOriginalFleetFreshWaterSupplyTick();
  EXPECT_NEAR(ships[0]->cargoAmounts[kCargoFruit], 38.5f * kUnit, 1e-6);

  ships[0]->cargoAmounts[kCargoFood] = 0;
  ships[0]->cargoAmounts[kCargoFruit] = 20 * kUnit;
  UpdateOriginalFleetFreshWaterSupplyTick();
  EXPECT_EQ(ships[0]->waterCounter, 1);
  EXPECT_EQ(ships[0]->cargoAmounts[kCargoFruit], 0.0f);
  EXPECT_EQ(og_alias_g_fleetSupplyCrisisFlags, kCrisisNoFreshFood);
}

TEST_F(Supplies, HungerCountsOnlyWithFruitAndLivestockWantOnRecord) {
  struct Case {
    int16_t fruit, livestock, starving;
  } cases[] = {{0, 0, 0}, {1, 0, 0}, {0, 3, 0}, {2, 3, 1}};
  for (const Case& c : cases) {
    Reset();
    auto ships = Fleet({10});
    ships[0]->waterCounter = c.fruit;
    ships[0]->provisionCounter = c.livestock;
    UpdateOriginalFleetFoodSupplyTick();
    EXPECT_EQ(ships[0]->foodCounter, c.starving) << c.fruit << " " << c.livestock;
  }
}

TEST_F(Supplies, TheDailyTollsFollowTheSinglePrecisionHundredth) {
  struct Case {
    uint32_t hunger, scurvy;
    int32_t persons;
  } cases[] = {{0, 0, 1}, {1, 1, 20}, {3, 5, 100}, {9, 2, 250}, {10, 2, 251}, {39, 9, 1000}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.hunger, OriginalHungerToll(c.persons)) << c.persons;
    EXPECT_EQ(c.scurvy, OriginalScurvyToll(c.persons)) << c.persons;
  }
}

TEST_F(Supplies, DeathsTakeMarinePassengersThenCrewThenOfficersThenOthers) {
  // Twenty aboard on record make a hunger toll of one death a day.
  auto day = [](OriginalShip* ship) {
    ship->personCount = 20;
    ship->foodCounter = 28;
    ApplyOriginalFleetStarvationConsequences();
  };
  auto ships = Fleet({0});
  OriginalShip* ship = ships[0];
  AddOriginalShipQuantity498(ship, 5);
  AddOriginalShipQuantity49c(ship, 5);
  AddOriginalShipQuantity4a0(ship, 5);
  Aboard(ship, 12);
  Aboard(ship, 16);
  Aboard(ship, 11, kUnitPassenger);
  ASSERT_EQ(ship->passengerCount, 1u);
  day(ship);
  EXPECT_EQ(ship->passengerCount, 0u);
  EXPECT_EQ(Crew(ship), 15u);

  day(ship);
  EXPECT_EQ(Crew(ship), 14u);
  EXPECT_EQ(ship->officerCount, 1u);

  ApplyOriginalShipField498Loss(ship, 5);
  ApplyOriginalShipField49cLoss(ship, 5);
  ApplyOriginalShipField4a0Loss(ship, 5);
  day(ship);
  EXPECT_EQ(ship->officerCount, 0u);
  EXPECT_EQ(ship->prisonerCount, 1u);
  day(ship);
  EXPECT_EQ(ship->prisonerCount, 0u);
  EXPECT_EQ(og_alias_g_fleetSupplyCrisisFlags & kCrisisHungerDeaths, kCrisisHungerDeaths);
}

TEST_F(Supplies, NobodyAliveEndsTheCareerAndNothingElse) {
  auto ships = Fleet({0, 0});
  for (OriginalShip* ship : ships) {
    ship->foodCounter = 30;
    ship->waterCounter = 200;
    ship->provisionCounter = 7;
    ship->starvationCounter = 6;
  }
  og_alias_g_playerGoldBalance = 4;
  ApplyOriginalFleetStarvationConsequences();
  EXPECT_EQ(g_endgameOutcomeCode, kEndgameNoCrew);
  EXPECT_TRUE(OriginalViewIsPending(kViewEndgame));
  EXPECT_EQ(ships[0]->starvationCounter, 6);
  EXPECT_EQ(og_alias_g_playerGoldBalance, 4);
  EXPECT_EQ(og_alias_g_fleetSupplyCrisisFlags, 0);
}

TEST_F(Supplies, LivestockRaisesTheScoreOnlyWithinItsBands) {
  struct Case {
    float units;
    int32_t before, after;
  } cases[] = {
      {70, 0, 1}, {100, 1, 1}, {140, 1, 3}, {210, 2, 5}, {300, 3, 7}, {300, 4, 9}, {351, 0, 0}, {69, 0, 0},
  };
  for (const Case& c : cases) {
    Reset();
    auto ships = Fleet({10});
    ships[0]->cargoAmounts[kCargoLivestock] = c.units * kUnit;
    og_alias_g_playerGoldBalance = c.before;
    UpdateOriginalFleetProvisionReserves();
    EXPECT_EQ(og_alias_g_playerGoldBalance, c.after) << c.units << " from " << c.before;
  }
}

TEST_F(Supplies, TheFirstDayWithoutRumPlaysItsMovieOnce) {
  auto ships = Fleet({5});
  ships[0]->cargoAmounts[kCargoRum] = 2 * kUnit;
  UpdateOriginalFleetRumSupply();
  EXPECT_EQ(ships[0]->rumCounter, 1);
  EXPECT_EQ(ships[0]->cargoAmounts[kCargoRum], 0.0f);
  EXPECT_EQ(og_alias_g_fleetSupplyCrisisFlags, kCrisisNoRum);
}

TEST_F(Supplies, MoraleMovesByTheCrewShareAndIsClamped) {
  struct Case {
    uint8_t after;
    uint8_t before;
    uint32_t men;
    int32_t lower;
  } cases[] = {
      {60, 50, 10, 0}, {100, 95, 10, 0}, {40, 50, 10, 1},
      {0, 5, 10, 1},   {94, 50, 300, 0},  // Kept: 300 % of the crew is taken as its low byte, 44
  };
  auto ships = Fleet({100});
  AddOriginalShipQuantity498(ships[0], 100);
  for (const Case& c : cases) {
    og_alias_g_fleetMoraleLevel = c.before;
    UpdateOriginalFleetMoraleFromSupplies(c.men, c.lower);
    EXPECT_EQ(og_alias_g_fleetMoraleLevel, c.after) << int{c.before} << " by " << c.men;
  }
  ApplyOriginalShipField498Loss(ships[0], 100);
  og_alias_g_fleetMoraleLevel = 50;
  UpdateOriginalFleetMoraleFromSupplies(10, 0);
  EXPECT_EQ(og_alias_g_fleetMoraleLevel, 50) << "no crew, no change";
}

TEST_F(Supplies, TheRationsFileIsReadToItsEnd) {
  ScratchTree tree;
  auto put = [](const std::string& text) {
    ByteWriter writer;
    writer.Bytes(text.data(), text.size());
    ASSERT_TRUE(writer.WriteFile("PlayConsum.txt"));
  };
  struct Case {
    std::string text;
    std::vector<uint8_t> rations;
  } cases[] = {
      {WriteProvisionRates({2, 3, 4, 5}), {2, 3, 4, 5}},
      {WriteProvisionRates({7, 8}), {7, 8, 1, 1}},
      {WriteProvisionRates({260}), {4, 1, 1, 1}},
      {"no newline at all 9 9 9 9", {1, 1, 1, 1}},
      {"head\n" + std::string(200, 'F') + " 6\nFruit 2\n", {6, 2, 1, 1}},
  };
  for (const Case& c : cases) {
    for (uint8_t& ration : g_fleetFoodRationRate) ration = 1;
    put(c.text);
    LoadOriginalProvisionRateTable("PlayConsum.txt");
    EXPECT_EQ(std::vector<uint8_t>(g_fleetFoodRationRate, g_fleetFoodRationRate + 4), c.rations) << c.text;
  }
  LoadOriginalProvisionRateTable("missing.txt");
  LoadOriginalProvisionRateTable(nullptr);
  EXPECT_EQ(g_fleetFoodRationRate[0], 6);
}
