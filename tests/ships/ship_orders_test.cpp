// Ship orders: the refusal rule and the order of adds, the follower set-up,
// the callbacks by simulation state (sail ahead, stop, attack, abandoned
// ship) and the rowing boat's way back.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "entity/action_tree.h"
#include "entity/point_distance.h"
#include "ship_world_fixture.h"
#include "ships/class14.h"
#include "ships/ship_actions.h"
#include "ships/ship_motion.h"
#include "ships/ship_stores.h"

namespace {

std::vector<int32_t> g_ran;

// Records its node's kind and is done.
int Record(OriginalEntity* entity) {
  g_ran.push_back(static_cast<int32_t>(static_cast<OriginalEntityActionNode*>(entity->actionRoot.current)->value));
  return kActionComplete;
}
int Wait(OriginalEntity*) { return kActionContinue; }

class ShipOrders : public ShipWorld {
 protected:
  void SetUp() override {
    ShipWorld::SetUp();
    g_ran.clear();
  }
  static uint32_t Children(const OriginalEntityActionNode* node) { return node->childCount; }
  static OriginalEntityActionNode* Node(void* link) { return static_cast<OriginalEntityActionNode*>(link); }
};

}  // namespace

TEST_F(ShipOrders, AProtectedKindCurrentRefusesEveryOtherKindAndLeavesTheTree) {
  struct Case {
    int32_t held, added;
    bool accepted;
  } cases[] = {
      {34, 17, false}, {34, 34, true},  {19, 0, false}, {21, 22, false}, {36, 5, false}, {37, 29, false},
      {41, 1, false},  {42, 17, false}, {42, 42, true}, {22, 17, true},  {0, 34, true},
  };
  for (const Case& c : cases) {
    OriginalShip* ship = Ship(1);
    OriginalEntityActionNode* held = AddOriginalShipCallbackAction(ship, 0, 2, Wait, c.held);
    ASSERT_NE(held, nullptr);
    OriginalEntityActionNode* node = AddOriginalShipCallbackAction(ship, 0, 0xffffffffu, Wait, c.added);
    EXPECT_EQ(node != nullptr, c.accepted) << c.held << " " << c.added;
    if (!c.accepted) {
      EXPECT_EQ(Current(ship), held);
      EXPECT_EQ(Children(held), 0u);
    }
  }
  EXPECT_EQ(AddOriginalShipCallbackAction(nullptr, 0, 2, Wait, 0), nullptr);
}

