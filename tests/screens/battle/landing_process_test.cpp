// A landing at a demo town, in the real game on the demo tree: the real
// start-up runs headless in a child of this test binary; on the map of a new
// game at town 75 a helper thread presses the marker of town 48 and Start
// Voyage, waits for the arrival panel and presses LAND AT BEACH. Once the
// battle view has settled with its clock stopped under the first deployment
// panel, the battle world is dumped and compared with a golden image (the
// town's buildings, walls, turret, trees and rocks beside the fleet), and
// the scene loaded is that town's. Cancel gives the battle its clock back;
// the leave button to the map and "Yes" go back to the map, and closing the
// window ends the child with 0.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "../../app/child_game_driver.h"
#include "../../app/voyage_driver.h"
#include "../sea/new_game_request.h"
#include "battle_process_steps.h"
#include "entity/entity_render.h"
#include "fixtures/demo_battle_controls.h"
#include "gfx/golden_image.h"
#include "gfx/ui_root_window.h"
#include "platform/display_chain_fixture.h"
#include "platform/frame_dump.h"
#include "platform/window_messages.h"
#include "runtime/log.h"
#include "screens/battle/battle_view.h"
#include "screens/battle/image_vars.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "town/image_vars.h"
#include "world/image_vars.h"

namespace {

using namespace child_game;

constexpr char kChild[] = "LandingProcess.Child";
constexpr char kModeVariable[] = "SM_LANDING_CHILD";
constexpr char kChildLifetimeMs[] = "300000";
constexpr uint32_t kLandedDump = 1;
constexpr int16_t kStartYear = 1650;
constexpr uint8_t kStartTown = 75;
constexpr uint32_t kDestination = 48;
constexpr int32_t kToMapButton = 12;
constexpr int kArrivalSeconds = 180;
// Where the pointer rests while the dump is taken: off the battle world.
constexpr int kRestX = 760, kRestY = 580;

void Step(const char* what) { ReferenceLog("landing e2e: %s", what); }

bool SailToTown() {
  int32_t x = 0, y = 0;
  Locked([&] {
    WorldToScreen(g_townRecords[kDestination].worldX, g_townRecords[kDestination].worldY, &x, &y);
    return 0;
  });
  Press(x - 3, y - 3);  // the marker's frame ends at its point
  if (!WaitFor(voyage_driver::RoutePlanned) || !voyage_driver::StartVoyage()) return false;
  MoveTo(kRestX, kRestY);
  return WaitFor([] { return IsOpen(g_mapOnArrivalRoot); }, kArrivalSeconds);
}

bool Landed() {
  return Settled(kViewBattle) && IsOpen(g_currentUiRoot) && IsOpen(g_deploy1PanelRoot) &&
         g_activeSimState == kSimStopped;
}

void Steps() {
  if (!WaitFor([] { return Settled(kViewStartupMenu) && IsOpen(g_mainMenuUiRoot); })) return;
  Focus();
  Locked([] {
    RequestDemoNewGame(kStartYear, kStartTown);
    return 0;
  });
  if (!WaitFor([] { return Settled(kViewCaribbeanMap) && IsOpen(g_currentUiRoot); })) return;
  SDL_Delay(4 * kSettleMs);
  if (!SailToTown()) return;
  Step("arrival panel");
  SDL_Delay(4 * kSettleMs);
  // The click settles on its own thread while the wait looks.
  std::thread click([] { ClickControl(g_mapOnArrivalRoot, 1); });
  bool landed = WaitFor(Landed, 60);
  click.join();
  if (!landed) return;
  SDL_Delay(4 * kSettleMs);
  PresentDumpFrame(kLandedDump);
  ReferenceLog("landing e2e: landed, scene of town %d, %u buildings",
               Locked([] { return static_cast<int>(og_alias_g_battleTownIndex); }),
               Locked([] { return og_alias_g_buildingListCount; }));
  if (!ClickControl(g_deploy1PanelRoot, kDeploy1Cancel) ||
      !WaitFor([] { return !IsOpen(g_deploy1PanelRoot) && g_activeSimState == kSimBattle; }))
    return;
  Step("the battle runs");
  if (!battle_steps::Leave(kToMapButton) ||
      !WaitFor([] { return Settled(kViewCaribbeanMap) && IsOpen(g_currentUiRoot); }, 60))
    return;
  Step("back on the map");
}

void Drive(std::string) {
  Steps();
  if (g_uiRenderContext != nullptr) PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

// The battle world as the terrain draws it, as RGB triples, with the upper
// panel over it blacked out: the date and fame vary with the voyage.
std::vector<uint8_t> WorldOf(const std::vector<uint8_t>& bmp) {
  const demo_battle::Rect& v = demo_battle::kViewport;
  const demo_battle::Rect& panel = demo_battle::kUpperPanel;
  std::vector<uint8_t> rgb;
  for (int y = v.top; y < v.top + static_cast<int>(kBattleViewportHeight); ++y)
    for (int x = v.left; x < v.left + static_cast<int>(kBattleViewportWidth); ++x) {
      bool masked = x >= panel.left && x <= panel.right && y >= panel.top && y <= panel.bottom;
      uint32_t p = masked ? 0 : DumpPixelAt(bmp, x, y);
      rgb.push_back(static_cast<uint8_t>(p >> 16)), rgb.push_back(static_cast<uint8_t>(p >> 8));
      rgb.push_back(static_cast<uint8_t>(p));
    }
  return rgb;
}

}  // namespace

TEST(LandingProcess, Child) {
  const char* mode = getenv(kModeVariable);
  if (mode == nullptr) GTEST_SKIP() << "runs as the child of the other LandingProcess test";
  RunChildGame(Drive, mode);
}

TEST(LandingProcess, ALandingAtADemoTownShowsItsSceneAndTheMapButtonReturns) {
  ChildRun run = RunChild(kChild, kModeVariable, "landing", kChildLifetimeMs);
  ASSERT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0);
  EXPECT_TRUE(Has(run.log, "landing e2e: arrival panel"));
  EXPECT_TRUE(HasLineStartingWith(run.log, "landing e2e: landed, scene of town 48, "));
  EXPECT_TRUE(Has(run.log, "landing e2e: the battle runs"));
  EXPECT_TRUE(Has(run.log, "landing e2e: back on the map"));
  std::vector<uint8_t> landed = ReadDumpBytes(run.frames + "/frame_000001.bmp");
  ASSERT_EQ(landed.size(), 54u + 2400u * 600u);
  const demo_battle::Rect& v = demo_battle::kViewport;
  ExpectGoldenFile("landing_town", static_cast<int>(kBattleViewportWidth), static_cast<int>(kBattleViewportHeight), 3,
                   WorldOf(landed), v.left, v.top);
}
