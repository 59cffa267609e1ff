// The ship's per-step update: the distance rating, the map's every-step
// run of followers and leaders, the sailing view's edge stop, and the
// battle and victory switches of a leader near the flagship.
#include "ships/ship_update.h"

#include <gtest/gtest.h>

#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "ships/battle_update.h"
#include "ships/route_actions.h"
#include "ships/ship.h"
#include "ships/ship_action_helpers.h"
#include "ships/ship_actions.h"
#include "ships/ship_setup.h"
#include "ships/ship_world.h"
#include "world/image_vars.h"
#include "world/tuning_block.h"

namespace {

int g_orderRuns = 0;
int CountRun(OriginalEntity*) { return ++g_orderRuns, 0; }

class ShipUpdate : public TownShipWorld {
 protected:
  void SetUp() override {
    TownShipWorld::SetUp();
    InitializeOriginalGameplayTuningDefaults();
    g_orderRuns = 0;
    g_pendingViewCallback = nullptr;
    g_presentationFlags = 0;
    flagship = Ship(kAllegiancePlayer, 50000000, 50000000);
  }
  void TearDown() override {
    g_activeSimState = 0;
    g_activeViewId = 0;
    g_pendingViewCallback = nullptr;
    g_presentationFlags = 0;
    TownShipWorld::TearDown();
  }
  static OriginalShip* Ship(uint8_t allegiance, int32_t x, int32_t y) {
    OriginalShip* ship = CreateOriginalShip(1, allegiance);
    EXPECT_NE(ship, nullptr);
    ship->header.x = static_cast<uint32_t>(x), ship->header.y = static_cast<uint32_t>(y);
    return ship;
  }
  static void Run(OriginalShip* ship) { EXPECT_EQ(UpdateOriginalShipVisualState(&ship->header), 1); }
  static void InView(uint32_t view, uint32_t state) { g_activeViewId = view, g_activeSimState = state; }
  OriginalShip* flagship = nullptr;
};

enum Rating { kOrdinary, kFull, kDormant };
Rating RatingOf(const OriginalShip* ship) {
  return (ship->header.flags & kShipDormant) != 0 ? kDormant : (ship->header.flags & kShipFullRate) != 0 ? kFull
                                                                                                          : kOrdinary;
}
void Rate(OriginalShip* ship, Rating r) {
  ship->header.flags &= ~(kShipDormant | kShipFullRate);
  ship->header.flags |= r == kDormant ? kShipDormant : r == kFull ? kShipFullRate : 0;
}

}  // namespace

TEST_F(ShipUpdate, TheRatingMovesOneStepACallAndKeepsItAtAThreshold) {
  struct Case {
    Rating from;
    uint32_t distance;
    Rating step, scratch;
  } cases[] = {
      {kOrdinary, 655360, kOrdinary, kOrdinary}, {kOrdinary, 655359, kFull, kFull},
      {kOrdinary, 2457600, kOrdinary, kOrdinary}, {kOrdinary, 2457601, kDormant, kDormant},
      {kFull, 3000000, kOrdinary, kDormant},     {kFull, 655360, kFull, kOrdinary},
      {kDormant, 100, kOrdinary, kFull},         {kDormant, 2457600, kDormant, kOrdinary},
  };
  OriginalShip* ship = Ship(1, 0, 0);
  for (const Case& c : cases) {
    ship->playerDistance = c.distance;
    Rate(ship, c.from);
    UpdateOriginalShipDistanceFlags(ship);
    EXPECT_EQ(RatingOf(ship), c.step) << c.distance;
    Rate(ship, c.from);
    UpdateOriginalEntityActionCountFlags(ship);
    EXPECT_EQ(RatingOf(ship), c.scratch) << c.distance;
  }
}

TEST_F(ShipUpdate, AFullRateShipFarAwayGoesDormantOnTheSecondCallAndLosesItsOrders) {
  OriginalShip* ship = Ship(1, 0, 0);
  AddOriginalEntityCallbackAction(&ship->header, 0, 1, RunOriginalShipAction004c1b50, 32);  // the route leg
  AddOriginalEntityCallbackAction(&ship->header, 0, 2, CountRun, 17);                     // an order below it
  ASSERT_EQ(ShipActions(ship).size(), 2u);
  Rate(ship, kFull);
  ship->playerDistance = 2457601;
  UpdateOriginalShipDistanceFlags(ship);
  EXPECT_EQ(RatingOf(ship), kOrdinary);
  EXPECT_EQ(ShipActions(ship).size(), 2u);
  UpdateOriginalShipDistanceFlags(ship);
  EXPECT_EQ(RatingOf(ship), kDormant);
  ASSERT_EQ(ShipActions(ship).size(), 1u);
  EXPECT_EQ(ShipActions(ship)[0]->callback, reinterpret_cast<void*>(RunOriginalShipAction004c1b50));
}

