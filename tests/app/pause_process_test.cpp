// P and Esc in the real start-up menu (the route of child_game_driver.h):
// P pauses and the next frame dump shows the "Game Paused" box in the
// middle of the display, a second P removes it; Esc on the main menu opens the quit prompt,
// and Esc on another panel returns to the main menu.
#include "child_game_driver.h"

#include <gtest/gtest.h>

#include <cstdio>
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
  const OriginalUiRoot* box = g_pausedMessageRoot;
  ReferenceLog("pause: box from (%ld, %ld) to (%ld, %ld)", static_cast<long>(box->left), static_cast<long>(box->top),
               static_cast<long>(box->right), static_cast<long>(box->bottom));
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

// Pixels of the dump's rectangle that differ from the other dump's.
int ChangedPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int left, int top, int right,
                  int bottom) {
  int changed = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) changed += DumpPixelAt(a, x, y) != DumpPixelAt(b, x, y);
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

TEST(PauseProcess, PShowsTheBoxInTheMiddleAndASecondPRemovesIt) {
  ChildRun run = RunEnded("pause");
  long left = 0, top = 0, right = 0, bottom = 0;
  for (const std::string& line : run.log)
    sscanf(line.c_str(), "pause: box from (%ld, %ld) to (%ld, %ld)", &left, &top, &right, &bottom);
  EXPECT_NEAR(left + right, 799, 1);
  EXPECT_NEAR(top + bottom, 599, 1);
  EXPECT_GT(right - left, 100) << "the text and its padding";
  EXPECT_GT(bottom - top, 20);
  EXPECT_TRUE(Has(run.log, "pause: resumed"));
  std::vector<uint8_t> paused = ReadDumpBytes(run.frames + "/frame_000001.bmp");
  std::vector<uint8_t> resumed = ReadDumpBytes(run.frames + "/frame_000002.bmp");
  ASSERT_EQ(paused.size(), 54u + 2400u * 600u);
  ASSERT_EQ(resumed.size(), paused.size());
  // The box covers its rectangle; nothing else of the menu moves.
  int inside = ChangedPixels(paused, resumed, left, top, right, bottom);
  EXPECT_GT(inside, 400);
  EXPECT_EQ(ChangedPixels(paused, resumed, 0, 0, 799, 599) - inside, 0);
}

TEST(PauseProcess, EscOpensTheQuitPromptFromTheMainMenuAndReturnsFromAnotherPanel) {
  ChildRun run = RunEnded("escape");
  EXPECT_TRUE(Has(run.log, "escape: quit prompt open"));
  EXPECT_TRUE(Has(run.log, "escape: options panel open"));
  EXPECT_TRUE(Has(run.log, "escape: back on the main menu"));
}
