// The port's least visit: its first update clears the fleet window's
// request and makes the map pending with the black fade, once.
#include <gtest/gtest.h>

#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "screens/port/front_port_view.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/caribbean_map_view.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "world/world_fixture.h"

namespace {

using LeastPortVisit = TownWorld;

TEST_F(LeastPortVisit, TheFirstUpdateSendsThePlayerBackToTheMap) {
  g_worldMapFlags = kWorldMapOpenFleetWindow | kWorldMapZoomed;
  g_pendingViewCallback = nullptr;
  g_presentationFlags = kPresentationQuitting;
  InitializeFrontPortView(nullptr);
  EXPECT_EQ(g_pendingViewCallback, nullptr) << "the initializer's switch would drop it";
  g_updateViewCallback(nullptr);
  EXPECT_EQ(g_pendingViewCallback, InitializeCaribbeanMapView);
  EXPECT_EQ(g_worldMapFlags, kWorldMapZoomed);
  EXPECT_NE(g_presentationFlags & kPresentationFadedOut, 0u);
  g_worldMapFlags = kWorldMapOpenFleetWindow;
  g_updateViewCallback(nullptr);
  EXPECT_EQ(g_worldMapFlags, kWorldMapOpenFleetWindow) << "asked once while the map is pending";
  g_pendingViewCallback = nullptr;
  g_presentationFlags = 0;
  g_worldMapFlags = 0;
}

}  // namespace
