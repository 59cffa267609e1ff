// P and Esc in the real start-up menu (the route of child_game_driver.h):
// P pauses and the next frame dump shows the "Game Paused" box at the top
// left, a second P removes it; Esc on the main menu opens the quit prompt,
// and Esc on another panel returns to the main menu.
#include "child_game_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display_chain_fixture.h"
#include "platform/frame_dump.h"
#include "platform/window_messages.h"
#include "runtime/log.h"

namespace {

using namespace child_game;

constexpr char kChild[] = "PauseProcess.Child";
constexpr char kModeVariable[] = "SM_PAUSE_PROCESS_CHILD";
constexpr uint32_t kPausedDump = 1, kResumedDump = 2;

bool Paused() { return (Flags() & kPresentationPaused) != 0; }

void PauseTwice() {
  Key(SDL_SCANCODE_P);
  if (!WaitFor([] { return Paused() && IsOpen(g_pausedMessageRoot); })) return;
  ReferenceLog("pause: box at (%ld, %ld)", static_cast<long>(g_pausedMessageRoot->left),
               static_cast<long>(g_pausedMessageRoot->top));
  SDL_Delay(200);
  PresentDumpFrame(kPausedDump);
  Key(SDL_SCANCODE_P);
  if (!WaitFor([] { return !Paused() && g_pausedMessageRoot == nullptr; })) return;
  ReferenceLog("pause: resumed");
  SDL_Delay(200);
  PresentDumpFrame(kResumedDump);
}

void EscapeTwice() {
  Key(SDL_SCANCODE_ESCAPE);
  if (WaitFor([] { return IsOpen(g_stdMessageUiRoot); })) ReferenceLog("escape: quit prompt open");
  Key(SDL_SCANCODE_N);
  if (!WaitFor([] { return !IsOpen(g_stdMessageUiRoot); })) return;
  SDL_Delay(kSettleMs);
  if (!ClickControl(g_mainMenuUiRoot, 4) || !WaitFor([] { return g_activePanelRoot == g_optionsUiRoot; })) return;
  ReferenceLog("escape: options panel open");
  Key(SDL_SCANCODE_ESCAPE);
  if (WaitFor([] { return g_activePanelRoot == g_mainMenuUiRoot && IsOpen(g_mainMenuUiRoot) && !IsOpen(g_optionsUiRoot); }))
    ReferenceLog("escape: back on the main menu");
}

void Drive(std::string mode) {
  if (!WaitFor([] { return Settled(kViewStartupMenu) && IsOpen(g_mainMenuUiRoot); })) {
    ReferenceLog("pause: the menu never faded in");
    return;
  }
  Focus();
  if (mode == "pause") PauseTwice();
  if (mode == "escape") EscapeTwice();
  PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

// Pixels of the dump's top-left corner that differ from the other dump's.
int ChangedPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int right, int bottom) {
  int changed = 0;
  for (int y = 0; y < bottom; ++y)
    for (int x = 0; x < right; ++x) changed += DumpPixelAt(a, x, y) != DumpPixelAt(b, x, y);
  return changed;
}

// The child's run in a mode, which must have ended the game with 0.
ChildRun RunEnded(const char* mode) {
  ChildRun run = RunChild(kChild, kModeVariable, mode);
  EXPECT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0);
  return run;
}

}  // namespace

TEST(PauseProcess, Child) {
  const char* mode = getenv(kModeVariable);
  if (mode == nullptr) GTEST_SKIP() << "runs as the child of the other PauseProcess tests";
  RunChildGame(Drive, mode);
}

TEST(PauseProcess, PShowsTheBoxAtTheTopLeftAndASecondPRemovesIt) {
  ChildRun run = RunEnded("pause");
  EXPECT_TRUE(Has(run.log, "pause: box at (0, 0)"));
  EXPECT_TRUE(Has(run.log, "pause: resumed"));
  std::vector<uint8_t> paused = ReadDumpBytes(run.frames + "/frame_000001.bmp");
  std::vector<uint8_t> resumed = ReadDumpBytes(run.frames + "/frame_000002.bmp");
  ASSERT_EQ(paused.size(), 54u + 2400u * 600u);
  ASSERT_EQ(resumed.size(), paused.size());
  // The box covers the top left corner; nothing else of the menu moves.
  EXPECT_GT(ChangedPixels(paused, resumed, 60, 20), 400);
  EXPECT_EQ(ChangedPixels(paused, resumed, 800, 600) - ChangedPixels(paused, resumed, 200, 60), 0);
}

TEST(PauseProcess, EscOpensTheQuitPromptFromTheMainMenuAndReturnsFromAnotherPanel) {
  ChildRun run = RunEnded("escape");
  EXPECT_TRUE(Has(run.log, "escape: quit prompt open"));
  EXPECT_TRUE(Has(run.log, "escape: options panel open"));
  EXPECT_TRUE(Has(run.log, "escape: back on the main menu"));
}
