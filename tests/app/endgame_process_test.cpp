// A career voted out, end to end: the real start-up (WinMain on its low
// stack) runs in a child of this test binary on a demo tree written by
// make_demo_data, headless. A helper thread begins a new game from the
// menu, then, on the map and under the UI lock, sets the fame and the
// outcome code 4 and requests the end-game view; once its window has faded
// in it clicks the window's button (control 2), and the start-up menu opens
// on the hall of fame with the career entered at half its fame as "Voted
// Out" (below the demo hall of fame's row of 35,000). Before the click the
// pointer goes round the screen and back, and leaves no trail. Runs on a
// damaged end-game layout reach the same row, with or without the window.
#include "child_game_driver.h"
#include "voyage_driver.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>

#include "gfx/control.h"
#include "gfx/display_context.h"
#include "gfx/ui_root.h"
#include "platform/display_chain_fixture.h"
#include "platform/frame_dump.h"
#include "platform/user_types.h"
#include "platform/window_messages.h"
#include "runtime/log.h"
#include "screens/aftermath/image_vars.h"
#include "shell/image_vars.h"
#include "shell/view.h"
#include "world/fleet_gold.h"
#include "world/image_vars.h"

namespace {

using namespace child_game;

constexpr char kChild[] = "EndgameVotedOut.Child";
constexpr char kModeVariable[] = "SM_ENDGAME_CHILD";
constexpr uint32_t kBeforeRoundDump = 1, kAfterRoundDump = 2;

// The map recomputes the score from the fleet's valuation every step and
// at its teardown: the bonus makes that valuation 61,000.
void RequestVotedOut() {
  EnterOriginalUiLock();
  AggregateOriginalFleetValuation();
  og_alias_g_playerScoreBonus += 61000 - static_cast<int32_t>(og_alias_g_playerScoreTotal);
  AggregateOriginalFleetValuation();
  g_endgameOutcomeCode = 4;
  RequestOriginalView(InitializeOriginalEndgameView);
  LeaveOriginalUiLock();
}

void LogHallOfFameRowOf(const char* captain) {
  for (int32_t r = 0; r < 10; ++r) {
    int32_t id = 10 * (r + 1);
    if (strcmp(FindOriginalRootControl(g_hallOfFameUiRoot, id)->caption, captain) != 0) continue;
    ReferenceLog("endgame: hall of fame row %d: %s, fame %s, %s", r, captain,
                 FindOriginalRootControl(g_hallOfFameUiRoot, id + 3)->caption,
                 FindOriginalRootControl(g_hallOfFameUiRoot, id + 5)->caption);
  }
}

// Frames with the pointer at one place, before and after a round over the
// whole screen: the view draws nothing of its own, so a spot its windows
// leave bare would keep the pointer's trail.
void LeadThePointerRoundAndBack() {
  MoveTo(100, 100);
  SDL_Delay(300);
  PresentDumpFrame(kBeforeRoundDump);
  for (PointerAt p : {PointerAt{300, 500}, PointerAt{700, 80}, PointerAt{760, 560}, PointerAt{100, 100}}) MoveTo(p.x, p.y);
  SDL_Delay(300);
  PresentDumpFrame(kAfterRoundDump);
}

void Drive(std::string) {
  if (!WaitFor([] { return Settled(kViewStartupMenu) && IsOpen(g_mainMenuUiRoot); })) return;
  Focus();
  if (!voyage_driver::BeginANewGame()) return;
  ReferenceLog("endgame: on the map");
  RequestVotedOut();
  // A damaged layout may give no window: the view then goes on by itself.
  if (!WaitFor([] {
        return (Settled(kViewEndgame) && IsOpen(g_endgameVotedOutRoot)) ||
               (Settled(kViewStartupMenu) && IsOpen(g_hallOfFameUiRoot));
      }))
    return;
  if (__atomic_load_n(&g_activeViewId, __ATOMIC_ACQUIRE) == kViewEndgame) {
    ReferenceLog("endgame: voted out window open");
    LeadThePointerRoundAndBack();
    ClickControl(g_endgameVotedOutRoot, 2);
  }
  if (WaitFor([] { return Settled(kViewStartupMenu) && IsOpen(g_hallOfFameUiRoot); })) {
    ReferenceLog("endgame: hall of fame open");
    LogHallOfFameRowOf("anne");
  }
  PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

}  // namespace

TEST(EndgameVotedOut, Child) {
  const char* mode = getenv(kModeVariable);
  if (mode == nullptr) GTEST_SKIP() << "runs as the child of the other EndgameVotedOut test";
  RunChildGame(Drive, mode);
}

TEST(EndgameVotedOut, TheButtonLeadsToTheHallOfFameWithTheCareerAtHalfItsFame) {
  ChildRun run = RunChild(kChild, kModeVariable, "voted-out");
  ASSERT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0);
  EXPECT_TRUE(Has(run.log, "endgame: on the map"));
  EXPECT_TRUE(Has(run.log, "endgame: voted out window open"));
  EXPECT_TRUE(Has(run.log, "endgame: hall of fame open"));
  EXPECT_TRUE(Has(run.log, "endgame: hall of fame row 6: anne, fame 30500, Voted Out"));
  std::vector<uint8_t> before = ReadDumpBytes(run.frames + "/frame_000001.bmp");
  std::vector<uint8_t> after = ReadDumpBytes(run.frames + "/frame_000002.bmp");
  ASSERT_EQ(before.size(), 54u + 2400u * 600u);
  int trail = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) trail += DumpPixelAt(before, x, y) != DumpPixelAt(after, x, y);
  EXPECT_EQ(trail, 0) << "pixels the pointer's round left changed";
}

TEST(EndgameVotedOut, ADamagedLayoutIsNamedOnceAndTheCareerStillEndsInTheHallOfFame) {
  ExpectEachLayoutDamageNamedOnce("gfx/eg/eg.qxt", kChild, kModeVariable, "damaged",
                                  {"endgame: hall of fame open", "endgame: hall of fame row 6: anne, fame 30500, Voted Out"});
}
