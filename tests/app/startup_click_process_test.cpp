// Clicking through the start-up menu: the real start-up (WinMain on its
// low stack) runs in a child of this test binary on a demo tree written by
// make_demo_data, headless; a helper thread waits until the main menu has
// faded in and pushes SDL focus, motion, button and key events into the
// window, which reach the menu through the window layer, the mouse device,
// the pointer worker and the window procedure. Case one: New Game, a typed
// captain's name, Begin, and the map with the first day of 1625. Case two:
// Quit, Yes, and the child exits with 0. Case three: Quit, No, and the main
// menu is shown again. Another clicks into each name field in turn and
// types there: Begin takes both names.
#include "child_game_driver.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "app/startup.h"
#include "fixtures/process_runner.h"
#include "gfx/control_geometry.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root_window.h"
#include "os/process_info.h"
#include "os/stack_switch.h"
#include "os/thread.h"
#include "platform/display_chain_fixture.h"
#include "platform/frame_dump.h"
#include "platform/user_types.h"
#include "platform/window_messages.h"
#include "runtime/log.h"
#include "runtime/low_place.h"
#include "runtime/low_stack.h"
#include "shell/image_vars.h"
#include "ships/ship.h"
#include "world/calendar.h"
#include "world/fleet_walk.h"
#include "world/image_vars.h"

