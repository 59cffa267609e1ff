// The road a newcomer takes on the demo tree, in one child game driven by
// pointer and keys only: New Game, a click into the captain's field and
// typing, a click into the flagship's field and typing, Begin; on the map a
// right press on a filter opens its choices and one on a town its card;
// the Crow's Nest View and back; a voyage to a town nearby and its arrival
// panel, docking in port; then Esc, End Game and No, which closes the log
// book, and again with Yes, which leads back to the start-up menu. The map,
// the arrival panel and the sailing view's controls are dumped and
// compared with golden images whose captions and texts can be read.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "child_game_driver.h"
#include "fixtures/demo_map_controls.h"
#include "frontend/log_book.h"
#include "gfx/golden_image.h"
#include "gfx/ui_root_window.h"
#include "platform/display_chain_fixture.h"
#include "platform/frame_dump.h"
#include "platform/window_messages.h"
#include "runtime/log.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "ships/ship.h"
#include "voyage_driver.h"
#include "world/image_vars.h"

namespace {

using namespace child_game;

constexpr char kChild[] = "DemoRoad.Child";
constexpr char kModeVariable[] = "SM_DEMO_ROAD_CHILD";
constexpr uint32_t kMapDump = 1, kArrivalDump = 2, kSailingDump = 3;
constexpr int32_t kCaptainField = 3, kFlagshipField = 6, kBegin = 15;
constexpr int32_t kCrowsNestButton = 1004, kMapScreenButton = 84, kYes = 3;
constexpr int32_t kEndGameTab = 9, kEndGameYes = 2, kEndGameNo = 3;
// Where the pointer rests while a dump is taken: over no control.
constexpr int kRestX = 760, kRestY = 590;

void Step(const char* what) { ReferenceLog("demo road: %s", what); }

void Rest() {
  MoveTo(kRestX, kRestY);
  SDL_Delay(4 * kSettleMs);
}

bool NameBothByClicks() {
  if (!ClickControl(g_mainMenuUiRoot, 1) || !WaitFor([] { return IsOpen(g_newGameUiRoot); })) return false;
  auto typeInto = [](int32_t id, const char* name) {
    ClickControl(g_newGameUiRoot, id);
    for (int i = 0; i < 64; ++i) Key(SDL_SCANCODE_BACKSPACE);
    TypeLetters(name);
    return WaitFor([&] { return strcmp(FindOriginalRootControl(g_newGameUiRoot, id)->caption, name) == 0; });
  };
  if (!typeInto(kCaptainField, "anne") || !typeInto(kFlagshipField, "revenge")) return false;
  ClickControl(g_newGameUiRoot, kBegin);
  if (!WaitFor([] { return Settled(kViewCaribbeanMap) && IsOpen(g_currentUiRoot); }, 30)) return false;
  std::string names = Locked([] {
    const OriginalShip* flagship = OriginalPrimaryShip();
    return std::string(og_alias_g_currentPlayerName) + " on the " + (flagship != nullptr ? flagship->shipName : "");
  });
  ReferenceLog("demo road: map, captain %s", names.c_str());
  return true;
}

bool FilterChoicesAndTownCard() {
  auto importChoices = [] { return (g_worldMapFlags & kWorldMapImportListOpen) != 0; };
  if (!ClickControl(g_currentUiRoot, 10, SDL_BUTTON_RIGHT) || !WaitFor(importChoices)) return false;
  Step("filter choices open");
  if (!ClickControl(g_currentUiRoot, 10, SDL_BUTTON_RIGHT) || !WaitFor([&] { return !importChoices(); })) return false;
  std::vector<std::pair<int32_t, uint32_t>> towns = Locked(voyage_driver::TownsAround);
  if (towns.empty()) return false;
  int32_t x = 0, y = 0;
  Locked([&] {
    WorldToScreen(g_townRecords[towns[0].second].worldX, g_townRecords[towns[0].second].worldY, &x, &y);
    return 0;
  });
  Press(x - 3, y - 3, SDL_BUTTON_RIGHT);
  if (!WaitFor([] { return IsOpen(g_townInfoRoot); })) return false;
  Step("town card open");
  return ClickControl(g_townInfoRoot, kControlIdCloseBox) && WaitFor([] { return !IsOpen(g_townInfoRoot); });
}

bool Leave(int32_t button) {
  if (!ClickControl(g_currentUiRoot, button) || !WaitFor([] { return IsOpen(g_leavingConfirmRoot); })) return false;
  SDL_Delay(2 * kSettleMs);
  return ClickControl(g_leavingConfirmRoot, kYes) && WaitFor([] { return !IsOpen(g_leavingConfirmRoot); });
}

bool CrowsNestAndBack() {
  if (!Leave(kCrowsNestButton) || !WaitFor([] { return Settled(kViewSailing) && IsOpen(g_currentUiRoot); }, 60))
    return false;
  Step("sailing view");
  // The map button is advised once the view's first refresh finds no
  // hostile fleet near: the dump waits for that, so its buttons are settled.
  auto mapAdvised = [] {
    OriginalControlNode* map = FindOriginalRootControl(g_currentUiRoot, kMapScreenButton);
    return map != nullptr && (map->flags & kControlDisabled) == 0;
  };
  if (!WaitFor(mapAdvised, 60)) return false;
  Rest();
  PresentDumpFrame(kSailingDump);
  if (!Leave(kMapScreenButton)) return false;
  return WaitFor([] { return Settled(kViewCaribbeanMap) && IsOpen(g_currentUiRoot); }, 60);
}

// The arrival panel's screen rectangle, logged for the parent's crop.
void LogArrivalPanel() {
  RECT r = Locked([] {
    RECT area{};
    const OriginalUiRoot* root = g_mapOnArrivalRoot;
    area.left = root->left, area.top = root->top, area.right = root->right, area.bottom = root->bottom;
    return area;
  });
  ReferenceLog("demo road: arrival panel at %ld,%ld,%ld,%ld", static_cast<long>(r.left), static_cast<long>(r.top),
               static_cast<long>(r.right), static_cast<long>(r.bottom));
}

bool VoyageAndDock() {
  if (!voyage_driver::PlanARoute() || !voyage_driver::StartVoyage()) return false;
  Step("voyage");
  MoveTo(kRestX, kRestY);
  if (!WaitFor([] { return IsOpen(g_mapOnArrivalRoot); }, 180)) return false;
  Rest();
  PresentDumpFrame(kArrivalDump);
  LogArrivalPanel();
  return voyage_driver::DockInPort();
}

bool LogBookOpen() { return (Flags() & kPresentationLogBookOpen) != 0; }

bool AskToEndTheGame() {
  Key(SDL_SCANCODE_ESCAPE);
  if (!WaitFor([] { return LogBookOpen() && (Flags() & kPresentationFading) == 0; })) return false;
  ClickControl(g_overlayPanels[0].root, kEndGameTab);
  return WaitFor([] { return IsOpen(g_overlayPanels[kOverlayPanelEndGame].root); });
}

bool EndTheGame() {
  if (!AskToEndTheGame()) return false;
  ClickControl(g_overlayPanels[kOverlayPanelEndGame].root, kEndGameNo);
  if (!WaitFor([] { return !LogBookOpen() && Settled(kViewCaribbeanMap); })) return false;
  if ((Flags() & kPresentationCampaignActive) != 0) Step("No closed the log book, the career goes on");
  if (!AskToEndTheGame()) return false;
  ClickControl(g_overlayPanels[kOverlayPanelEndGame].root, kEndGameYes);
  if (!WaitFor([] { return Settled(kViewStartupMenu) && !LogBookOpen(); }, 30)) return false;
  if ((Flags() & kPresentationCampaignActive) == 0) Step("Yes ended the career at the start-up menu");
  return true;
}

void Drive(std::string) {
  if (WaitFor([] { return Settled(kViewStartupMenu) && IsOpen(g_mainMenuUiRoot); })) {
    Focus();
    if (NameBothByClicks()) {
      Rest();
      PresentDumpFrame(kMapDump);
      if (FilterChoicesAndTownCard() && CrowsNestAndBack() && VoyageAndDock()) {
        Step("docked and back on the map");
        EndTheGame();
      }
    }
  }
  PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

// The dump's rectangle (inclusive) as RGB triples.
std::vector<uint8_t> Crop(const std::vector<uint8_t>& bmp, int left, int top, int right, int bottom) {
  std::vector<uint8_t> rgb;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      uint32_t p = DumpPixelAt(bmp, x, y);
      rgb.push_back(static_cast<uint8_t>(p >> 16)), rgb.push_back(static_cast<uint8_t>(p >> 8));
      rgb.push_back(static_cast<uint8_t>(p));
    }
  return rgb;
}

void ExpectGoldenCrop(const std::string& name, const std::vector<uint8_t>& bmp, int left, int top, int right,
                      int bottom) {
  ExpectGoldenFile(name, right - left + 1, bottom - top + 1, 3, Crop(bmp, left, top, right, bottom), left, top);
}

}  // namespace

