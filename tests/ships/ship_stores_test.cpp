// Stores spread over masts and sides, their removal in passes, the crew
// tier, the load and the captain rating.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ships/ship.h"
#include "ships/ship_arms.h"
#include "ships/ship_type_tables.h"
#include "ships/ship_world.h"
#include "world/tuning_block.h"

namespace {

using Six = std::array<int, 6>;

class Stores : public TownShipWorld {
 protected:
  void SetUp() override {
    TownShipWorld::SetUp();
    InitializeOriginalGameplayTuningDefaults();
    InitializeOriginalShipTypeTables();
  }
  static OriginalShip* Ship(uint32_t type, uint8_t allegiance = 1) {
    OriginalShip* ship = CreateOriginalShip(type, allegiance);
    EXPECT_NE(ship, nullptr);
    return ship;
  }
  static Six Cannons(const OriginalShip* ship) {
    Six out{};
    for (int i = 0; i < 6; ++i) out[i] = ship->sideGroups[i].cannons;
    return out;
  }
  static Six Gunners(const OriginalShip* ship) {
    Six out{};
    for (int i = 0; i < 6; ++i) out[i] = ship->sideGroups[i].gunners;
    return out;
  }
  static std::array<int, 3> Sailors(const OriginalShip* ship) {
    return {ship->mastGroups[0].sailors, ship->mastGroups[1].sailors, ship->mastGroups[2].sailors};
  }
};

struct SpreadCase {
  const char* what;
  uint8_t type;
  Six conditions;  // -1 keeps the side as created
  bool gunners;
  uint32_t count;
  Six expected;
};

TEST_F(Stores, AdditionsShareOutOverTheUsableSides) {
  const std::vector<SpreadCase> cases = {
      {"six whole sides", 0, {-1, -1, -1, -1, -1, -1}, false, 7, {1, 1, 1, 1, 1, 2}},
      {"three usable sides", 0, {255, 10, 255, 10, 255, 10}, false, 7, {2, 0, 2, 0, 3, 0}},
      {"no usable side", 0, {10, 10, 10, 10, 10, 10}, false, 7, {0, 0, 0, 0, 0, 0}},
      {"sloop gunners skip the middle pair", 5, {-1, -1, -1, -1, -1, -1}, true, 8, {2, 2, 0, 0, 2, 2}},
      {"fewer than the sides", 0, {-1, -1, -1, -1, -1, -1}, false, 2, {1, 1, 0, 0, 0, 0}},
      {"the byte wraps", 0, {255, 10, 10, 10, 10, 10}, true, 300, {44, 0, 0, 0, 0, 0}},
  };
  for (const SpreadCase& c : cases) {
    SCOPED_TRACE(c.what);
    OriginalShip* ship = Ship(c.type);
    for (int i = 0; i < 6; ++i)
      if (c.conditions[i] >= 0) ship->sideGroups[i].condition = static_cast<uint8_t>(c.conditions[i]);
    uint32_t result = c.gunners ? AddOriginalShipQuantity49c(ship, c.count) : AddOriginalShipQuantity4dc(ship, c.count);
    EXPECT_EQ(result, c.count);
    EXPECT_EQ(c.gunners ? Gunners(ship) : Cannons(ship), c.expected);
    EXPECT_EQ(ship->loadTotal, c.count * (c.gunners ? kCrewUnitCost : kCannonUnitCost));
    EXPECT_EQ(ship->personCount, c.gunners ? c.count : 0u);
  }
}

TEST_F(Stores, EverySideVisitedRecomputesItsGunsAndFirepower) {
  OriginalShip* ship = Ship(0);
  AddOriginalShipQuantity4dc(ship, 6);   // one cannon a side
  AddOriginalShipQuantity49c(ship, 15);  // 2, 2, 2, 3, 3, 3
  EXPECT_EQ(Gunners(ship), (Six{2, 2, 2, 3, 3, 3}));
  EXPECT_EQ(ship->sideGroups[0].gunnersPerCannon, 2);
  EXPECT_EQ(ship->sideGroups[0].firepower, 10);  // min(1, 2) x 10
  EXPECT_EQ(ship->sideGroups[5].gunnersPerCannon, 3);
  ship->sideGroups[1].gunners = 0;  // an unmanned gun still has one gunner per cannon
  AddOriginalShipQuantity4dc(ship, 0);
  EXPECT_EQ(ship->sideGroups[1].gunnersPerCannon, 1);
  EXPECT_EQ(ship->sideGroups[1].firepower, 0);

  RemoveOriginalShipQuantity4dc(ship, 6);
  for (const OriginalShipSideGroup& side : ship->sideGroups) {
    EXPECT_EQ(side.gunnersPerCannon, 0);
    EXPECT_EQ(side.firepower, 0);
  }
}

TEST_F(Stores, RemovalTakesInPassesAndStopsWhenTheGroupsAreEmpty) {
  OriginalShip* ship = Ship(0);
  AddOriginalShipQuantity4dc(ship, 12);
  EXPECT_EQ(RemoveOriginalShipQuantity4dc(ship, 5), 7u);
  EXPECT_EQ(Cannons(ship), (Six{1, 1, 1, 1, 1, 2}));
  EXPECT_EQ(ship->loadTotal, 7 * kCannonUnitCost);
  EXPECT_EQ(RemoveOriginalShipQuantity4dc(ship, 0), 7u);  // nothing for 0
  EXPECT_EQ(RemoveOriginalShipQuantity4dc(ship, 3), 4u);  // 3/6 + 1 = 1 from the first three
  EXPECT_EQ(Cannons(ship), (Six{0, 0, 0, 1, 1, 2}));

  // A count above what the sides hold: the sides empty, the count still falls by n.
  OriginalShip* short_ = Ship(0);
  AddOriginalShipQuantity4dc(short_, 6);
  short_->cannonCount = 20;
  EXPECT_EQ(RemoveOriginalShipQuantity4dc(short_, 10), 10u);
  EXPECT_EQ(Cannons(short_), (Six{0, 0, 0, 0, 0, 0}));
}

TEST_F(Stores, GunnerLossCountsTheSidesFirst) {
  OriginalShip* ship = Ship(0);
  AddOriginalShipQuantity49c(ship, 6);
  ship->gunnerCount = 40;  // out of step with the sides
  EXPECT_EQ(ApplyOriginalShipField49cLoss(ship, 6), 0u);  // 6 is all there is
  EXPECT_EQ(Gunners(ship), (Six{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(ship->personCount, 0u);
  EXPECT_EQ(ship->loadTotal, 0u);
}

TEST_F(Stores, SailorsWorkTheStandingMastsAndSetTheCrewTier) {
  OriginalShip* brig = Ship(3);  // no mizzen
  AddOriginalShipQuantity498(brig, 11);
  EXPECT_EQ(Sailors(brig), (std::array<int, 3>{0, 5, 6}));
  EXPECT_EQ(ApplyOriginalShipField498Loss(brig, 3), 8u);  // 3/2 + 1 = 2 a mast
  EXPECT_EQ(Sailors(brig), (std::array<int, 3>{0, 3, 5}));

  const std::vector<std::pair<uint32_t, uint8_t>> tiers = {{14, 0}, {15, 1}, {28, 1}, {29, 2}, {43, 3}};
  for (auto [sailors, tier] : tiers) {
    OriginalShip* galleon = Ship(0);
    AddOriginalShipQuantity498(galleon, sailors);
    EXPECT_EQ(galleon->crewTier, tier) << sailors << " sailors";
  }

  OriginalShip* galleon = Ship(0);
  AddOriginalShipQuantity498(galleon, 43);
  EXPECT_EQ(ApplyOriginalShipField498Loss(galleon, 42), 1u);
  EXPECT_EQ(galleon->crewTier, 0);
  EXPECT_EQ(galleon->mastGroups[0].sailors + galleon->mastGroups[1].sailors + galleon->mastGroups[2].sailors, 1);
  AddOriginalShipQuantity498(galleon, 42);
  EXPECT_EQ(ApplyOriginalShipField498Loss(galleon, 100), 0u);
  EXPECT_EQ(Sailors(galleon), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(galleon->crewTier, 0);
  EXPECT_EQ(galleon->personCount, 0u);
}

TEST_F(Stores, RowingBoatsKeepShipWideCountsOnly) {
  OriginalShip* boat = Ship(kShipTypeRowingBoat);
  AddOriginalShipQuantity4dc(boat, 3);
  AddOriginalShipQuantity498(boat, 4);
  EXPECT_EQ(boat->cannonCount, 3u);
  EXPECT_EQ(Cannons(boat), (Six{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Sailors(boat), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(ApplyOriginalShipField498Loss(boat, 1), 3u);
}

TEST_F(Stores, UnitCostsAreReadWhenTheStoreChanges) {
  OriginalShip* ship = Ship(1);
  og_alias_g_crewUnitCostScalar = 300;
  og_alias_g_shipGunUnitCost = 1000;
  AddOriginalShipQuantity4a0(ship, 2);
  AddOriginalShipQuantity4dc(ship, 1);
  EXPECT_EQ(ship->loadTotal, 1600u);
  CalculateOriginalUnitValuationTotal(ship);
  EXPECT_EQ(ship->loadTotal, 1600u);
}

TEST_F(Stores, TheRecomputedLoadMatchesTheRunningLoad) {
  OriginalShip* ship = Ship(0);
  ship->cargoAmounts[0] = 1.5f;
  ship->cargoAmounts[kCommodityJewels] = 2.5f;
  CalculateOriginalUnitValuationTotal(ship);
  EXPECT_EQ(ship->loadTotal, 3072u);  // jewels weigh nothing

  OriginalShip* mixed = Ship(0);
  AddOriginalShipQuantity498(mixed, 30);
  AddOriginalShipQuantity49c(mixed, 20);
  AddOriginalShipQuantity4a0(mixed, 9);
  AddOriginalShipQuantity4dc(mixed, 16);
  AddOriginalShipCount488(mixed, 7);
  AddOriginalShipCount48c(mixed, 5);
  AddOriginalShipCount490(mixed, 3);
  AddOriginalCargoUnitsToTotals(mixed, 250);
  AdjustOriginalShipAttributeValue(mixed, 2, 3.25f);
  AdjustOriginalShipAttributeValue(mixed, kCommodityJewels, 4.0f);
  CreateOriginalShipLinkedRecord(mixed);
  CreateOriginalShipLinkedRecord(mixed);
  auto* unit = reinterpret_cast<OriginalUnit*>(Make(4));
  AttachOriginalUnitToShipRoster(mixed, unit);
  ApplyOriginalShipField498Loss(mixed, 4);
  ApplyOriginalShipField49cLoss(mixed, 25);
  ApplyOriginalShipField4a0Loss(mixed, 2);
  RemoveOriginalShipQuantity4dc(mixed, 5);
  ConsumeOriginalCargoUnitsTypeA(mixed, 2);
  ConsumeOriginalCargoUnitsTypeB(mixed, 9);
  ConsumeOriginalCargoUnitsTypeC(mixed, 1);
  EXPECT_EQ(ConsumeOriginalShipAmmunition(mixed, 50), 200u);
  EXPECT_FLOAT_EQ(ConsumeOriginalShipCargoSlotAmount(mixed, 2, 1.0f), 2.25f);
  EXPECT_FLOAT_EQ(ConsumeOriginalShipCargoSlotAmount(mixed, kCommodityJewels, 9.0f), 0.0f);
  ReleaseOriginalAllocation(UnlinkOriginalShipRecord(mixed, 1));
  uint32_t running = mixed->loadTotal;
  CalculateOriginalUnitValuationTotal(mixed);
  EXPECT_EQ(mixed->loadTotal, running);
  EXPECT_EQ(running, (26 + 0 + 7 + 1) * kCrewUnitCost + 11 * kCannonUnitCost + 5 * 100 + 0 * 50 + 2 * 50 + 200 +
                         4608 + kRowboatUnitCost);
}

TEST_F(Stores, CargoRemovalTakesWhatIsThere) {
  OriginalShip* ship = Ship(1);
  AdjustOriginalShipAttributeValue(ship, 4, 1.25f);
  EXPECT_FLOAT_EQ(ConsumeOriginalShipCargoSlotAmount(ship, 4, 5.0f), 0.0f);
  EXPECT_EQ(ship->loadTotal, 0u);  // 1.25 t came off, not 5
}

TEST_F(Stores, RespreadsPlaceCountsSetDirectlyOnTheGroupsUsableNow) {
  OriginalShip* ship = Ship(0);
  ship->sailorCount = 9;
  ship->gunnerCount = 12;
  ship->cannonCount = 6;
  CalculateOriginalUnitValuationTotal(ship);
  CalculateOriginalShipConditionTier(ship);
  ship->sideGroups[2].condition = 0;
  EXPECT_EQ(RefreshOriginalShipQuantity4dc(ship), 6u);
  EXPECT_EQ(RefreshOriginalShipQuantity49c(ship), 12u);
  EXPECT_EQ(RefreshOriginalShipQuantity498(ship), 9u);
  EXPECT_EQ(Cannons(ship), (Six{1, 1, 0, 1, 1, 2}));
  EXPECT_EQ(Gunners(ship), (Six{2, 2, 0, 2, 3, 3}));
  EXPECT_EQ(Sailors(ship), (std::array<int, 3>{3, 3, 3}));
  EXPECT_EQ(ship->personCount, 21u);  // not counted twice
  uint32_t running = ship->loadTotal;
  CalculateOriginalUnitValuationTotal(ship);
  EXPECT_EQ(ship->loadTotal, running);
}

TEST_F(Stores, AnAssembledShipCountsItsPersonsTierAndCargo) {
  OriginalShip* ship = Ship(0);
  ship->sailorCount = 20;
  ship->officerCount = 2;
  ship->passengerCount = 3;
  ship->targetTable = ship;
  ship->loadTotal = 100;
  ship->cargoAmounts[1] = 0.5f;
  ship->cargoAmounts[kCommodityJewels] = 8.0f;
  RefreshOriginalShipPresentationState(ship);
  EXPECT_EQ(ship->personCount, 22u);
  EXPECT_EQ(ship->crewTier, 1);
  EXPECT_EQ(ship->targetTable, nullptr);
  EXPECT_EQ(ship->loadTotal, 1124u);
}

struct RatingCase {
  int32_t wealth;
  int32_t months;
  uint32_t expected;
};

TEST_F(Stores, ThePlayersRatingTakesWealthAndTimeBrackets) {
  // Wealth bonus -5, 0, 1, 2, 3, 4; time bonus 0, -1, -2, -3, -4, -5 by six months.
  const std::vector<RatingCase> cases = {
      {0, 40, 12},        {-3, 0, 12},       {999, 0, 12 - 5},     {1000, 6, 12 + 0 - 1}, {4999, 11, 12 + 3 - 1},
      {5000, 30, 12 + 4 - 5}, {5001, 35, 12 + 4 - 5}, {5001, 36, 12 + 4 - 5}, {2500, 29, 12 + 1 - 4},
  };
  OriginalShip* flagship = Ship(0, kAllegiancePlayer);
  for (const RatingCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "wealth " << c.wealth << ", months " << c.months);
    og_alias_g_playerScoreTotal = 12999;
    og_alias_g_secondaryWealthTierCounter = c.wealth;
    og_alias_g_gameStartDate = 1660;
    og_alias_g_gameStartMonth = 7;
    int32_t total = 7 + c.months;  // a later month of a later year borrows a year
    g_currentDate.year = static_cast<int16_t>(1660 + total / 12);
    g_currentDate.month = static_cast<uint8_t>(total % 12);
    RefreshOriginalShipField47c(flagship);
    EXPECT_EQ(flagship->captainRating, c.expected);
  }
}

TEST_F(Stores, OtherShipsRateTheirCaptain) {
  OriginalShip* ship = Ship(2, 3);
  ship->captainRating = 77;
  RefreshOriginalShipField47c(ship);
  EXPECT_EQ(ship->captainRating, 77u);  // no captain: unchanged
  EXPECT_NE(ship->header.flags & kShipNoCaptain, 0u);

  auto* captain = reinterpret_cast<OriginalUnit*>(Make(4));
  captain->unitType = 16;
  captain->header.allegiance = 3;
  captain->profileBytes[4] = 6, captain->profileBytes[5] = 9;
  AttachOriginalUnitToShipRoster(ship, captain);
  SelectOriginalShipRosterFlag1ByAttributes(ship);
  RefreshOriginalShipField47c(ship);
  EXPECT_EQ(ship->captainRating, 15u);
  ship->shipTier = 2;
  RefreshOriginalShipField47c(ship);
  EXPECT_EQ(ship->captainRating, 20u);
}

}  // namespace