namespace {

using namespace child_game;

constexpr uint32_t kMapDump = 1;
constexpr char kChild[] = "StartupClickThrough.Child";
constexpr char kModeVariable[] = "SM_CLICK_THROUGH_CHILD";

// Each case logs what it saw; the parent reads the log.
void NewGameAndBegin() {
  if (!ClickControl(g_mainMenuUiRoot, 1) || !WaitFor([] { return IsOpen(g_newGameUiRoot); })) return;
  ReferenceLog("click-through: new game panel open");
  for (int i = 0; i < 64; ++i) Key(SDL_SCANCODE_BACKSPACE);
  TypeLetters("anne");
  // Keys come through the message queue, clicks through the mouse device:
  // the name must be in before Begin is clicked.
  if (!WaitFor([] { return strcmp(FindOriginalRootControl(g_newGameUiRoot, 3)->caption, "anne") == 0; })) return;
  ClickControl(g_newGameUiRoot, 15);
  if (!WaitFor([] { return Settled(kViewCaribbeanMap); })) return;
  char date[64] = "";
  FormatOriginalCalendarDate(date, &g_currentDate);
  ReferenceLog("click-through: map on %s, captain \"%s\"", date, og_alias_g_currentPlayerName);
  // A few frames of the faded-in map, then its dump.
  SDL_Delay(300);
  PresentDumpFrame(kMapDump);
  PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

// Clicks into the captain's field and types, then into the flagship's:
// each click hands that field the keys, and Begin takes both names.
void NameBothByClicks() {
  if (!ClickControl(g_mainMenuUiRoot, 1) || !WaitFor([] { return IsOpen(g_newGameUiRoot); })) return;
  auto typeInto = [](int32_t id, const char* name) {
    ClickControl(g_newGameUiRoot, id);
    for (int i = 0; i < 64; ++i) Key(SDL_SCANCODE_BACKSPACE);
    TypeLetters(name);
    return WaitFor([&] { return strcmp(FindOriginalRootControl(g_newGameUiRoot, id)->caption, name) == 0; });
  };
  if (!typeInto(3, "anne") || !typeInto(6, "revenge")) {
    ReferenceLog("click-through: names typed \"%s\" and \"%s\"", FindOriginalRootControl(g_newGameUiRoot, 3)->caption,
                 FindOriginalRootControl(g_newGameUiRoot, 6)->caption);
    PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
    return;
  }
  ClickControl(g_newGameUiRoot, 15);
  if (!WaitFor([] { return Settled(kViewCaribbeanMap); })) return;
  const OriginalShip* flagship = OriginalPrimaryShip();
  ReferenceLog("click-through: captain \"%s\" on the \"%s\"", og_alias_g_currentPlayerName,
               flagship != nullptr ? flagship->shipName : "");
  PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

void QuitWith(bool yes) {
  if (!ClickControl(g_mainMenuUiRoot, 3) || !WaitFor([] { return IsOpen(g_stdMessageUiRoot); })) return;
  ReferenceLog("click-through: quit prompt open");
  ClickControl(g_stdMessageUiRoot, yes ? 3 : 4);
  if (yes) return;
  if (!WaitFor([] { return !IsOpen(g_stdMessageUiRoot); })) return;
  SDL_Delay(kSettleMs);
  if (g_activePanelRoot == g_mainMenuUiRoot && IsOpen(g_mainMenuUiRoot) &&
      (g_mainMenuUiRoot->flags & kRootInputBlocked) == 0)
    ReferenceLog("click-through: main menu shown again");
  // The prompt answers keys too: N closes it again.
  if (!ClickControl(g_mainMenuUiRoot, 3) || !WaitFor([] { return IsOpen(g_stdMessageUiRoot); })) return;
  Key(SDL_SCANCODE_N);
  if (WaitFor([] { return !IsOpen(g_stdMessageUiRoot); })) ReferenceLog("click-through: N closed the prompt");
  PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

// Load Game, the demo slot and Load: the refused load brings the panel
// back under the game palette.
// Load Game, a demo slot and Load: 1 once the Load button was pressed.
bool PressLoadOnSlot(int32_t slotControl) {
  if (!ClickControl(g_mainMenuUiRoot, 2) || !WaitFor([] { return IsOpen(g_loadGameUiRoot); })) return false;
  ReferenceLog("click-through: load panel open");
  ClickControl(g_loadGameUiRoot, slotControl);
  if (!WaitFor([] { return (FindOriginalRootControl(g_loadGameUiRoot, 99)->flags & kControlDisabled) == 0; }))
    return false;
  ClickControl(g_loadGameUiRoot, 99);
  return true;
}

// Slot 1 holds a campaign saved on the map: the load enters it.
void LoadTheDemoCampaign() {
  if (PressLoadOnSlot(7) && WaitFor([] {
        return Settled(kViewCaribbeanMap) && (Flags() & (kPresentationRestoring | kPresentationFadedOut)) == 0;
      }))
    ReferenceLog("click-through: the saved campaign on the map, %d/%d", static_cast<int>(g_currentDate.year),
                 static_cast<int>(g_currentDate.month));
  PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

// Slot 1 cut to its header: the load is refused and the panel comes back.
void LoadTheDemoSlot() {
  if (truncate("SavedGames/01.sav", 248) != 0) return;
  if (!PressLoadOnSlot(7)) return;
  // The refused load fades out and back in: its end is looked for once it
  // has begun, or a look taken before the click is handled sees the panel
  // as it was and the window closes before the load runs.
  WaitFor([] { return (Flags() & (kPresentationFadedOut | kPresentationFading)) != 0; });
  if (WaitFor([] {
        return (Flags() & (kPresentationFadedOut | kPresentationFading)) == 0 && IsOpen(g_loadGameUiRoot) &&
               memcmp(g_currentPalette, g_gamePaletteEntries, sizeof g_currentPalette) == 0;
      }))
    ReferenceLog("click-through: load panel shown again");
  PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

// Options, Frame Lock and Main Menu: the options file is written.
void ToggleFrameLock() {
  if (!ClickControl(g_mainMenuUiRoot, 4) || !WaitFor([] { return IsOpen(g_optionsUiRoot); })) return;
  ClickControl(g_optionsUiRoot, 5);
  ClickControl(g_optionsUiRoot, 99);
  if (WaitFor([] { return g_activePanelRoot == g_mainMenuUiRoot; })) ReferenceLog("click-through: options left");
  PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

// A start-up layout whose count runs past its end gives no main menu:
// Escape still quits.
void QuitWithoutTheMenu() {
  if (!WaitFor([] { return Settled(kViewStartupMenu); })) return;
  ReferenceLog("click-through: empty menu settled, main menu %s", g_mainMenuUiRoot == nullptr ? "absent" : "built");
  Focus();
  Key(SDL_SCANCODE_ESCAPE);
}

void Drive(std::string mode) {
  if (mode == "damaged") {
    QuitWithoutTheMenu();
    return;
  }
  if (!WaitFor([] { return Settled(kViewStartupMenu) && IsOpen(g_mainMenuUiRoot); })) {
    ReferenceLog("click-through: the menu never faded in");
    return;
  }
  ReferenceLog("click-through: menu faded in");
  Focus();
  if (mode == "begin") NewGameAndBegin();
  if (mode == "names") NameBothByClicks();
  if (mode == "yes") QuitWith(true);
  if (mode == "no") QuitWith(false);
  if (mode == "load") LoadTheDemoSlot();
  if (mode == "campaign") LoadTheDemoCampaign();
  if (mode == "options") ToggleFrameLock();
}

// The lines from the first that starts with from.
std::vector<std::string> LinesFrom(const std::vector<std::string>& lines, const std::string& from) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind(from, 0) == 0) return {lines.begin() + static_cast<long>(i), lines.end()};
  return {};
}

}  // namespace

TEST(StartupClickThrough, Child) {
  const char* mode = getenv(kModeVariable);
  if (mode == nullptr) GTEST_SKIP() << "runs as the child of the other StartupClickThrough tests";
  RunChildGame(Drive, mode);
}

TEST(StartupClickThrough, NewGameWithATypedNameBeginsOnTheMapOnItsFirstDay) {
  ChildRun run = RunChild(kChild, kModeVariable, "begin");
  ASSERT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0);
  EXPECT_TRUE(Has(run.log, "click-through: new game panel open"));
  EXPECT_TRUE(Has(run.log, "click-through: map on January 1, 1625, captain \"anne\""));
  std::vector<std::string> after = LinesFrom(run.log, "click-through: new game panel open");
  for (const char* line : {"transition: begin Leaving screen", "transition: Loading screen (",
                           "transition: Preparing screen ("})
    EXPECT_TRUE(HasLineStartingWith(after, line)) << line;
  // The dump shows the map's backdrop and the glyphs of its date caption.
  std::vector<uint8_t> map = ReadDumpBytes(run.frames + "/frame_000001.bmp");
  ASSERT_EQ(map.size(), 54u + 2400u * 600u);
  uint32_t sea = DumpPixelAt(map, 20, 20), border = DumpPixelAt(map, 0, 599);
  EXPECT_NE(sea, 0u) << "the backdrop, faded in";
  int caption = 0;
  for (int y = 560; y < 600; ++y)
    for (int x = 280; x < 520; ++x) caption += DumpPixelAt(map, x, y) != sea && DumpPixelAt(map, x, y) != border;
  EXPECT_GT(caption, 40) << "the date caption's glyphs";
}

TEST(StartupClickThrough, AClickIntoEitherNameFieldTakesTheTypingAndBeginTakesBothNames) {
  ChildRun run = RunChild(kChild, kModeVariable, "names");
  ASSERT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0);
  EXPECT_TRUE(Has(run.log, "click-through: captain \"anne\" on the \"revenge\""));
}

TEST(StartupClickThrough, QuitAndYesEndsTheGameWithZero) {
  ChildRun run = RunChild(kChild, kModeVariable, "yes");
  ASSERT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0);
  EXPECT_TRUE(Has(run.log, "click-through: quit prompt open"));
  EXPECT_TRUE(HasLineStartingWith(run.log, "RunGameMainLoop returned 0"));
  EXPECT_FALSE(HasLineStartingWith(run.log, "window: SALTMARROW_EXIT_AFTER_MS=30000 elapsed"))
      << "the game did not quit by itself";
}

TEST(StartupClickThrough, QuitAndNoShowsTheMainMenuAgain) {
  ChildRun run = RunChild(kChild, kModeVariable, "no");
  ASSERT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0);
  EXPECT_TRUE(Has(run.log, "click-through: main menu shown again"));
  EXPECT_TRUE(Has(run.log, "click-through: N closed the prompt"));
}

