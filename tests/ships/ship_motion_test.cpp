// Ship motion: the speed models' floors, calms and ramps, the oars, the
// heading step, the landing on a passed point, the sail trim, the speed
// bands, the fleet limit and cap, the hull points, the drift and the
// avoidance point.
#include "ships/ship_motion.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "entity/action_tree.h"
#include "ship_world_fixture.h"
#include "ships/ship_actions.h"
#include "ships/ship_setup.h"
#include "world/image_vars.h"

namespace {

class ShipMotion : public ShipWorld {
 protected:
  // Runs the speed model of the state steps times from the start speed.
  static int32_t SpeedAfter(OriginalShip* ship, uint32_t state, int steps) {
    In(state);
    for (int i = 0; i < steps; ++i) {
      if (state == kSimWorld) UpdateOriginalShipMode1Speed(ship);
      if (state == kSimSailing) UpdateOriginalShipAlternateMotionSpeed(ship);
      if (state == kSimBattle) UpdateOriginalShipMotionSpeed(ship);
    }
    return static_cast<int32_t>(ship->header.speed);
  }
};

}  // namespace

TEST_F(ShipMotion, FloorsCalmsAndRamps) {
  struct Case {
    const char* what;
    uint32_t state;
    bool underWay;
    uint8_t angle;  // heading against the wind
    uint8_t windStrength;
    int32_t startSpeed;
    int steps;
    int32_t expected;
  } cases[] = {
      {"straight into the wind gives the floor", kSimSailing, true, 128, 160, 0, 20, 16},
      {"a calm gives the floor, not 0", kSimSailing, true, 0, 8, 0, 20, 16},
      {"in battle the masts scale the floor", kSimBattle, true, 128, 160, 0, 20, 15},
      {"a calm on the map gives the floor", kSimWorld, true, 0, 15, 0, 1, 16},
      {"battle ramps by 3", kSimBattle, false, 0, 160, 40, 1, 37},
      {"the sailing view ramps by 8", kSimSailing, false, 0, 160, 40, 1, 32},
      {"the map stops at once", kSimWorld, false, 0, 160, 40, 1, 0},
      {"a beam wind on the map: 36 x 150% x 255/256", kSimWorld, true, 32, 160, 0, 1, 53},
  };
  for (const Case& c : cases) {
    OriginalShip* ship = Ship(0);
    ship->sailCurrent = ship->sailSetting = 255;
    if (c.underWay) ship->header.flags |= 0x1;
    ship->windDirection = 10;
    ship->header.heading = static_cast<uint8_t>(10 + c.angle);
    ship->windStrength = c.windStrength;
    ship->header.speed = static_cast<uint32_t>(c.startSpeed);
    EXPECT_EQ(SpeedAfter(ship, c.state, c.steps), c.expected) << c.what;
  }
}

TEST_F(ShipMotion, RowingBoatsRowByTheirCrewAndTheSpeedCapHolds) {
  struct Case {
    uint32_t crew;
    int32_t cap;
    int32_t start;
    int32_t expected;
  } cases[] = {{3, INT_MAX, 31, 32}, {1, INT_MAX, 15, 16}, {3, 20, 31, 29}, {0, INT_MAX, 40, 38}};
  for (const Case& c : cases) {
    OriginalShip* boat = Ship(kShipTypeRowingBoat);
    boat->sailorCount = c.crew;
    boat->targetDistance = 100000;
    boat->speedCap = c.cap;
    boat->header.speed = static_cast<uint32_t>(c.start);
    EXPECT_EQ(SpeedAfter(boat, kSimBattle, 1), c.expected) << c.crew << " " << c.cap;
  }
}