TEST_F(ShipOrders, SiblingAddsRunInReverseOrInAddingOrder) {
  struct Case {
    uint32_t flags;
    std::vector<int32_t> order;
  } cases[] = {
      {kAddSiblingBefore, {3, 2, 1}},
      {kAddSiblingBefore | kAddKeepCurrent, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    OriginalShip* ship = Ship(1);
    AddOriginalShipCallbackAction(ship, kActionReleaseOnComplete, 2, Record, 100);
    for (int32_t kind : {1, 2, 3})
      AddOriginalShipCallbackAction(ship, c.flags | kActionReleaseOnComplete, 7, Record, kind);
    g_ran.clear();
    for (int i = 0; i < 4; ++i) RunOriginalEntityActionSequence(&ship->header);
    std::vector<int32_t> expected = c.order;
    expected.insert(c.flags & kAddKeepCurrent ? expected.begin() : expected.end(), 100);
    EXPECT_EQ(g_ran, expected) << c.flags;
  }
}

TEST_F(ShipOrders, DepthMinusOneAddsBelowTheCurrentNodeAndLowDepthsClearTheTree) {
  for (uint32_t depth : {0xffffffffu, 0u, 1u}) {
    OriginalShip* ship = Ship(1);
    OriginalEntityActionNode* leg = AddOriginalShipCallbackAction(ship, 0, 1, Wait, 32);
    OriginalEntityActionNode* order = AddOriginalShipCallbackAction(ship, 0, 2, Wait, 0);
    OriginalEntityActionNode* added = AddOriginalShipCallbackAction(ship, 0, depth, Wait, 5);
    ASSERT_NE(added, nullptr);
    if (depth == 0xffffffffu) {
      EXPECT_EQ(Node(added->parent), order);
      EXPECT_EQ(Node(order->parent), leg);
    } else {
      EXPECT_EQ(Node(added->parent), &ship->header.actionRoot) << depth;
      EXPECT_EQ(ship->header.actionRoot.childCount, 1u) << depth;
    }
  }
}

TEST_F(ShipOrders, AOneShipFleetChangesNothingButItsSpeedCap) {
  OriginalShip* ship = Ship(2);
  ship->sailOverride = 40;
  ship->header.flags |= kShipHoveTo;
  std::vector<uint8_t> before(sizeof *ship);
  std::memcpy(before.data(), ship, sizeof *ship);
  int32_t cap = PrepareOriginalFleetFollowerActions(ship, kShipKindFollow, 1);
  EXPECT_NE(ship->speedCap, INT_MAX);
  EXPECT_EQ(cap, ship->speedCap);
  ship->speedCap = INT_MAX;
  EXPECT_EQ(std::memcmp(before.data(), ship, sizeof *ship), 0);
}

TEST_F(ShipOrders, FollowersTakeTheFollowOrderUnlessBusyWithAProtectedKind) {
  std::vector<OriginalShip*> fleet = FleetOf(1, 3);
  OriginalShip* busy = fleet[2];
  AddOriginalShipCallbackAction(busy, 0, 2, Wait, kShipKindStruck);
  fleet[1]->header.flags |= kShipHoveTo | kShipSailOverride;
  fleet[1]->sailSetting = 10;

  PrepareOriginalFleetFollowerActions(fleet[0], kShipKindFollow, 0);
  EXPECT_EQ(Current(fleet[1])->callback, reinterpret_cast<void*>(RunOriginalShipAction004c5890));
  EXPECT_EQ(static_cast<int32_t>(Current(fleet[1])->value), kShipKindFollow);
  EXPECT_EQ(fleet[1]->header.flags & (kShipHoveTo | kShipSailOverride | 0x1), 0x1u);
  EXPECT_EQ(fleet[1]->sailOverride, 255);
  EXPECT_EQ(fleet[1]->sailSetting, 255);
  EXPECT_EQ(static_cast<int32_t>(Current(busy)->value), kShipKindStruck);
  EXPECT_EQ(Current(fleet[0]), nullptr);  // the leader gets no order

  PrepareOriginalFleetFollowerActions(fleet[0], kShipKindFollow, 1);
  EXPECT_EQ(static_cast<int32_t>(Current(busy)->value), kShipKindFollow);
}

TEST_F(ShipOrders, FollowersStandAsternInTheSailingViewAndOnTheLeaderOnTheMap) {
  std::vector<OriginalShip*> fleet = FleetOf(0, 3);
  OriginalShip* leader = fleet[0];
  leader->header.x = 1000000, leader->header.y = 2000000;
  leader->header.heading = 64;  // toward larger x
  OriginalShip* second = fleet[2];

  In(kSimSailing);
  EXPECT_EQ(RunOriginalShipAction004c5890(&second->header), kActionContinue);
  EXPECT_NEAR(EntityX(&second->header), 1000000 - 8192, 1);
  EXPECT_NEAR(EntityY(&second->header), 2000000, 1);
  EXPECT_EQ(second->header.heading, 64);

  In(kSimWorld);
  RunOriginalShipAction004c5890(&fleet[1]->header);
  EXPECT_EQ(fleet[1]->header.x, leader->header.x);
  EXPECT_EQ(fleet[1]->header.y, leader->header.y);
  EXPECT_EQ(RunOriginalShipAction004c5890(&leader->header), kActionComplete);
}

TEST_F(ShipOrders, SailAheadNeverReportsDoneOutsideTheMap) {
  for (uint32_t state : {kSimSailing, kSimBattle}) {
    In(state);
    OriginalShip* ship = Ship(1);
    ship->header.flags |= 0x1;
    ship->wantedHeading = 64;
    AddOriginalShipCallbackAction(ship, kActionReleaseOnComplete, 2, RunOriginalShipAction004c5cc0, kShipKindSailAhead);
    for (int step = 0; step < 50; ++step) EXPECT_EQ(RunOriginalShipAction004c5cc0(&ship->header), kActionContinue);
    const uint32_t* point = OriginalActionParameter(Current(ship), 0);
    EXPECT_GT(static_cast<int32_t>(point[0]), EntityX(&ship->header)) << state;  // the point runs ahead
  }
  In(kSimWorld);
  EXPECT_EQ(RunOriginalShipAction004c5cc0(&Ship(1)->header), kActionComplete);
}

TEST_F(ShipOrders, StopHalvesARowingBoatAndWaitsForAShipsSailsInBattle) {
  OriginalShip* boat = Ship(kShipTypeRowingBoat);
  boat->header.speed = 64;
  boat->header.flags |= 0x1;
  int frames = 0;
  for (int result = 0; result == 0 && frames < 20; ++frames) {
    uint32_t before = boat->header.speed;
    result = RunOriginalShipAction004c4c70(&boat->header);
    EXPECT_LE(boat->header.speed, before / 2);
    EXPECT_EQ(result == kActionComplete, boat->header.speed == 0);
  }
  EXPECT_LT(frames, 10);
  EXPECT_EQ(boat->header.flags & 0x1, 0u);

  OriginalShip* ship = Ship(0);
  ship->sailorCount = 20;
  ship->crewTier = 0;  // one step of trim, three trims a frame
  ship->sailCurrent = 5;
  ship->sailOverride = 0;  // a stop under way already heads for no sail
  ship->header.flags |= 0x1 | kShipSailOverride;
  EXPECT_EQ(RunOriginalShipAction004c4c70(&ship->header), kActionContinue);
  EXPECT_EQ(ship->sailCurrent, 2);
  EXPECT_EQ(ship->sailOverride, 0);
  EXPECT_NE(ship->header.flags & kShipSailOverride, 0u);
  EXPECT_EQ(RunOriginalShipAction004c4c70(&ship->header), kActionComplete);
  EXPECT_EQ(ship->header.flags & 0x1, 0u);
}

TEST_F(ShipOrders, StopOnTheMapStopsTheWholeFleetAtOnce) {
  In(kSimWorld);
  std::vector<OriginalShip*> fleet = FleetOf(1, 3);
  for (OriginalShip* ship : fleet) ship->header.speed = 50, ship->header.flags |= 0x1;
  EXPECT_EQ(RunOriginalShipAction004c4c70(&fleet[0]->header), kActionComplete);
  for (OriginalShip* ship : fleet) EXPECT_EQ(ship->header.speed | (ship->header.flags & 0x1), 0u);
}

TEST_F(ShipOrders, AttacksEndByTheAttackOrderAndThePlayersOnlyByTheTargetsRelease) {
  struct Case {
    uint8_t allegiance;
    int32_t order;
    int32_t timer;
    uint8_t targetSides;
    bool releaseTarget;
    bool ends;
  } cases[] = {
      {kAllegiancePlayer, 12, 99999, 0, false, false},
      {kAllegiancePlayer, 12, 0, 255, true, true},
      {1, 12, 1800, 255, false, true},
      {1, 12, 1799, 255, false, false},
      {1, 13, 0, 51, false, true},
      {1, 13, 0, 52, false, false},
      {1, 14, 3600, 255, false, true},
      {1, -1, 99999, 0, false, false},
      {1, 14, 0, 255, true, true},
  };
  for (const Case& c : cases) {
    OriginalShip* ship = Ship(1, c.allegiance, 0, 0);
    OriginalShip* target = Ship(2, 3, 5000, 7000);
    ship->attackOrder = c.order;
    ship->attackTimer = c.timer;
    target->sideCondition = c.targetSides;
    OriginalEntityActionNode* leg = AddOriginalShipCallbackAction(ship, 0, 1, Wait, 32);
    OriginalEntityActionNode* attack =
        AddOriginalShipCallbackAction(ship, 0, 2, RunOriginalShipAction004c5a30, kShipKindAttack);
    *OriginalActionParameter(attack, 0) = EntityLink(target);
    attack->flags |= kActionTargetEntityLink;
    if (c.releaseTarget) ReleaseOriginalEntity(&target->header);
    EXPECT_EQ(RunOriginalShipAction004c5a30(&ship->header), kActionContinue);
    OriginalEntityActionNode* now = Current(ship);  // a new node may reuse the attack's record
    EXPECT_EQ(static_cast<int32_t>(now->value), c.ends ? kShipKindAttackEnd : kShipKindAttack)
        << int(c.allegiance) << " " << c.order;
    if (!c.ends) continue;
    EXPECT_EQ(Node(now->parent), leg);  // the attack was cut away
    int32_t expectedX = c.allegiance == kAllegiancePlayer ? 5000 : EntityX(&ship->header);
    EXPECT_EQ(static_cast<int32_t>(*OriginalActionParameter(now, 0)), expectedX);
  }
}

TEST_F(ShipOrders, TargetedOrdersWithoutTheirEntityReportDone) {
  using Callback = int (*)(OriginalEntity*);
  for (Callback callback :
       {RunOriginalShipAction004c5a30, RunOriginalShipAction004c4380, RunOriginalShipAction004c46d0,
        RunOriginalShipAction004c4b70, RunOriginalShipAction004c4430, RunOriginalShipAction004c5d20}) {
    OriginalShip* ship = Ship(1);
    OriginalEntityActionNode* node = AddOriginalShipCallbackAction(ship, 0, 2, callback, 0);
    node->flags |= kActionTargetEntityLink;  // restored without its entity
    EXPECT_EQ(callback(&ship->header), kActionComplete);
  }
}

TEST_F(ShipOrders, AnAbandonedShipSendsItsCrewAwayAndEndsAsAllegianceSeven) {
  std::vector<OriginalShip*> fleet = FleetOf(1, 2);
  OriginalShip* ship = fleet[1];
  ship->header.flags |= kEntityFullRate;
  // Crews go aboard as the stores put them, spread over masts and sides.
  ship->marineCount = 5;
  AddOriginalShipQuantity498(ship, 4);
  AddOriginalShipQuantity49c(ship, 7);
  std::vector<std::vector<int32_t>> parties;
  for (int frame = 0; frame < 6; ++frame) {
    og_pack_g_currentEntityCadence = frame % 2 == 0 ? ship->header.cadenceTag : ship->header.cadenceTag ^ 4;
    uint32_t before = og_alias_g_activeEntityCount;
    EXPECT_EQ(RunOriginalShipAction004c44f0(&ship->header), kActionContinue);
    if (og_alias_g_activeEntityCount == before) continue;
    auto* party = reinterpret_cast<OriginalClass14Entity*>(g_entityClassSlots[14].head);
    parties.push_back({party->marines, party->sailors, party->gunners});
  }
  EXPECT_EQ(parties, (std::vector<std::vector<int32_t>>{{3, 3, 3}, {2, 1, 4}}));
  EXPECT_EQ(ship->header.allegiance, kAllegianceReleased);
  EXPECT_EQ(ship->header.flags & (kShipAbandoned | kShipNoCaptain), kShipAbandoned | kShipNoCaptain);
  EXPECT_NE(ship->header.flags & kShipFleetLeader, 0u);
  EXPECT_EQ(OriginalFleetMemberCount(fleet[0]), 1u);

  In(kSimSailing);
  EXPECT_EQ(RunOriginalShipAction004c44f0(&ship->header), kActionEntityGone);
}

TEST_F(ShipOrders, ABoatOfAnAllBoatFleetWhoseShipIsGoneKeepsItsLeaderAsGoal) {
  std::vector<OriginalShip*> fleet = FleetOf(kShipTypeRowingBoat, 3);
  OriginalShip* home = Ship(2);
  for (OriginalShip* boat : fleet) boat->boatChain = home;
  ReleaseOriginalEntity(&home->header);
  ResolveOriginalShipOwnerAndScheduleAction(fleet[0]);  // a leading boat stays
  EXPECT_EQ(Current(fleet[0]), nullptr);

  OriginalShip* boat = fleet[2];
  ResolveOriginalShipOwnerAndScheduleAction(boat);
  EXPECT_EQ(boat->boatChain, fleet[0]);
  ASSERT_NE(Current(boat), nullptr);
  EXPECT_EQ(static_cast<int32_t>(Current(boat)->value), kShipKindEscort);
  EXPECT_EQ(*OriginalActionParameter(Current(boat), 0), EntityLink(fleet[0]));
  EXPECT_NE(Current(boat)->flags & kActionTargetEntityLink, 0u);
}

TEST_F(ShipOrders, AShipsClassActionSailsToItsPointAndEndsThere) {
  In(kSimSailing);
  OriginalShip* ship = Ship(1, 1, 50000, 50000);
  ship->header.flags |= 0x1;
  OriginalEntityActionNode* node =
      AddOriginalEntityClassAction(&ship->header, 50000, 10000, kActionReleaseOnComplete, 2, kShipKindPlain);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->callback, reinterpret_cast<void*>(RunOriginalShipAction004c4a00));
  RunOriginalEntityActionSequence(&ship->header);
  EXPECT_EQ(Current(ship), nullptr);  // within the arrival distance at once: done and released
  EXPECT_EQ(ship->targetDistance,
            static_cast<int32_t>(ApproximatePointDistance(50000, 10000, ShipX(ship), ShipY(ship))));
}