TEST(StartupClickThrough, ARefusedLoadShowsThePanelAgain) {
  ChildRun run = RunChild(kChild, kModeVariable, "load");
  ASSERT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_TRUE(Has(run.log, "click-through: load panel open"));
  EXPECT_TRUE(Has(run.log, "save-guard: refusing a campaign save with an invalid descriptor or short fixed prefix"));
  EXPECT_TRUE(Has(run.log, "load: Invalid Identifier in save file: 'SavedGames/01.sav'"));

  EXPECT_TRUE(Has(run.log, "click-through: load panel shown again"));
}

TEST(StartupClickThrough, LoadingTheDemoCampaignEntersItsMap) {
  ChildRun run = RunChild(kChild, kModeVariable, "campaign");
  ASSERT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0) << run.result.standardError;
  EXPECT_TRUE(Has(run.log, "load: 'SavedGames/01.sav' restored"));
  EXPECT_TRUE(Has(run.log, "click-through: the saved campaign on the map, 1625/0"));
}

TEST(StartupClickThrough, OptionsFrameLockAndMainMenuWriteTheOptionsFile) {
  ChildRun run = RunChild(kChild, kModeVariable, "options");
  ASSERT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_TRUE(Has(run.log, "click-through: options left"));
  std::vector<uint8_t> options = ReadDumpBytes(run.directory + "/Saltmarrow.cfg");
  ASSERT_EQ(options.size(), 21u);
  EXPECT_EQ(options[2], 0) << "frame lock off";
}

TEST(StartupClickThrough, ADamagedLayoutIsNamedOnceAndEscapeStillQuits) {
  // A window count past the file: every window's controls lie outside it.
  const LayoutDamage& windowsPastTheEnd = kLayoutDamages[1];
  ChildRun run = RunChildWithDamagedFile("gfx/su/su.qxt", windowsPastTheEnd, kChild, kModeVariable, "damaged");
  ASSERT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0);
  EXPECT_TRUE(Has(run.log, "click-through: empty menu settled, main menu absent"));
  int named = 0;
  for (const std::string& line : run.log) named += line.find("gfx/su/su.qxt refused: ") != std::string::npos;
  EXPECT_EQ(named, 1);
  EXPECT_TRUE(HasLineStartingWith(run.log, "RunGameMainLoop returned 0"));
  bool timedOut = false;
  for (const std::string& line : run.log)
    timedOut |= line.rfind("window: SALTMARROW_EXIT_AFTER_MS=", 0) == 0 && line.find(" elapsed") != std::string::npos;
  EXPECT_FALSE(timedOut) << "the game did not quit by itself";
}