TEST_F(ShipMotion, HeadingStepsByTypeCrewAndSide) {
  struct Case {
    uint8_t type, tier, heading, wanted;
    uint32_t state;
    uint8_t expected;
  } cases[] = {
      {0, 2, 10, 138, kSimBattle, 8},  // exactly half a turn shrinks
      {0, 2, 10, 137, kSimBattle, 12},
      {4, 0, 10, 100, kSimBattle, 11},  // crew tier 0 turns one step
      {4, 3, 10, 100, kSimBattle, 16},
      {4, 1, 10, 100, kSimBattle, 12},
      {4, 2, 10, 100, kSimSailing, 26},                   // the sailing view's rates
      {4, 2, 10, 13, kSimSailing, 13},                    // within a step: onto the wanted heading
      {kShipTypeRowingBoat, 0, 250, 100, kSimBattle, 2},  // oars turn by 8
  };
  for (const Case& c : cases) {
    In(c.state);
    OriginalShip* ship = Ship(c.type);
    ship->sailorCount = 5;
    ship->crewTier = c.tier;
    ship->header.heading = c.heading;
    StepOriginalShipHeading(ship, c.wanted);
    EXPECT_EQ(ship->header.heading, c.expected) << int(c.type) << " " << int(c.tier) << " " << int(c.wanted);
  }
  OriginalShip* stalled = Ship(1);
  stalled->headingAccumulator = 3;
  StepOriginalShipHeading(stalled, 90);
  EXPECT_EQ(stalled->header.heading, 0);
  OriginalShip* emptyBoat = Ship(kShipTypeRowingBoat);
  StepOriginalShipHeading(emptyBoat, 90);
  EXPECT_EQ(emptyBoat->header.heading, 0);
}

TEST_F(ShipMotion, AShipPassingItsPointInOneStepLandsOnIt) {
  for (uint32_t state : {kSimWorld, kSimSailing}) {
    In(state);
    OriginalShip* ship = Ship(0, 1, 1000000, 1000000);
    ship->header.flags |= 0x1;
    ship->sailCurrent = ship->sailSetting = 255;
    ship->header.speed = 400;
    OriginalWorldPoint point = {1000000, 1000000 - 20000, 0};  // just ahead, heading 0
    if (state == kSimWorld)
      UpdateOriginalShipWindAndMotion(ship, &point);
    else
      UpdateOriginalShipTargetMotion(ship, &point, 1);
    EXPECT_EQ(EntityX(&ship->header), point.x) << state;
    EXPECT_EQ(EntityY(&ship->header), point.y) << state;
    EXPECT_EQ(ship->targetDistance, 0) << state;

    OriginalWorldPoint far = {1000000, -50000000, 0};
    if (state == kSimWorld)
      UpdateOriginalShipWindAndMotion(ship, &far);
    else
      UpdateOriginalShipTargetMotion(ship, &far, 1);
    EXPECT_GT(ship->targetDistance, 0) << state;
  }
}

TEST_F(ShipMotion, SailTrimByState) {
  struct Case {
    uint32_t state;
    uint8_t current, wanted, tier;
    int32_t stall;
    uint8_t expected;
  } cases[] = {
      {kSimWorld, 0, 200, 0, 0, 200},   {kSimSailing, 250, 255, 3, 0, 255},  // a wrap past 255
      {kSimSailing, 3, 0, 1, 0, 0},     {kSimSailing, 100, 0, 2, 0, 94},
      {kSimBattle, 100, 0, 3, 0, 96},   {kSimBattle, 100, 0, 3, 5, 100},  // stalled
      {kSimStopped, 100, 0, 3, 0, 100},
  };
  for (const Case& c : cases) {
    In(c.state);
    OriginalShip* ship = Ship(1);
    ship->sailorCount = 10;
    ship->crewTier = c.tier;
    ship->sailCurrent = c.current;
    ship->sailSetting = c.wanted;
    ship->headingAccumulator = c.stall;
    UpdateOriginalShipField5d1(ship);
    EXPECT_EQ(ship->sailCurrent, c.expected) << c.state << " " << int(c.current);
  }
}

TEST_F(ShipMotion, SpeedPenaltiesScaleAndBand) {
  struct Case {
    uint32_t penalty;
    int32_t scaled;  // of 1000
    uint8_t band;
  } cases[] = {{0, 1000, 100}, {59, 1000, 100}, {60, 800, 100}, {99, 600, 100}, {100, 400, 100}, {119, 400, 100},
               {120, 400, 90}, {129, 400, 90},  {130, 400, 70}, {149, 400, 70}, {150, 400, 40},  {100000, 400, 40}};
  for (const Case& c : cases) {
    OriginalShip* ship = Ship(1);
    ship->speedPenalty = c.penalty;
    EXPECT_EQ(ScaleOriginalShipSpeedByField454(ship, 1000), c.scaled) << c.penalty;
    SelectOriginalShipSpeedBand(ship, c.penalty);
    EXPECT_EQ(ship->speedBand, c.band) << c.penalty;
  }
}

