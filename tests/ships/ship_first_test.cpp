// The first-version ship services: creation, the fleet ring and its
// leader, the roster and the captain, carried boats, stores and the
// refusal of scheduled actions.
#include <gtest/gtest.h>

#include <vector>

#include "entity/action_tree.h"
#include "ships/ship.h"
#include "ships/ship_world.h"
#include "world/tuning_block.h"

namespace {

class Ships : public TownShipWorld {
 protected:
  void SetUp() override {
    TownShipWorld::SetUp();
    InitializeOriginalGameplayTuningDefaults();  // the stores' unit costs
  }
  static OriginalShip* Ship(uint32_t type, uint8_t allegiance = 1) {
    OriginalShip* ship = CreateOriginalShip(type, allegiance);
    EXPECT_NE(ship, nullptr);
    return ship;
  }
  static std::vector<OriginalShip*> Fleet(OriginalShip* leader) {
    std::vector<OriginalShip*> out;
    OriginalShip* at = leader;
    for (uint32_t i = 0; i < OriginalFleetMemberCount(leader); ++i, at = static_cast<OriginalShip*>(at->fleetNext))
      out.push_back(at);
    return out;
  }
  static OriginalUnit* Officer(uint8_t allegiance, std::vector<uint8_t> skills) {
    auto* unit = reinterpret_cast<OriginalUnit*>(Make(4));
    unit->unitType = 16;
    unit->header.allegiance = allegiance;
    for (size_t i = 0; i < skills.size(); ++i) unit->profileBytes[1 + i] = skills[i];
    return unit;
  }
};

int Wait(OriginalEntity*) { return 0; }

}  // namespace

TEST_F(Ships, CreationMakesALoneLeaderAndRefusesUnknownTypes) {
  OriginalShip* ship = Ship(3, 2);
  EXPECT_EQ(ship->header.entityClass, 1u);
  EXPECT_EQ(ship->shipType, 3);
  EXPECT_EQ(ship->header.allegiance, 2);
  EXPECT_NE(ship->header.flags & kShipFleetLeader, 0u);
  EXPECT_EQ(OriginalFleetMemberCount(ship), 1u);
  EXPECT_EQ(ship->fleetNext, ship);
  EXPECT_EQ(CreateOriginalShip(7, 1), nullptr);
  EXPECT_EQ(og_alias_g_activeShipCount, 1u);

  OriginalShip* flagship = Ship(0, kAllegiancePlayer);
  EXPECT_EQ(OriginalPrimaryShip(), flagship);
  EXPECT_EQ(flagship->header.viewMask, 7u);
}

TEST_F(Ships, FleetsJoinBeforeTheLeaderAndHandLeadershipOn) {
  OriginalShip* flagship = Ship(1, kAllegiancePlayer);
  OriginalShip* b = Ship(2);
  OriginalShip* c = Ship(2);
  AttachOriginalShipToFleet(b, flagship);
  AttachOriginalShipToFleet(c, b);  // a follower stands for its leader
  EXPECT_EQ(Fleet(flagship), (std::vector<OriginalShip*>{flagship, b, c}));
  EXPECT_EQ(c->fleetLeader, flagship);
  EXPECT_EQ(c->header.allegiance, kAllegiancePlayer);

  DetachOriginalShipFromFleet(flagship);
  EXPECT_NE(b->header.flags & kShipFleetLeader, 0u);
  EXPECT_EQ(OriginalPrimaryShip(), b);  // the flagship's heir
  EXPECT_EQ(Fleet(b), (std::vector<OriginalShip*>{b, c}));
  EXPECT_EQ(c->fleetLeader, b);
  EXPECT_EQ(flagship->fleetNext, nullptr);
  EXPECT_EQ(flagship->header.flags & kShipFleetLeader, 0u);
  EXPECT_EQ(flagship->header.viewMask, 4u);
}

TEST_F(Ships, AShipTakesTheLeadFromARowingBoatAndBoatsInheritLast) {
  OriginalShip* boat = Ship(kShipTypeRowingBoat);
  OriginalShip* sloop = Ship(5);
  AttachOriginalShipToFleet(sloop, boat);
  EXPECT_NE(sloop->header.flags & kShipFleetLeader, 0u);
  EXPECT_EQ(OriginalFleetMemberCount(sloop), 2u);

  OriginalShip* boat2 = Ship(kShipTypeRowingBoat);
  AttachOriginalShipToFleet(boat2, sloop);
  DetachOriginalShipFromFleet(sloop);  // only boats are left: the next one leads
  EXPECT_NE(boat->header.flags & kShipFleetLeader, 0u);
  EXPECT_EQ(OriginalFleetMemberCount(boat), 2u);
}

TEST_F(Ships, InPortFlagCoversTheWholeFleet) {
  OriginalShip* a = Ship(1);
  OriginalShip* b = Ship(1);
  AttachOriginalShipToFleet(b, a);
  SetOriginalFleetFlag400(b);
  EXPECT_NE(a->header.flags & kShipInPort, 0u);
  EXPECT_NE(b->header.flags & kShipInPort, 0u);
  ClearOriginalFleetFlag400(a);
  EXPECT_EQ(b->header.flags & kShipInPort, 0u);
}