TEST_F(ShipOrders, SavedGameOrdersSlowThenFireCountDownAndLeave) {
  OriginalShip* ship = Ship(1);
  OriginalEntityActionNode* slow = AddOriginalShipCallbackAction(ship, 0, 2, RunOriginalShipAction004c4960, 0);
  ship->header.speed = 20;
  EXPECT_EQ(RunOriginalShipAction004c4960(&ship->header), kActionContinue);
  EXPECT_EQ(ship->header.speed, 5u);
  EXPECT_EQ(slow->callback, reinterpret_cast<void*>(RunOriginalShipAction004c4960));
  RunOriginalShipAction004c4960(&ship->header);                                       // 1
  RunOriginalShipAction004c4960(&ship->header);                                       // 0
  EXPECT_EQ(slow->callback, reinterpret_cast<void*>(RunOriginalShipAction004c49d0));  // stopped: fire at will
  EXPECT_EQ(RunOriginalShipAction004c49d0(&ship->header), kActionContinue);
  In(kSimWorld);
  EXPECT_EQ(RunOriginalShipAction004c49d0(&ship->header), kActionComplete);
  EXPECT_EQ(RunOriginalShipAction004c4960(&ship->header), kActionComplete);

  In(kSimBattle);
  ship->actionCountdown = 2;
  EXPECT_EQ(RunOriginalShipAction004c5c90(&ship->header), kActionContinue);
  EXPECT_EQ(RunOriginalShipAction004c5c90(&ship->header), kActionComplete);

  std::vector<OriginalShip*> fleet = FleetOf(1, 2);
  OriginalShip* leaving = fleet[1];
  leaving->actionCountdown = 2;
  g_presentationFlags = 0;
  EXPECT_EQ(RunOriginalShipAction004c48f0(&leaving->header), kActionContinue);
  EXPECT_EQ(RunOriginalShipAction004c48f0(&leaving->header), kActionEntityGone);
  EXPECT_NE(leaving->header.flags & kEntityReleased, 0u);
  EXPECT_EQ(OriginalFleetMemberCount(fleet[0]), 1u);
  EXPECT_NE(g_presentationFlags & kPresentationBattleRosterChanged, 0u);
  g_presentationFlags = 0;
}
