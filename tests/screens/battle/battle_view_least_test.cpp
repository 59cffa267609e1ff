// The battle view's least form: it clears the pending landing, stops the
// world and makes the map pending from its first update, once.
#include "screens/battle/battle_view_least.h"

#include <gtest/gtest.h>

#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/caribbean_map_view.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "world/world_fixture.h"

namespace {

using LeastBattleView = TownWorld;

TEST_F(LeastBattleView, ALandingComesBackToTheMap) {
  g_worldMapFlags = kWorldMapLandingPending | kWorldMapArrived;
  g_pendingViewCallback = nullptr;
  g_presentationFlags = kPresentationQuitting | kPresentationSimulationView;
  InitializeBattleScreenView(nullptr);
  EXPECT_EQ(g_worldMapFlags, kWorldMapArrived);
  EXPECT_EQ(g_activeViewId, kViewBattle);
  EXPECT_EQ(g_activeSimState, kSimStopped);
  EXPECT_EQ(g_presentationFlags & kPresentationSimulationView, 0u);
  EXPECT_EQ(g_pendingViewCallback, nullptr);
  g_updateViewCallback(nullptr);
  EXPECT_EQ(g_pendingViewCallback, InitializeCaribbeanMapView);
  EXPECT_NE(g_presentationFlags & kPresentationFadedOut, 0u);
  g_pendingViewCallback = nullptr;
  g_presentationFlags = 0;
  g_worldMapFlags = 0;
}

}  // namespace