TEST_F(Ships, RosterCountsUnitsAndChoosesTheCaptain) {
  OriginalShip* ship = Ship(1);
  OriginalUnit* first = Officer(1, {3, 9, 9, 9, 9});
  OriginalUnit* best = Officer(1, {5, 1, 1, 1, 4});
  OriginalUnit* foreign = Officer(2, {5, 1, 1, 1, 3});
  for (OriginalUnit* unit : {first, best, foreign}) AttachOriginalUnitToShipRoster(ship, unit);
  EXPECT_EQ(ship->officerCount, 2u);
  EXPECT_EQ(ship->prisonerCount, 1u);  // the foreign officer
  EXPECT_EQ(ship->personCount, 3u);
  EXPECT_EQ(ship->loadTotal, 3 * kCrewUnitCost);
  EXPECT_NE(best->header.flags & kUnitAboard, 0u);
  EXPECT_EQ(og_alias_g_inactiveEntityCount, 3u);

  SelectOriginalShipRosterFlag1ByAttributes(ship);
  EXPECT_EQ(ship->officerCount, 3u);  // every officer kind, whatever its side
  EXPECT_NE(best->header.flags & kUnitCaptain, 0u);  // skill 1 ties, skill 5 decides
  EXPECT_EQ(foreign->header.flags & kUnitCaptain, 0u);

  ship->header.x = 500;
  DetachOriginalUnitFromShipRoster(best);
  EXPECT_EQ(best->header.x, 500u);
  EXPECT_EQ(best->rosterShip, 0u);
  EXPECT_EQ(best->header.flags & (kUnitCaptain | kUnitAboard), 0u);
  EXPECT_NE(foreign->header.flags & kUnitCaptain, 0u);  // chosen anew
  EXPECT_EQ(ship->personCount, 2u);
  DetachOriginalUnitFromShipRoster(best);  // not aboard: left alone
  EXPECT_EQ(ship->personCount, 2u);
}

TEST_F(Ships, BoatsAreNumberedAndUnlinkedByIndex) {
  OriginalShip* ship = Ship(1);
  for (int i = 0; i < 3; ++i) ASSERT_NE(CreateOriginalShipLinkedRecord(ship), nullptr);
  EXPECT_EQ(ship->boatCount, 3u);
  EXPECT_EQ(ship->loadTotal, 3 * kRowboatUnitCost);
  OriginalShipLinkedRecord* last = UnlinkOriginalShipRecord(ship, 5);  // past the end: the last
  EXPECT_EQ(last->number, 0);
  EXPECT_EQ(last->next, nullptr);
  OriginalShipLinkedRecord* head = UnlinkOriginalShipRecord(ship, 0);
  EXPECT_EQ(head->number, 2);
  EXPECT_EQ(ship->boatCount, 1u);
  ReleaseOriginalAllocation(last);
  ReleaseOriginalAllocation(head);
}

TEST_F(Ships, StoresKeepPersonsAndLoadAndNeverGoBelowZero) {
  OriginalShip* ship = Ship(1);
  EXPECT_EQ(AddOriginalShipQuantity498(ship, 10), 10u);
  EXPECT_EQ(AddOriginalShipQuantity49c(ship, 4), 4u);
  EXPECT_EQ(AddOriginalShipQuantity4a0(ship, 6), 6u);
  EXPECT_EQ(AddOriginalShipQuantity4dc(ship, 8), 8u);
  AddOriginalCargoUnitsToTotals(ship, 30);
  EXPECT_EQ(ship->personCount, 20u);
  EXPECT_EQ(ship->loadTotal, 20 * kCrewUnitCost + 8 * kCannonUnitCost + 30);
  EXPECT_EQ(ApplyOriginalShipField498Loss(ship, 3), 7u);
  EXPECT_EQ(ApplyOriginalShipField49cLoss(ship, 0), 4u);
  EXPECT_EQ(ApplyOriginalShipField4a0Loss(ship, 100), 0u);
  EXPECT_EQ(RemoveOriginalShipQuantity4dc(ship, 9), 0u);
  EXPECT_EQ(ship->personCount, 11u);
  EXPECT_EQ(ship->loadTotal, 11 * kCrewUnitCost + 30);

  EXPECT_DOUBLE_EQ(AdjustOriginalShipAttributeValue(ship, 0, 1.5f), 1.5);
  EXPECT_DOUBLE_EQ(AdjustOriginalShipAttributeValue(ship, kCommodityJewels, 2.5f), 2.5);
  EXPECT_EQ(ship->loadTotal, 11 * kCrewUnitCost + 30 + 3072);  // jewels weigh nothing
  EXPECT_EQ(ship->cargoAmounts[0], 1.5f);
}

TEST_F(Ships, AssembledShipsCountTheirPersonsAndCargo) {
  OriginalShip* ship = Ship(1);
  ship->sailorCount = 10;
  ship->marineCount = 5;
  ship->passengerCount = 2;  // passengers are not persons here
  ship->loadTotal = 100;
  ship->cargoAmounts[3] = 1.25f;
  ship->cargoAmounts[kCommodityJewels] = 9.0f;
  ship->cargoAmounts[5] = -1.0f;
  RefreshOriginalShipPresentationState(ship);
  EXPECT_EQ(ship->personCount, 15u);
  EXPECT_EQ(ship->loadTotal, 100u + 2560u);
}

TEST_F(Ships, HoldingActionsRefuseOtherKinds) {
  OriginalShip* ship = Ship(1);
  ASSERT_NE(AddOriginalShipCallbackAction(ship, 0, 1, Wait, 21), nullptr);
  EXPECT_EQ(AddOriginalShipCallbackAction(ship, 0, 1, Wait, 5), nullptr);
  EXPECT_NE(AddOriginalShipCallbackAction(ship, 0, 2, Wait, 21), nullptr);  // the same kind passes
  OriginalShip* free = Ship(1);
  OriginalEntityActionNode* node = AddOriginalShipCallbackAction(free, 0, 1, RunOriginalShipAction004c1b50, 5);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(RunOriginalEntityActionSequence(&free->header), 0);
  EXPECT_EQ(free->header.actionRoot.current, node);  // the waiting action continues
}
