// An audience with a governor, end to end: the real start-up runs headless
// in a child of this test binary on a demo tree written by make_demo_data.
// A helper thread begins a new game from town 48 in 1650, sails to the nearest town whose
// governor receives a newcomer and presses DOCK IN PORT on its arrival
// panel; in the port it presses the sidebar's governor button. Once the
// greeting movie has ended the governor's window is dumped and compared
// with a golden image; then TALK, "Polite", FAREWELL and the close box
// follow, the log showing the audience's states; the sidebar's map button
// and "Yes" lead back to the map and the child closes the window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../app/child_game_driver.h"
#include "../../app/voyage_driver.h"
#include "../sea/new_game_request.h"
#include "fixtures/demo_port_controls.h"
#include "gfx/golden_image.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "platform/display_chain_fixture.h"
#include "platform/frame_dump.h"
#include "platform/window_messages.h"
#include "runtime/image_vars.h"
#include "runtime/log.h"
#include "screens/port/image_vars.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "world/image_vars.h"
#include "world/town_records.h"

namespace {

using namespace child_game;

constexpr char kChild[] = "GovernorProcess.Child";
constexpr char kModeVariable[] = "SM_GOVERNOR_CHILD";
constexpr uint32_t kAudienceDump = 1;
constexpr int32_t kPolite = 3;
// Where the pointer rests while the dump is taken: over no control.
constexpr int kRestX = 40, kRestY = 580;
constexpr int kArrivalSeconds = 180;
constexpr int16_t kStartYear = 1650;
constexpr uint8_t kStartTown = 48;

void Step(const char* what) { ReferenceLog("governor e2e: %s", what); }
void State(const char* when) {
  ReferenceLog("governor e2e: %s, state %d", when, Locked([] { return int{g_governorDialogueState}; }));
}

// A newcomer (fame and infamy 0) is never refused by a governor whose
// admission score is 0 or more.
bool Receives(uint32_t town) {
  int32_t slot = OriginalTownYearSlot(town, g_currentDate.year);
  if (slot < 0) return false;
  const OriginalGovernorYearRecord& governor = g_governorRecords[slot];
  return GovernorAdmissionScore(0, governor.topicKind, 0, g_townRecords[town].governorStanding) >= 0;
}

// Presses the receiving towns nearest the flagship until one gets a route.
bool PlanARouteToAReceivingTown() {
  std::vector<std::pair<int32_t, uint32_t>> towns = Locked(voyage_driver::TownsAround);
  for (const auto& [distance, town] : towns) {
    if (!Locked([town = town] { return Receives(town); })) continue;
    int32_t x = 0, y = 0;
    Locked([&, town = town] {
      WorldToScreen(g_townRecords[town].worldX, g_townRecords[town].worldY, &x, &y);
      return 0;
    });
    Press(x - 3, y - 3);  // the marker's frame ends at its point
    if (WaitFor(voyage_driver::RoutePlanned, 5)) return true;
  }
  return false;
}

bool MovieEnded() {
  GovernorMovieLock lock;
  return g_governorMovieHandle == nullptr && g_governorMoviePendingPath[0] == '\0';
}

void LogGovernorWindow() {
  RECT r = Locked([] {
    const OriginalUiRoot* root = g_frontPortGovernorRoot;
    return RECT{root->left, root->top, root->right, root->bottom};
  });
  ReferenceLog("governor e2e: window at %ld,%ld,%ld,%ld", static_cast<long>(r.left), static_cast<long>(r.top),
               static_cast<long>(r.right), static_cast<long>(r.bottom));
}

bool Audience() {
  if (!ClickControl(g_currentUiRoot, kFrontPortGovernorButton) || !WaitFor([] { return IsOpen(g_frontPortGovernorRoot); }))
    return false;
  State("audience open");
  MoveTo(kRestX, kRestY);
  SDL_Delay(4 * kSettleMs);
  if (!WaitFor(MovieEnded, 30)) return false;
  SDL_Delay(4 * kSettleMs);
  PresentDumpFrame(kAudienceDump);
  LogGovernorWindow();
  if (!ClickControl(g_frontPortGovernorRoot, kGovernorTalk) || !WaitFor([] { return IsOpen(g_governorMannerRoot); }))
    return false;
  Step("manner choices open");
  ClickControl(g_governorMannerRoot, kPolite);
  if (!WaitFor([] { return g_governorDialogueState == kGovernorAudienceAnswered; })) return false;
  State("answered");
  ClickControl(g_frontPortGovernorRoot, kGovernorFarewell);
  if (!WaitFor([] { return g_governorDialogueState == kGovernorAudienceEnded; })) return false;
  State("farewell");
  ClickControl(g_frontPortGovernorRoot, kControlIdCloseBox);
  if (!WaitFor([] { return !IsOpen(g_frontPortGovernorRoot); })) return false;
  if ((Flags() & kPresentationNoSave) == 0) Step("closed, saving allowed again");
  return true;
}

void Drive(std::string) {
  if (WaitFor([] { return Settled(kViewStartupMenu) && IsOpen(g_mainMenuUiRoot); })) {
    Focus();
    Locked([] {
      RequestDemoNewGame(kStartYear, kStartTown);
      return 0;
    });
    bool onTheMap = WaitFor([] { return Settled(kViewCaribbeanMap) && IsOpen(g_currentUiRoot); }, 30);
    if (onTheMap && PlanARouteToAReceivingTown() && voyage_driver::StartVoyage()) {
      MoveTo(kRestX, kRestY);
      if (WaitFor([] { return IsOpen(g_mapOnArrivalRoot); }, kArrivalSeconds) && voyage_driver::EnterPort()) {
        Step("in port");
        if (Audience() && voyage_driver::LeavePortForTheMap()) Step("back on the map");
      }
    }
  }
  PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

// The logged window rectangle; all -1 when none was logged.
demo_port::Rect LoggedWindow(const std::vector<std::string>& log) {
  demo_port::Rect r{-1, -1, -1, -1};
  const std::string prefix = "governor e2e: window at ";
  for (const std::string& line : log)
    if (line.rfind(prefix, 0) == 0)
      sscanf(line.c_str() + prefix.size(), "%d,%d,%d,%d", &r.left, &r.top, &r.right, &r.bottom);
  return r;
}

std::vector<uint8_t> Crop(const std::vector<uint8_t>& bmp, const demo_port::Rect& r) {
  std::vector<uint8_t> rgb;
  for (int y = r.top; y <= r.bottom; ++y)
    for (int x = r.left; x <= r.right; ++x) {
      uint32_t p = DumpPixelAt(bmp, x, y);
      rgb.push_back(static_cast<uint8_t>(p >> 16)), rgb.push_back(static_cast<uint8_t>(p >> 8));
      rgb.push_back(static_cast<uint8_t>(p));
    }
  return rgb;
}

}  // namespace

TEST(GovernorProcess, Child) {
  const char* mode = getenv(kModeVariable);
  if (mode == nullptr) GTEST_SKIP() << "runs as the child of the other GovernorProcess test";
  RunChildGame(Drive, mode);
}

TEST(GovernorProcess, DockingOpensThePortAndTheGovernorReceivesTalksAndSaysFarewell) {
  std::string lifetimeMs = std::to_string(300000 * kSanitizerSlowdown);
  ChildRun run = RunChild(kChild, kModeVariable, "port", lifetimeMs.c_str());
  ASSERT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0);
  EXPECT_TRUE(Has(run.log, "governor e2e: in port"));
  EXPECT_TRUE(Has(run.log, "governor e2e: audience open, state 1"));
  EXPECT_TRUE(Has(run.log, "governor e2e: manner choices open"));
  EXPECT_TRUE(Has(run.log, "governor e2e: answered, state 2"));
  EXPECT_TRUE(Has(run.log, "governor e2e: farewell, state 4"));
  EXPECT_TRUE(Has(run.log, "governor e2e: closed, saving allowed again"));
  EXPECT_TRUE(Has(run.log, "governor e2e: back on the map"));
  demo_port::Rect window = LoggedWindow(run.log);
  ASSERT_GE(window.left, 0) << "no governor window logged";
  std::vector<uint8_t> dump = ReadDumpBytes(run.frames + "/frame_000001.bmp");
  ASSERT_EQ(dump.size(), 54u + 2400u * 600u);
  ExpectGoldenFile("governor_audience", window.right - window.left + 1, window.bottom - window.top + 1, 3,
                   Crop(dump, window), window.left, window.top);
}
