// The front port view's frame: what entering it sets, and what leaving it
// clears (the landing-site flag, the fleet's supply crisis flags and day
// counters, the town's pending trial).
#include <gtest/gtest.h>

#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "screens/port/image_vars.h"
#include "shell/image_vars.h"
#include "ships/ship.h"
#include "world/image_vars.h"
#include "world/world_fixture.h"

namespace {

using FrontPortView = TownWorld;

TEST_F(FrontPortView, EnteringSetsTheViewAndAllowsSaving) {
  g_presentationFlags = kPresentationQuitting | kPresentationNoSave | kPresentationSimulationView;
  InitializeFrontPortView(nullptr);
  EXPECT_EQ(g_activeViewId, kViewFrontPort);
  EXPECT_EQ(g_activeSimState, kSimStopped);
  EXPECT_EQ(g_targetFrameRate, kFrontPortFrameRate);
  EXPECT_EQ(g_presentationFlags & (kPresentationNoSave | kPresentationSimulationView), 0u);
  EXPECT_EQ(g_teardownViewCallback, TeardownFrontPortView);
  EXPECT_EQ(g_restoreViewCallback(nullptr), 1);
  g_presentationFlags = 0;
}

TEST_F(FrontPortView, LeavingClearsTheSupplyStateOfEveryFleetShipAndThePendingTrial) {
  OriginalShip* flagship = CreateOriginalShip(0, kAllegiancePlayer);
  OriginalShip* follower = CreateOriginalShip(3, kAllegiancePlayer);
  AttachOriginalShipToFleet(follower, flagship);
  for (OriginalShip* ship : {flagship, follower}) {
    ship->foodCounter = ship->waterCounter = ship->provisionCounter = 3;
    ship->rumCounter = ship->starvationCounter = 4;
  }
  og_pack_g_fleetSupplyCrisisFlags = 0x1f;
  g_townTrialPending = 1;
  g_activeViewId = kViewFrontPort;
  g_presentationFlags = kPresentationQuitting | kPresentationLandingSitePort;
  TeardownFrontPortView(nullptr);
  EXPECT_EQ(g_activeViewId, 0u);
  EXPECT_EQ(g_presentationFlags, kPresentationQuitting);
  EXPECT_EQ(og_pack_g_fleetSupplyCrisisFlags, 0);
  EXPECT_EQ(g_townTrialPending, 0);
  for (OriginalShip* ship : {flagship, follower}) {
    EXPECT_EQ(ship->foodCounter | ship->waterCounter | ship->provisionCounter | ship->rumCounter |
                  ship->starvationCounter,
              0);
  }
  g_presentationFlags = 0;
}

}  // namespace