TEST(DemoRoad, Child) {
  const char* mode = getenv(kModeVariable);
  if (mode == nullptr) GTEST_SKIP() << "runs as the child of the other DemoRoad test";
  RunChildGame(Drive, mode);
}

TEST(DemoRoad, ANewcomersRoadFromTheMenuToTheEndOfACareerReadsAndAnswers) {
  std::string lifetimeMs = std::to_string(300000 * kSanitizerSlowdown);
  ChildRun run = RunChild(kChild, kModeVariable, "road", lifetimeMs.c_str(), {{"SALTMARROW_FRAME_DUMP_FRAMES", "1,2,3"}});
  ASSERT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0);
  for (const char* line :
       {"demo road: map, captain anne on the revenge", "demo road: filter choices open", "demo road: town card open",
        "demo road: sailing view", "demo road: voyage", "demo road: docked and back on the map",
        "demo road: No closed the log book, the career goes on", "demo road: Yes ended the career at the start-up menu"})
    EXPECT_TRUE(Has(run.log, line)) << line;

  // The map's buttons and its date; the viewport's sea is the map test's,
  // the fleet's bars and the adviser change with the career.
  std::vector<uint8_t> map = ReadDumpBytes(run.frames + "/frame_000001.bmp");
  ASSERT_EQ(map.size(), 54u + 2400u * 600u);
  ExpectGoldenCrop("road_map_column", map, demo_map::kColumnLeft, 0, 799, 495);
  ExpectGoldenCrop("road_map_bottom", map, 0, 489, 540, 599);

  std::vector<uint8_t> arrival = ReadDumpBytes(run.frames + "/frame_000002.bmp");
  ASSERT_EQ(arrival.size(), 54u + 2400u * 600u);
  long left = -1, top = -1, right = -1, bottom = -1;
  const std::string prefix = "demo road: arrival panel at ";
  for (const std::string& line : run.log)
    if (line.rfind(prefix, 0) == 0) sscanf(line.c_str() + prefix.size(), "%ld,%ld,%ld,%ld", &left, &top, &right, &bottom);
  ASSERT_GE(left, 0) << "the arrival panel's place";
  ExpectGoldenCrop("road_arrival_panel", arrival, static_cast<int>(left), static_cast<int>(top),
                   static_cast<int>(right), static_cast<int>(bottom));

  std::vector<uint8_t> sailing = ReadDumpBytes(run.frames + "/frame_000003.bmp");
  ASSERT_EQ(sailing.size(), 54u + 2400u * 600u);
  // The eighteen buttons; the lines above them follow the sea around.
  ExpectGoldenCrop("road_sailing_buttons", sailing, 580, 255, 795, 328);
}
