// The player's input in a sea battle, in the real game on the demo tree:
// the real start-up runs headless in a child of this test binary; on the
// map of a new game a helper thread takes the Crow's Nest View and places a
// hostile ship ahead of the flagship, which opens the battle. On the
// battle screen it clicks the flagship (selected), left-clicks the hostile
// ship (the attack order, "Targeting" in the ticker), clicks open water
// (the flagship sails there: code 119), releases SHIPS (the fleet
// selected), clicks the overview map (the camera moves), and leaves by the
// map button and "Yes". Closing the window ends the child.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../../app/child_game_driver.h"
#include "../sea/new_game_request.h"
#include "battle_process_steps.h"
#include "entity/entity.h"
#include "entity/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "platform/window_messages.h"
#include "runtime/log.h"
#include "screens/battle/image_vars.h"
#include "terrain/terrain_source.h"

namespace {

using namespace child_game;
using battle_steps::ClickEntity;
using battle_steps::Point;
using battle_steps::Visible;

constexpr char kChild[] = "BattleInputProcess.Child";
constexpr char kModeVariable[] = "SM_BATTLE_INPUT_CHILD";
constexpr char kChildLifetimeMs[] = "300000";
constexpr int16_t kStartYear = 1650;
constexpr uint8_t kStartTown = 48;
constexpr int32_t kCrowsNestButton = 1004, kShipsButton = 21, kToMapButton = 12;
constexpr uint8_t kSailOrder = 119;

void Say(const char* what) { ReferenceLog("battle input e2e: %s", what); }

bool FlagshipSelected() {
  const OriginalShip* flagship = OriginalPrimaryShip();
  return flagship != nullptr && (flagship->header.flags & kEntitySelected) != 0;
}

// A screen point of open water in the battle world clear of both ships,
// or x -1.
Point OpenWater(const OriginalEntity* hostile) {
  Point flag = battle_steps::OnScreen(&OriginalPrimaryShip()->header), enemy = battle_steps::OnScreen(hostile);
  for (int y = 200; y < 520; y += 40)
    for (int x = 160; x < 600; x += 40) {
      if (abs(x - flag.x) + abs(y - flag.y) < 120 || abs(x - enemy.x) + abs(y - enemy.y) < 120) continue;
      int32_t wx = 0, wy = 0;
      ScreenToWorld(x, y, &wx, &wy);
      uint8_t c = ReadOriginalTerrainClassAtWorld(wx, wy, 0);
      if (c >= kFirstWaterClass && c <= 16) return Point{x, y};
    }
  return Point{};
}

bool TargetingShown() {
  for (auto* m = g_battleMessageHead; m != nullptr; m = static_cast<OriginalBattleMessageRecord*>(m->next))
    if (strncmp(reinterpret_cast<const char*>(m->text), "Targeting ", 10) == 0) return true;
  return false;
}

void Fight(OriginalShip* hostile) {
  // Follow mode off, so that the camera stays where the clicks land.
  Locked([] { return __atomic_and_fetch(&g_presentationFlags, ~kPresentationSingleSelection, __ATOMIC_ACQ_REL); });
  SDL_Delay(4 * kSettleMs);
  if (ClickEntity(&OriginalPrimaryShip()->header) && WaitFor(FlagshipSelected)) Say("flagship selected");
  Locked([hostile] {
    CenterOriginalCameraOnEntity(&hostile->header);
    return 0;
  });
  SDL_Delay(4 * kSettleMs);
  if (ClickEntity(&hostile->header) && WaitFor(TargetingShown)) Say("targeting in the ticker");
  Point water = Locked([hostile] { return OpenWater(&hostile->header); });
  if (Visible(water)) {
    MoveTo(water.x, water.y);
    SDL_Delay(2 * kSettleMs);
    Press(water.x, water.y);
    if (WaitFor([] { return OriginalPrimaryShip()->statusMode == kSailOrder; }))
      ReferenceLog("battle input e2e: sailing, code %u", uint32_t{kSailOrder});
    else
      ReferenceLog("battle input e2e: water at %d,%d gave code %u", water.x, water.y,
                   Locked([] { return uint32_t{OriginalPrimaryShip()->statusMode}; }));
  } else {
    Say("no open water on the screen");
  }
  Locked([] {
    ClearOriginalEntitySelection();
    return 0;
  });
  if (ClickControl(g_currentUiRoot, kShipsButton) && WaitFor(FlagshipSelected)) Say("fleet selected");
  int32_t before = Locked([] { return g_cameraTargetX + g_cameraTargetY; });
  Press(demo_battle::kOverview.left + 10, demo_battle::kOverview.top + 10);
  if (WaitFor([before] { return g_cameraTargetX + g_cameraTargetY != before; })) Say("overview moved the camera");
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
  if (!battle_steps::Leave(kCrowsNestButton) ||
      !WaitFor([] { return Settled(kViewSailing) && IsOpen(g_currentUiRoot); }, 60))
    return;
  OriginalShip* hostile = battle_steps::PlaceHostileShip();
  if (hostile == nullptr || !WaitFor([] { return Settled(kViewBattle) && IsOpen(g_currentUiRoot); }, 60)) return;
  Say("battle view");
  Fight(hostile);
  if (!battle_steps::Leave(kToMapButton) ||
      !WaitFor([] { return Settled(kViewCaribbeanMap) && IsOpen(g_currentUiRoot); }, 60))
    return;
  Say("back on the map");
}

void Drive(std::string) {
  Steps();
  if (g_uiRenderContext != nullptr) PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

}  // namespace

TEST(BattleInputProcess, Child) {
  const char* mode = getenv(kModeVariable);
  if (mode == nullptr) GTEST_SKIP() << "runs as the child of the other BattleInputProcess test";
  RunChildGame(Drive, mode);
}

TEST(BattleInputProcess, ClicksSelectAttackSailAndMoveTheCamera) {
  ChildRun run = RunChild(kChild, kModeVariable, "battle input", kChildLifetimeMs);
  ASSERT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0);
  for (const char* line : {"battle input e2e: battle view", "battle input e2e: flagship selected",
                           "battle input e2e: targeting in the ticker", "battle input e2e: sailing, code 119",
                           "battle input e2e: fleet selected",
                           "battle input e2e: overview moved the camera", "battle input e2e: back on the map"})
    EXPECT_TRUE(Has(run.log, line)) << line;
}