TEST_F(ShipUpdate, OnTheMapAFollowerRunsItsOrdersButMeasuresNothing) {
  InView(kViewCaribbeanMap, kSimWorld);
  OriginalShip* leader = Ship(1, 50100000, 50000000);
  OriginalShip* follower = Ship(1, 50100000, 50000000);
  AttachOriginalShipToFleet(follower, leader);
  AddOriginalEntityCallbackAction(&follower->header, 0, 1, CountRun, 29);
  follower->playerDistance = 7;
  for (int step = 0; step < 3; ++step) {
    follower->header.flags &= ~kShipRunNextStep;
    Run(follower);
    EXPECT_NE(follower->header.flags & kShipRunNextStep, 0u);
  }
  EXPECT_EQ(g_orderRuns, 3);
  EXPECT_EQ(follower->playerDistance, 7u);
  EXPECT_EQ(RatingOf(follower), kOrdinary);

  Run(leader);
  EXPECT_EQ(leader->playerDistance, 100000u);
  EXPECT_EQ(RatingOf(leader), kFull);
}

TEST_F(ShipUpdate, TheFlagshipStopsInTheBorderBandOnlyHeadingOut) {
  InView(kViewSailing, kSimSailing);
  flagship->header.x = 1000000;
  struct Case {
    uint8_t wanted;
    bool stops;
  } cases[] = {{200, true}, {100, false}, {129, true}, {128, false}};
  for (const Case& c : cases) {
    PruneOriginalEntityActionsAtDepth(&flagship->header.actionRoot, 0);
    flagship->wantedHeading = c.wanted;
    Run(flagship);
    EXPECT_EQ(CountShipActions(flagship, reinterpret_cast<void*>(RunOriginalShipAction004c5840)), c.stops ? 1 : 0)
        << int{c.wanted};
    EXPECT_EQ(CountShipActions(flagship, reinterpret_cast<void*>(RunOriginalShipAction004c4c70)), c.stops ? 1 : 0)
        << int{c.wanted};
  }
}

TEST_F(ShipUpdate, ALeaderBesideTheFlagshipOpensNoViewUnlessItsCaseHolds) {
  InView(kViewSailing, kSimSailing);
  struct Case {
    bool struck;
    uint32_t encounterFlags;
    OriginalViewCallback* pending;
  } cases[] = {
      {true, 0, OriginalViewInitializer(kViewVictory)},
      {true, 0x100000, nullptr},  // its prize was taken
      {false, 0, nullptr},        // state 7, but the flagship lies astern
  };
  for (const Case& c : cases) {
    InView(kViewSailing, kSimSailing);
    g_pendingViewCallback = nullptr;
    g_presentationFlags = 0;
    OriginalShip* leader = Ship(1, 50010000, 50000000);
    leader->header.heading = 64;  // facing away from the flagship to its west
    leader->encounterState = 7;
    leader->encounterFlags = c.encounterFlags;
    if (c.struck) leader->header.flags |= kShipStruck;
    Run(leader);
    EXPECT_EQ(leader->playerDistance, 10000u);
    EXPECT_EQ(g_pendingViewCallback, c.pending);
    EXPECT_EQ(g_activeSimState, c.pending != nullptr ? kSimStopped : kSimSailing);
    EXPECT_EQ((g_presentationFlags & kPresentationFadedOut) != 0, c.pending != nullptr);
    EXPECT_EQ(leader->header.x, 50010000u);  // no battle placement
  }
}

TEST_F(ShipUpdate, ASailingViewStepClearsTheBattleCounters) {
  InView(kViewSailing, kSimSailing);
  OriginalShip* ship = Ship(1, 90000000, 50000000);
  for (OriginalShipSideGroup& side : ship->sideGroups) side.reloadTimer = 9;
  ship->partnerCooldown = 70, ship->frameAccumulator = 5, ship->headingAccumulator = 4;
  Run(ship);
  for (const OriginalShipSideGroup& side : ship->sideGroups) EXPECT_EQ(side.reloadTimer, 0);
  EXPECT_EQ(ship->partnerCooldown, 0);
  EXPECT_EQ(ship->frameAccumulator, 0);
  EXPECT_EQ(ship->headingAccumulator, 0);
}