TEST_F(ShipMotion, TheFleetLimitIsTheSlowestShipFloored) {
  // Battle: the map scale of the type x masts / 256 x band x wind factor.
  std::vector<OriginalShip*> fleet = FleetOf(1, 3);
  fleet[1]->mastCondition = 128;  // 40 x 128 / 256 = 20, x 150% = 30
  EXPECT_EQ(QueryOriginalFleetSpeedLimit(fleet[2], 0), 30);
  fleet[1]->windStrength = 16;  // 20 x 20% = 4: below the floor
  EXPECT_EQ(QueryOriginalFleetSpeedLimit(fleet[0], 0), 16);
  og_alias_g_shipMotionSpeedFloorByClass[2] = 2;        // a later ship, slower than 16 but above its own floor
  fleet[2]->shipType = 2, fleet[2]->windStrength = 32;  // 32 x 40% = 12
  EXPECT_EQ(QueryOriginalFleetSpeedLimit(fleet[0], 0), 12);
  OriginalShip* lone = Ship(1);
  lone->sailCurrent = 128;  // with the trim: 39 x 128 / 256 = 19, x 150% = 28
  EXPECT_EQ(QueryOriginalFleetSpeedLimit(lone, 0), 58);
  EXPECT_EQ(QueryOriginalFleetSpeedLimit(lone, 1), 28);
  In(kSimStopped);
  EXPECT_EQ(QueryOriginalFleetSpeedLimit(fleet[0], 0), INT_MAX);
}

TEST_F(ShipMotion, TheCapIsTheLimitTimesTheFactorAndNoLimitStaysNoLimit) {
  struct Case {
    uint32_t state;
    uint8_t factor;
    int32_t expected;
  } cases[] = {{kSimBattle, 255, 57},
               {kSimBattle, 128, 29},
               {kSimBattle, 0, 0},
               {kSimStopped, 255, INT_MAX},
               {kSimStopped, 1, INT_MAX}};
  for (const Case& c : cases) {
    In(c.state);
    std::vector<OriginalShip*> fleet = FleetOf(1, 2);  // 40 x 255 / 256 = 39, x 150% = 58
    EXPECT_EQ(ApplyOriginalFleetSpeedCap(fleet[0], c.factor), c.expected) << c.state << " " << int(c.factor);
    for (OriginalShip* ship : fleet) EXPECT_EQ(ship->speedCap, c.expected);
  }
}

TEST_F(ShipMotion, HullPointsAndMotionPointsFollowTheHeading) {
  OriginalFootprintPoint p[5] = {};
  BuildOriginalShipMotionPoints(p, 1000, 2000, 0, 0);  // heading 0: the bow toward smaller y
  const int32_t expected[5][2] = {{1000, 1120}, {680, 2000}, {680, 2880}, {1320, 2880}, {1320, 2000}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(p[i].x, expected[i][0], 1) << i;
    EXPECT_NEAR(p[i].y, expected[i][1], 1) << i;
  }
  BuildOriginalShipMotionPoints(p, 0, 0, kShipTypeRowingBoat, 64);
  EXPECT_NEAR(p[0].x, 260, 1);   // the boat's own radius
  EXPECT_NEAR(p[1].y, -200, 1);  // and half-beam

  OriginalShip* ship = Ship(0, 1, 1000, 2000);
  RefreshOriginalShipMotionGeometry(ship);
  for (int i : {0, 4, 9, 12}) EXPECT_EQ(ship->motionGeometry[i].y, 2000) << i;  // not full rate: all on the ship
  ship->header.flags |= kEntityFullRate;
  ship->header.speed = 10;
  RefreshOriginalShipMotionGeometry(ship);
  EXPECT_NEAR(ship->motionGeometry[9].y, 2880, 1);
  EXPECT_NEAR(ship->motionGeometry[10].y, 2000 - 2 * (320 + 880), 2);
  EXPECT_NEAR(ship->motionGeometry[11].x, 1000 - 640, 2);
  EXPECT_NEAR(ship->motionGeometry[12].x, 1000 + 640, 2);
}

