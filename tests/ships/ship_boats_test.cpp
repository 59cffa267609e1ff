// Carried boats: their names and numbers, short chains, lowering and
// taking back a rowing boat, and the saved form.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ships/ship.h"
#include "ships/ship_actions.h"
#include "ships/ship_arms.h"
#include "ships/ship_world.h"
#include "world/tuning_block.h"

namespace {

class Boats : public TownShipWorld {
 protected:
  void SetUp() override {
    TownShipWorld::SetUp();
    InitializeOriginalGameplayTuningDefaults();
  }
  static OriginalShip* Ship(uint32_t type = 0, uint8_t allegiance = 1) {
    OriginalShip* ship = CreateOriginalShip(type, allegiance);
    EXPECT_NE(ship, nullptr);
    return ship;
  }
  static std::vector<OriginalShipLinkedRecord*> Chain(const OriginalShip* ship) {
    std::vector<OriginalShipLinkedRecord*> out;
    for (auto* at = static_cast<OriginalShipLinkedRecord*>(ship->boatChain); at != nullptr; at = at->next)
      out.push_back(at);
    return out;
  }
  static void FreeChain(OriginalShip* ship) {
    while (ship->boatChain != nullptr) ReleaseOriginalAllocation(UnlinkOriginalShipRecord(ship, 0));
  }
};

TEST_F(Boats, BoatsAreNamedByTheirNumberPlusOne) {
  OriginalShip* ship = Ship();
  const std::vector<std::string> names = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "VIIII", "X", "XI"};
  for (uint32_t number = 0; number < names.size(); ++number) {
    OriginalShipLinkedRecord* boat = CreateOriginalShipLinkedRecord(ship);
    ASSERT_NE(boat, nullptr);
    EXPECT_EQ(boat->number, number);
    EXPECT_EQ(std::string(boat->name), names[number]);
    EXPECT_EQ(Chain(ship).front(), boat);  // new boats go first
  }
  EXPECT_EQ(ship->boatCount, 11u);
  EXPECT_EQ(ship->nextBoatNumber, 11u);
  EXPECT_EQ(ship->loadTotal, 11 * kRowboatUnitCost);
  FreeChain(ship);
  EXPECT_EQ(ship->loadTotal, 0u);
}

TEST_F(Boats, UnlinkingStopsAtTheCountAndAtAShortChain) {
  OriginalShip* ship = Ship();
  for (int i = 0; i < 3; ++i) CreateOriginalShipLinkedRecord(ship);
  std::vector<OriginalShipLinkedRecord*> chain = Chain(ship);  // numbers 2, 1, 0
  OriginalShipLinkedRecord* taken = UnlinkOriginalShipRecord(ship, 5);
  EXPECT_EQ(taken, chain[2]);
  ReleaseOriginalAllocation(taken);

  ship->boatCount = 6;  // a saved count the chain does not hold
  taken = UnlinkOriginalShipRecord(ship, 4);
  EXPECT_EQ(taken, chain[1]);
  EXPECT_EQ(Chain(ship), (std::vector<OriginalShipLinkedRecord*>{chain[0]}));
  ReleaseOriginalAllocation(taken);
  FreeChain(ship);
  EXPECT_EQ(UnlinkOriginalShipRecord(ship, 0), nullptr);
}

TEST_F(Boats, ALoweredRowingBoatHoldsInTheShipsFleet) {
  OriginalShip* ship = Ship(1, 3);
  ship->header.heading = 77;
  OriginalShip* boat = CreateOriginalRowingBoat(ship);
  ASSERT_NE(boat, nullptr);
  EXPECT_EQ(boat->shipType, kShipTypeRowingBoat);
  EXPECT_EQ(boat->header.allegiance, 3);
  EXPECT_EQ(boat->fleetLeader, ship);
  EXPECT_EQ(OriginalFleetMemberCount(ship), 2u);
  EXPECT_EQ(boat->boatChain, ship);
  EXPECT_EQ(boat->header.viewMask, 4u);
  EXPECT_NE(boat->header.flags & kEntityFullRate, 0u);
  EXPECT_EQ(boat->header.heading, 77);
  EXPECT_EQ(boat->speedBand, 100);
  auto* hold = static_cast<OriginalEntityActionNode*>(boat->header.actionRoot.current);
  ASSERT_NE(hold, nullptr);
  EXPECT_EQ(hold->callback, reinterpret_cast<void*>(&RunOriginalShipAction004c5840));
  EXPECT_EQ(hold->value, 22u);
}

