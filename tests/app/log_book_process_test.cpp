// The log book over the map on the demo tree: the real start-up (WinMain
// on its low stack) runs in a child of this test binary, headless; a
// helper thread clicks New Game and Begin, presses Esc on the map, which
// opens the log book over it (its frame dumped), then clicks the End Game
// tab and Yes, and the start-up menu shows again, where Esc no longer opens
// the log book.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "child_game_driver.h"
#include "platform/display_chain_fixture.h"
#include "platform/frame_dump.h"
#include "platform/window_messages.h"
#include "runtime/log.h"
#include "shell/image_vars.h"

namespace {

using namespace child_game;

constexpr uint32_t kLogBookDump = 1;
constexpr char kChild[] = "LogBookOverTheMap.Child";
constexpr char kModeVariable[] = "SM_LOG_BOOK_CHILD";

bool LogBookOpen() { return (Flags() & kPresentationLogBookOpen) != 0; }

void EndTheGameFromTheLogBook() {
  if (!ClickControl(g_mainMenuUiRoot, 1) || !WaitFor([] { return IsOpen(g_newGameUiRoot); })) return;
  ClickControl(g_newGameUiRoot, 15);
  if (!WaitFor([] { return Settled(kViewCaribbeanMap); })) return;
  ReferenceLog("log-book e2e: map");
  Key(SDL_SCANCODE_ESCAPE);
  if (!WaitFor([] { return LogBookOpen() && (Flags() & kPresentationFading) == 0; })) return;
  ReferenceLog("log-book e2e: open over view %lu", static_cast<unsigned long>(g_savedViewMode));
  SDL_Delay(kSettleMs);
  PresentDumpFrame(kLogBookDump);
  ClickControl(g_overlayPanels[0].root, 9);
  if (!WaitFor([] { return IsOpen(g_overlayPanels[kOverlayPanelEndGame].root); })) return;
  ReferenceLog("log-book e2e: end game asked");
  ClickControl(g_overlayPanels[kOverlayPanelEndGame].root, 2);
  if (!WaitFor([] { return Settled(kViewStartupMenu) && !LogBookOpen(); })) return;
  if ((Flags() & kPresentationCampaignActive) == 0) ReferenceLog("log-book e2e: start-up menu, no campaign");
  Key(SDL_SCANCODE_ESCAPE);
  SDL_Delay(kSettleMs);
  if (!LogBookOpen()) ReferenceLog("log-book e2e: Esc leaves the log book closed");
  PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

void Drive(std::string) {
  if (!WaitFor([] { return Settled(kViewStartupMenu) && IsOpen(g_mainMenuUiRoot); })) return;
  Focus();
  EndTheGameFromTheLogBook();
}

}  // namespace

TEST(LogBookOverTheMap, Child) {
  const char* mode = getenv(kModeVariable);
  if (mode == nullptr) GTEST_SKIP() << "runs as the child of the other LogBookOverTheMap test";
  RunChildGame(Drive, mode);
}

TEST(LogBookOverTheMap, EscOpensItWithItsTabsAndEndGameYesLeadsToTheStartupMenu) {
  ChildRun run = RunChild(kChild, kModeVariable, "logbook");
  ASSERT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0);
  for (const char* line : {"log-book e2e: map", "log-book e2e: open over view 1", "log-book e2e: end game asked",
                           "log-book e2e: start-up menu, no campaign", "log-book e2e: Esc leaves the log book closed"})
    EXPECT_TRUE(Has(run.log, line)) << line;
  EXPECT_TRUE(HasLineStartingWith(run.log, "transition: begin Opening panel"));
  EXPECT_TRUE(HasLineStartingWith(run.log, "transition: begin Closing panel"));
  // The dump shows the book's background, the tabs over it and their captions.
  std::vector<uint8_t> book = ReadDumpBytes(run.frames + "/frame_000001.bmp");
  ASSERT_EQ(book.size(), 54u + 2400u * 600u);
  uint32_t page = DumpPixelAt(book, 400, 580), tab = DumpPixelAt(book, 12, 20);
  EXPECT_NE(page, 0u) << "faded in";
  EXPECT_NE(tab, page);
  for (int id = 1; id <= 10; ++id) {
    if (id == 5) continue;  // History is hidden
    int left = id < 10 ? 8 + 74 * (id - 1) : 676, right = id < 10 ? left + 69 : 791, glyphs = 0;
    for (int y = 18; y < 46; ++y)
      for (int x = left + 2; x < right - 1; ++x) glyphs += DumpPixelAt(book, x, y) != tab;
    EXPECT_GT(glyphs, 10) << "the caption of tab " << id;
  }
  EXPECT_EQ(DumpPixelAt(book, 8 + 74 * 4 + 30, 30), page) << "no History tab";
}