TEST_F(ShipMotion, ADriftAtSpeedOneStopsAtItsHalvingTagAndThePlayersShipHolds) {
  OriginalShip* ship = Ship(0, kAllegiancePlayer, 5000, 5000);
  AddOriginalShipCallbackAction(ship, 0, 1, RunOriginalShipAction004c1b50, 32);  // its route leg
  ship->header.updateCallback = reinterpret_cast<void*>(UpdateOriginalShipDeceleratingMotion);
  ship->header.speed = 1;
  ship->targetDistance = 500;
  og_pack_g_currentEntityCadence = ship->header.cadenceTag ^ 1;  // off the halving tag
  EXPECT_EQ(UpdateOriginalShipDeceleratingMotion(&ship->header), 1);
  EXPECT_EQ(ship->header.speed, 1u);
  OnCadence(ship);
  UpdateOriginalShipDeceleratingMotion(&ship->header);
  EXPECT_EQ(ship->header.speed, 0u);
  EXPECT_EQ(ship->header.updateCallback, reinterpret_cast<void*>(UpdateOriginalShipVisualState));
  EXPECT_EQ(ship->targetDistance, 0);
  OriginalEntityActionNode* stop = Current(ship);
  ASSERT_NE(stop, nullptr);
  EXPECT_EQ(stop->callback, reinterpret_cast<void*>(RunOriginalShipAction004c4c70));
  auto* hold = static_cast<OriginalEntityActionNode*>(stop->parent);
  EXPECT_EQ(hold->callback, reinterpret_cast<void*>(RunOriginalShipAction004c5840));
  EXPECT_EQ(static_cast<int32_t>(hold->value), kShipKindTravel);

  OriginalShip* other = Ship(0, 2);
  other->header.speed = 1;
  OnCadence(other);
  UpdateOriginalShipDeceleratingMotion(&other->header);
  EXPECT_EQ(Current(other), nullptr);  // only the player's ships get the orders
}

TEST_F(ShipMotion, TheAvoidancePointLiesOnTheGivenSideAndIsDroppedBehind) {
  struct Case {
    const char* what;
    int32_t otherX, otherY;
    uint8_t otherHeading;
    int32_t targetY;  // the target lies due north (negative) or south
    bool scheduled;
    int32_t pointX;
  } cases[] = {
      {"same course: the point to starboard", 0, -1000, 0, -100000, true, 4096},
      {"opposite course: the point to port", 0, -1000, 128, -100000, true, -4096},
      {"the point would fall behind", 0, -1000, 0, 100000, false, 0},
      {"the other ship lies abeam", 2000, 0, 0, -100000, false, 0},
      {"the other ship is out of range", 0, -6000, 0, -100000, false, 0},
  };
  for (const Case& c : cases) {
    OriginalShip* ship = Ship(0, 1, 0, 0);
    OriginalShip* other = Ship(1, 2, c.otherX, c.otherY);
    other->header.heading = c.otherHeading;
    AddOriginalShipCallbackAction(ship, 0, 1, RunOriginalShipAction004c1b50, 32);
    OriginalEntityActionNode* before = Current(ship);
    OriginalWorldPoint target = {0, c.targetY, 0};
    EXPECT_EQ(ScheduleOriginalShipAvoidanceAction(ship, other, &target, 4096, 5120), 0);
    OriginalEntityActionNode* now = Current(ship);
    EXPECT_EQ(now != before, c.scheduled) << c.what;
    if (!c.scheduled) continue;
    EXPECT_EQ(static_cast<int32_t>(now->value), kShipKindAvoidance) << c.what;
    EXPECT_NEAR(static_cast<int32_t>(*OriginalActionParameter(now, 0)), c.pointX, 1) << c.what;
    EXPECT_NEAR(static_cast<int32_t>(*OriginalActionParameter(now, 1)), -1000, 1) << c.what;

    // A second avoidance moves the point of the kind-28 order instead.
    other->header.x = static_cast<uint32_t>(-500);
    ScheduleOriginalShipAvoidanceAction(ship, other, &target, 4096, 5120);
    EXPECT_EQ(Current(ship), now) << c.what;
    EXPECT_NEAR(static_cast<int32_t>(*OriginalActionParameter(now, 0)), c.pointX - 500, 1) << c.what;
  }
}

TEST_F(ShipMotion, TerrainDragByClassAndAnyOtherClassTakesColumnZero) {
  // A full-rate galleon on a beam wind: 36 x drag x 150% x sails, floored at
  // 16, then x 255 / 256 for the masts.
  struct Case {
    uint8_t terrainClass;
    int32_t expected;
  } cases[] = {{12, 52}, {13, 38}, {14, 25}, {15, 15}, {16, 15}, {6, 15}, {17, 15}, {200, 15}};
  for (const Case& c : cases) {
    OriginalShip* ship = Ship(0);
    ship->header.flags |= 0x1 | kEntityFullRate;
    ship->header.terrainClass = c.terrainClass;
    ship->sailCurrent = ship->sailSetting = 255;
    ship->windDirection = 0;
    ship->header.heading = 32;
    EXPECT_EQ(SpeedAfter(ship, kSimBattle, 30), c.expected) << int(c.terrainClass);
  }
}
