// The way from the Caribbean map into the sailing view and back, in the
// real game on the demo tree: the real start-up runs headless in a child of
// this test binary; on the map of a new game a helper thread clicks the
// Crow's Nest button and "Yes" on the leaving confirmation; in the sailing
// view it rests the pointer on a button for its tooltip and right-presses
// open water, which sets a course; once its first refresh advises the way
// to the map, it clicks "Go to Map Screen", first answers "No" (the view
// runs on), then "Yes", and waits for the map. The window's close, also
// after a step that never came, ends the child.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../app/child_game_driver.h"
#include "new_game_request.h"
#include "entity/world_geometry.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_types.h"
#include "platform/window_messages.h"
#include "runtime/log.h"
#include "screens/sea/image_vars.h"
#include "screens/sea/sailing_handler.h"
#include "shell/image_vars.h"

namespace {

using namespace child_game;

constexpr char kChild[] = "CrowsNestProcess.Child";
constexpr char kModeVariable[] = "SM_CROWS_NEST_CHILD";
constexpr int16_t kStartYear = 1650;
constexpr uint8_t kStartTown = 48;
constexpr int32_t kCrowsNestButton = 1004, kMapScreenButton = 84, kInfoRequest = 24;
constexpr int32_t kMessageControl = 2, kYes = 3, kNo = 4;

const char* ConfirmationText() {
  OriginalControlNode* message = FindOriginalRootControl(g_leavingConfirmRoot, kMessageControl);
  const char* text = message != nullptr ? OriginalPayloadTarget<const char>(message->value) : nullptr;
  return text != nullptr ? text : "";
}

// The simulation state once it is the one wanted, or the one it stays at:
// a view or a confirmation may set it a frame after it shows.
uint32_t SimulationStateOnceAt(uint32_t wanted) {
  WaitFor([wanted] { return g_activeSimState == wanted; }, 5);
  return Locked([] { return g_activeSimState; });
}

// Clicks the button, waits for the confirmation and logs its message.
bool AskToLeave(const char* where, int32_t button) {
  if (!ClickControl(g_currentUiRoot, button) || !WaitFor([] { return IsOpen(g_leavingConfirmRoot); })) return false;
  ReferenceLog("crows nest e2e: %s asks \"%s\", simulation state %u", where, Locked(ConfirmationText),
               SimulationStateOnceAt(kSimStopped));
  return true;
}

bool Answer(int32_t button) {
  SDL_Delay(2 * kSettleMs);
  return ClickControl(g_leavingConfirmRoot, button) && WaitFor([] { return !IsOpen(g_leavingConfirmRoot); });
}

bool MapButtonAdvised() {
  OriginalControlNode* button = FindOriginalRootControl(g_currentUiRoot, kMapScreenButton);
  return button != nullptr && (button->flags & kControlDisabled) == 0;
}

// A screen point of open water in the sea area away from the flagship at
// its centre, or x -1 when none is found.
struct ScreenPoint {
  int32_t x = -1, y = -1;
};
ScreenPoint OpenWater() {
  return Locked([] {
    for (int32_t y = 40; y < 540; y += 40)
      for (int32_t x = 40; x < 540; x += 40) {
        if (abs(x - 288) + abs(y - 288) < 120) continue;
        int32_t wx = 0, wy = 0;
        ScreenToWorld(x, y, &wx, &wy);
        if (OriginalSailingSeaAt(wx, wy)) return ScreenPoint{x, y};
      }
    return ScreenPoint{};
  });
}

// The sea area hears right presses (a course to the water pressed) and
// the screen's buttons their pointer entries (tooltips).
void RightPressAndTooltip() {
  ReferenceLog("crows nest e2e: tooltip \"%s\"", TooltipOver(g_currentUiRoot, kInfoRequest).c_str());
  ScreenPoint water = OpenWater();
  if (water.x < 0) return;
  Press(water.x, water.y, SDL_BUTTON_RIGHT);
  if (WaitFor([] { return (g_presentationFlags & kPresentationSailingCourseSet) != 0; }))
    ReferenceLog("crows nest e2e: course set");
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
  if (!AskToLeave("map", kCrowsNestButton) || !Answer(kYes)) return;
  if (!WaitFor([] { return Settled(kViewSailing) && IsOpen(g_currentUiRoot); }, 60)) return;
  ReferenceLog("crows nest e2e: sailing view, simulation state %u", SimulationStateOnceAt(kSimSailing));
  RightPressAndTooltip();
  // The map button starts not advised, so the pointer finds nothing there,
  // until the view's first refresh finds no hostile fleet near.
  if (!WaitFor(MapButtonAdvised, 60)) return;
  if (!AskToLeave("sailing view", kMapScreenButton) || !Answer(kNo)) return;
  uint32_t state = SimulationStateOnceAt(kSimSailing);
  ReferenceLog("crows nest e2e: stayed, view %u, simulation state %u", Locked([] { return g_activeViewId; }), state);
  if (!AskToLeave("sailing view", kMapScreenButton) || !Answer(kYes)) return;
  if (!WaitFor([] { return Settled(kViewCaribbeanMap) && IsOpen(g_currentUiRoot); }, 60)) return;
  ReferenceLog("crows nest e2e: back on the map");
}

void Drive(std::string) {
  Steps();
  if (g_uiRenderContext != nullptr) PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

}  // namespace

TEST(CrowsNestProcess, Child) {
  const char* mode = getenv(kModeVariable);
  if (mode == nullptr) GTEST_SKIP() << "runs as the child of the other CrowsNestProcess test";
  RunChildGame(Drive, mode);
}

TEST(CrowsNestProcess, TheMapsCrowsNestButtonReachesTheSailingViewAndItsMapButtonReturns) {
  // Only a bound for a driver that never closes the window, as long as
  // its waits in a sanitizer build.
  std::string lifetimeMs = std::to_string(120000 * kSanitizerSlowdown);
  ChildRun run = RunChild(kChild, kModeVariable, "crows-nest", lifetimeMs.c_str());
  EXPECT_TRUE(run.result.exited && run.result.exitCode == 0) << run.result.standardError;
  const std::string leave =
      "crows nest e2e: sailing view asks \"Are you sure you want to go to The Map?\", simulation state 0";
  // The open confirmation holds the sailing clock; "No" lets it run again.
  std::vector<std::string> expected = {
      "crows nest e2e: map asks \"Are you sure you want to go to Crow's Nest View?\", simulation state 0",
      "crows nest e2e: sailing view, simulation state 2",
      "crows nest e2e: tooltip \"Exchange Information\"",
      "crows nest e2e: course set",
      leave,
      "crows nest e2e: stayed, view 2, simulation state 2",
      leave,
      "crows nest e2e: back on the map",
  };
  std::vector<std::string> seen;
  for (const std::string& line : run.log)
    if (line.rfind("crows nest e2e: ", 0) == 0) seen.push_back(line);
  EXPECT_EQ(seen, expected);
}