TEST_F(Boats, TakingABoatBackFoldsItsPeopleAndStoresIntoTheShip) {
  OriginalShip* ship = Ship(0, 1);
  ship->nextBoatNumber = 3;
  OriginalShip* own = CreateOriginalRowingBoat(ship);
  own->sideGroups[0].condition = 140;
  AddOriginalShipQuantity498(own, 4);
  AddOriginalShipQuantity4a0(own, 3);
  AddOriginalShipQuantity49c(own, 2);
  AddOriginalShipQuantity4dc(own, 1);
  AddOriginalShipCount488(own, 3);
  AddOriginalShipCount490(own, 1);
  AddOriginalCargoUnitsToTotals(own, 40);
  own->boatValue = 9;
  auto* officer = reinterpret_cast<OriginalUnit*>(Make(4));
  officer->unitType = 16, officer->header.allegiance = 1;
  AttachOriginalUnitToShipRoster(own, officer);

  OriginalShipLinkedRecord* record = TransferOriginalShipStateAndRelease(ship, own);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->number, 3);  // its own boat keeps the number it is given
  EXPECT_STREQ(record->name, "IV");
  EXPECT_EQ(record->condition, 140);
  EXPECT_NE(own->header.flags & kEntityReleased, 0u);
  EXPECT_EQ(officer->rosterShip, EntityLink(ship));
  EXPECT_EQ(ship->officerCount, 1u);
  EXPECT_EQ(ship->sailorCount, 4u);
  EXPECT_EQ(ship->marineCount, 3u);
  EXPECT_EQ(ship->gunnerCount, 2u);
  EXPECT_EQ(ship->cannonCount, 1u);
  EXPECT_EQ(ship->smallArmsA, 3u);
  EXPECT_EQ(ship->smallArmsC, 1u);
  EXPECT_EQ(ship->shotUnits, 40u);
  EXPECT_EQ(ship->boatValue, 9);
  EXPECT_EQ(ship->personCount, 10u);
  uint32_t running = ship->loadTotal;
  CalculateOriginalUnitValuationTotal(ship);
  EXPECT_EQ(ship->loadTotal, running);

  OriginalShip* stranger = CreateOriginalRowingBoat(Ship(0, 1));
  record = TransferOriginalShipStateAndRelease(ship, stranger);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->number, 5);  // one above the next free number, which is skipped
  EXPECT_STREQ(record->name, "VI");
  EXPECT_EQ(ship->nextBoatNumber, 6u);
  EXPECT_EQ(ship->boatCount, 2u);
  FreeChain(ship);
}

TEST_F(Boats, TheSavedFormRestoresNamesAndConditionsWithNewNumbers) {
  OriginalShip* ship = Ship();
  for (int i = 0; i < 3; ++i) CreateOriginalShipLinkedRecord(ship);
  std::vector<OriginalShipLinkedRecord*> chain = Chain(ship);
  const uint8_t conditions[3] = {255, 90, 12};
  std::vector<std::vector<uint8_t>> saved;
  for (int i = 0; i < 3; ++i) {
    chain[i]->condition = conditions[i];
    chain[i]->word = 0x11223344u + i;
    chain[i]->kept2[1] = static_cast<uint8_t>(0xA0 + i);
    std::snprintf(chain[i]->name, sizeof chain[i]->name, "Boat %c", 'A' + i);
    std::vector<uint8_t> bytes(kOriginalBoatSavedSize, 0xEE);
    WriteOriginalShipBoatSavedForm(chain[i], bytes.data());
    saved.push_back(bytes);
  }
  const std::vector<uint8_t>& first = saved[0];
  EXPECT_EQ(std::vector<uint8_t>(first.begin(), first.begin() + 4), (std::vector<uint8_t>{0, 0, 0, 0}));
  EXPECT_EQ(std::vector<uint8_t>(first.begin() + 4, first.begin() + 8), (std::vector<uint8_t>{0x44, 0x33, 0x22, 0x11}));
  EXPECT_EQ(std::memcmp(first.data() + 8, "Boat A", 7), 0);
  EXPECT_EQ(first[80], 255);  // the condition
  EXPECT_EQ(first[93], 2);  // the number
  EXPECT_EQ(first[95], 0xA0);

  OriginalShip* loaded = Ship();
  loaded->nextBoatNumber = 7;
  saved[2][8 + 71] = 'Z';  // a name without its end inside the field
  for (const std::vector<uint8_t>& bytes : saved) ASSERT_NE(RestoreOriginalShipBoatFromSavedForm(loaded, bytes.data()), nullptr);
  std::vector<OriginalShipLinkedRecord*> restored = Chain(loaded);
  ASSERT_EQ(restored.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    OriginalShipLinkedRecord* boat = restored[2 - i];  // restored in chain order, so reversed
    EXPECT_EQ(boat->condition, conditions[i]);
    EXPECT_EQ(boat->number, 7 + i);
    EXPECT_EQ(boat->name[sizeof boat->name - 1], '\0');
  }
  EXPECT_STREQ(restored[2]->name, "Boat A");
  EXPECT_EQ(loaded->boatCount, 3u);
  EXPECT_EQ(loaded->loadTotal, 3 * kRowboatUnitCost);
  FreeChain(ship);
  FreeChain(loaded);
}

}  // namespace
