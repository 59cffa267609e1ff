// The log book over the map on the demo tree: the real start-up (WinMain
// on its low stack) runs in a child of this test binary, headless; a
// helper thread clicks New Game and Begin, presses Esc on the map, which
// opens the log book over it (its frame dumped), then clicks the End Game
// tab and Yes, and the start-up menu shows again, where Esc no longer opens
// the log book. A second run opens the Fleet tab instead (its frame
// dumped) and right-clicks the flagship's picture, which raises the ship
// information window with the starting crew. Runs on a damaged map layout
// show the log book still opening on Esc, and the way back out of it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "child_game_driver.h"
#include "entity/entity.h"
#include "fixtures/logbook_files.h"
#include "frontend/log_book.h"
#include "gfx/control.h"
#include "gfx/ui_root_window.h"
#include "platform/display_chain_fixture.h"
#include "platform/frame_dump.h"
#include "platform/window_messages.h"
#include "runtime/file_descriptors.h"
#include "runtime/file_entries.h"
#include "runtime/log.h"
#include "save/image_vars.h"
#include "save/save_guard.h"
#include "shell/image_vars.h"
#include "ships/ship.h"
#include "world/image_vars.h"

namespace {

using namespace child_game;

constexpr uint32_t kLogBookDump = 1, kFleetDump = 2;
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

bool OpenTheLogBookOnANewGame() {
  if (!ClickControl(g_mainMenuUiRoot, 1) || !WaitFor([] { return IsOpen(g_newGameUiRoot); })) return false;
  ClickControl(g_newGameUiRoot, 15);
  if (!WaitFor([] { return Settled(kViewCaribbeanMap); })) return false;
  Key(SDL_SCANCODE_ESCAPE);
  return WaitFor([] { return LogBookOpen() && (Flags() & kPresentationFading) == 0; });
}

// The value caption of the row of a heading of the ship information list.
std::string ListedValue(int32_t heading, int32_t row) {
  OriginalControlNode* list = FindOriginalRootControl(g_overlayPanels[kOverlayPanelShipInformation].root, 20000);
  OriginalControlNode* items =
      list != nullptr ? FindOriginalControl(list->firstChild, list->childCount, -39, 0) : nullptr;
  OriginalControlNode* h =
      items != nullptr ? FindOriginalControl(items->firstChild, items->childCount, heading, 0) : nullptr;
  OriginalControlNode* r = h != nullptr ? FindOriginalControl(h->firstChild, h->childCount, row, 0) : nullptr;
  return r != nullptr && r->firstChild != nullptr ? r->firstChild->caption : "(none)";
}

void ListTheFleetAndItsFlagshipsCrew() {
  if (!OpenTheLogBookOnANewGame()) return;
  ClickControl(g_overlayPanels[0].root, 1);
  OriginalUiRoot* fleet = g_overlayPanels[1].root;
  if (!WaitFor([fleet] { return IsOpen(fleet); })) return;
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship != nullptr && std::string(FindOriginalRootControl(fleet, 107)->caption) == flagship->shipName)
    ReferenceLog("log-book e2e: fleet row 0 names the flagship");
  SDL_Delay(kSettleMs);
  PresentDumpFrame(kFleetDump);
  ClickControl(fleet, 108, SDL_BUTTON_RIGHT);
  if (!WaitFor([] { return IsOpen(g_overlayPanels[kOverlayPanelShipInformation].root); })) return;
  bool crew = ListedValue(3, 0) == std::to_string(flagship->marineCount) &&
              ListedValue(3, 1) == std::to_string(flagship->gunnerCount) &&
              ListedValue(3, 2) == std::to_string(flagship->sailorCount);
  OriginalControlNode* list = FindOriginalRootControl(g_overlayPanels[kOverlayPanelShipInformation].root, 20000);
  OriginalControlNode* officers = FindOriginalControl(list->firstChild->firstChild, list->firstChild->childCount, 4, 0);
  ReferenceLog("log-book e2e: ship information: crew %s, %d officers", crew ? "as aboard" : "differs",
               officers != nullptr ? officers->childCount : -1);
  PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

// Saves the new game into slot 2 under a typed name, then opens the log
// book again and names what its Load panel lists for that slot.
// The flagship as the log names it: its class and save index, or none.
void LogFlagship(const char* when) {
  auto* flagship = reinterpret_cast<OriginalEntity*>(static_cast<uintptr_t>(g_primaryShip));
  if (flagship == nullptr) {
    ReferenceLog("log-book e2e: %s, no flagship", when);
    return;
  }
  ReferenceLog("log-book e2e: %s, flagship of class %lu in view %lu", when,
               static_cast<unsigned long>(flagship->entityClass), static_cast<unsigned long>(g_activeViewId));
}

// The listed slot 2 loaded from the log book's Load panel: the campaign
// replaces the running one and the map comes back.
void LoadSlotTwo(OriginalUiRoot* load) {
  constexpr int32_t kSlotTwo = 3, kLoadAction = 99;
  LogFlagship("before the load");
  ClickControl(load, kSlotTwo);
  ClickControl(load, kLoadAction);
  if (!WaitFor([] {
        return !LogBookOpen() && Settled(kViewCaribbeanMap) && (Flags() & kPresentationRestoring) == 0;
      }))
    return;
  LogFlagship("loaded");
}

void SaveIntoSlotTwoAndListIt(bool loadIt = false) {
  constexpr int32_t kSaveTab = 7, kLoadTab = 6, kSlotTwo = 3, kSaveAction = 99;
  if (!OpenTheLogBookOnANewGame()) return;
  ClickControl(g_overlayPanels[0].root, kSaveTab);
  OriginalUiRoot* save = g_overlayPanels[kOverlayPanelSave].root;
  if (!WaitFor([save] { return IsOpen(save); })) return;
  ClickControl(save, kSlotTwo);
  TypeLetters("kidd");
  ClickControl(save, kSaveAction);
  if (!WaitFor([] { return !LogBookOpen() && Settled(kViewCaribbeanMap); })) return;
  int slot = OriginalOpen("SavedGames/02.sav", kOpenBinary);
  ReferenceLog("log-book e2e: saved; the load check gives %d", SaveGuardCheckLoad(slot));
  OriginalClose(slot);
  Key(SDL_SCANCODE_ESCAPE);
  if (!WaitFor([] { return LogBookOpen() && (Flags() & kPresentationFading) == 0; })) return;
  ClickControl(g_overlayPanels[0].root, kLoadTab);
  OriginalUiRoot* load = g_overlayPanels[kOverlayPanelLoad].root;
  if (!WaitFor([load] { return IsOpen(load); })) return;
  ReferenceLog("log-book e2e: load lists '%s' '%s'", static_cast<const char*>(g_saveSlotRows[2].name),
               g_saveSlotRows[2].description);
  if (loadIt) LoadSlotTwo(load);
  PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

void Drive(std::string mode) {
  if (!WaitFor([] { return Settled(kViewStartupMenu) && IsOpen(g_mainMenuUiRoot); })) return;
  Focus();
  if (mode == "fleet")
    ListTheFleetAndItsFlagshipsCrew();
  else if (mode == "save")
    SaveIntoSlotTwoAndListIt();
  else if (mode == "load")
    SaveIntoSlotTwoAndListIt(true);
  else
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
  std::vector<QxtControl> tabs = DemoLogBookTabs();
  ASSERT_EQ(tabs.size(), 10u);
  for (QxtControl& t : tabs) {
    t.left += kLogBookClientInset, t.right += kLogBookClientInset;
    t.top += kLogBookClientInset, t.bottom += kLogBookClientInset;
  }
  uint32_t page = DumpPixelAt(book, 400, 580), tab = DumpPixelAt(book, tabs[0].left + 1, tabs[0].top + 1);
  EXPECT_NE(page, 0u) << "faded in";
  EXPECT_NE(tab, page);
  for (const QxtControl& t : tabs) {
    if (t.id == 5) continue;  // History is hidden
    int glyphs = 0;
    for (int y = t.top + 2; y < t.bottom - 1; ++y)
      for (int x = t.left + 2; x < t.right - 1; ++x) glyphs += DumpPixelAt(book, x, y) != tab;
    EXPECT_GT(glyphs, 10) << "the caption of tab " << t.id;
  }
  EXPECT_EQ(DumpPixelAt(book, (tabs[4].left + tabs[4].right) / 2, (tabs[4].top + tabs[4].bottom) / 2), page)
      << "no History tab";
}

TEST(LogBookOverTheMap, TheFleetTabListsTheFlagshipAndARightPressOnItShowsItsCrew) {
  ChildRun run = RunChild(kChild, kModeVariable, "fleet");
  ASSERT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0);
  EXPECT_TRUE(Has(run.log, "log-book e2e: fleet row 0 names the flagship"));
  EXPECT_TRUE(Has(run.log, "log-book e2e: ship information: crew as aboard, 3 officers"));
  // Row 0 (y 74-109 on the screen, the page's client at 44, 68) shows the
  // picture and the name's glyphs over its backdrop; row 1 below it is blank.
  std::vector<uint8_t> fleet = ReadDumpBytes(run.frames + "/frame_000002.bmp");
  ASSERT_EQ(fleet.size(), 54u + 2400u * 600u);
  EXPECT_NE(DumpPixelAt(fleet, 80, 90), DumpPixelAt(fleet, 405, 78)) << "the ship's picture";
  auto glyphs = [&](int top) {
    int count = 0;
    for (int y = top; y < top + 36; ++y)
      for (int x = 122; x < 398; ++x) count += DumpPixelAt(fleet, x, y) != DumpPixelAt(fleet, 405, top + 4);
    return count;
  };
  EXPECT_GT(glyphs(74), 10) << "the flagship's name";
  EXPECT_EQ(glyphs(112), 0) << "no second ship";
}

// Saving slot 2 on a new game: the guard's line gives the file's size, the
// file passes the load check's structure (its header read back here), and
// the reopened Load panel lists the typed name and the description.
TEST(LogBookOverTheMap, SavingSlotTwoWritesTheSlotFileAndTheLoadPanelListsIt) {
  ChildRun run = RunChild(kChild, kModeVariable, "save");
  ASSERT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0);
  EXPECT_TRUE(Has(run.log, "log-book e2e: saved; the load check gives 1"));
  std::vector<uint8_t> slot = ReadDumpBytes(run.directory + "/SavedGames/02.sav");
  ASSERT_GE(slot.size(), 248u);
  EXPECT_TRUE(Has(run.log, "save-guard: 'SavedGames/02.sav' written (" + std::to_string(slot.size()) + " bytes)"));
  std::string name(reinterpret_cast<const char*>(slot.data() + 4));
  std::string description(reinterpret_cast<const char*>(slot.data() + 68));
  EXPECT_NE(name.find("kidd"), std::string::npos) << name;
  EXPECT_FALSE(description.empty());
  EXPECT_TRUE(Has(run.log, "log-book e2e: load lists '" + name + "' '" + description + "'"));
}

// Slot 2 saved and loaded again from the log book: the guard checks it, the
// campaign replaces the running one and the map comes back with the
// flagship.
TEST(LogBookOverTheMap, LoadingSlotTwoBringsTheCampaignBackOnTheMap) {
  ChildRun run = RunChild(kChild, kModeVariable, "load");
  ASSERT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0);
  EXPECT_TRUE(Has(run.log, "log-book e2e: before the load, flagship of class 1 in view 16"));
  EXPECT_TRUE(Has(run.log, "load: 'SavedGames/02.sav' restored"));
  EXPECT_TRUE(Has(run.log, "log-book e2e: loaded, flagship of class 1 in view 1"));
}

// A damaged map layout is named once; Esc still opens the log book over the
// map, whatever of it was built, and its End Game leads back to the menu.
TEST(LogBookOverTheMap, ADamagedMapLayoutIsNamedOnceAndTheLogBookStillLeadsBackToTheMenu) {
  ExpectEachLayoutDamageNamedOnce("gfx/ms2/ms2.qxt", kChild, kModeVariable, "damaged",
                                  {"log-book e2e: map", "log-book e2e: open over view 1", "log-book e2e: end game asked",
                                   "log-book e2e: start-up menu, no campaign"});
}
