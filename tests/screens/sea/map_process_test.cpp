// A new game on the Caribbean map, on the demo tree: the real start-up
// (WinMain on its low stack) runs headless in a child of this test binary
// with frame dumps; once the start-up menu stands the new game is made
// pending as the new game panel does, from start town 48. On the settled map
// the picture is dumped and compared with a golden image; a helper thread
// rests the pointer on a button for its tooltip, right-presses the import
// filter twice (its choices open and close) and the marker of town 75 (its
// card opens, and its close box closes it); then it presses the marker of
// town 75, a few days' sail away, which plans
// the flagship's route, and Start Voyage, which sets the fleet moving; a
// later dump, once the flagship has sailed on, shows the planned route line
// and the flagship's icon moved along it. The child waits for the arrival at
// town 75 and its panel, presses DOCK IN PORT, leaves the port by its map
// button and "Yes" and comes back to the map with the fleet in port;
// closing the window then ends it with 0.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "../../app/child_game_driver.h"
#include "../../app/voyage_driver.h"
#include "entity/action_tree.h"
#include "entity/entity.h"
#include "entity/image_vars.h"
#include "entity/world_geometry.h"
#include "fixtures/demo_map_controls.h"
#include "frontend/new_game.h"
#include "gfx/golden_image.h"
#include "gfx/ui_root_window.h"
#include "new_game_request.h"
#include "platform/display_chain_fixture.h"
#include "platform/frame_dump.h"
#include "platform/window_messages.h"
#include "runtime/log.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "shell/palette_transition.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "world/image_vars.h"

namespace {

using namespace child_game;

constexpr char kChild[] = "MapProcess.Child";
constexpr char kModeVariable[] = "SM_MAP_CHILD";
constexpr uint32_t kSettledDump = 1, kVoyageDump = 2;
constexpr int16_t kStartYear = 1650;
constexpr uint8_t kStartTown = 48;
constexpr uint32_t kDestination = 75;
// The later dump waits until the flagship is this far (screen pixels, both
// axes summed) from its start; the whole sail to town 75 takes some 15 to
// 30 s on an idle machine, so the waits leave ample room.
constexpr int kSailedPixels = 24;
constexpr int kSailSeconds = 60, kArrivalSeconds = 180;
constexpr char kChildLifetimeMs[] = "300000";

struct Point {
  int32_t x = -1, y = -1;
};

Point FlagshipOnScreen() {
  Point p;
  if (OriginalShip* flagship = OriginalPrimaryShip()) WorldToScreen(ShipX(flagship), ShipY(flagship), &p.x, &p.y);
  return p;
}

bool RoutePlanned() {
  OriginalShip* flagship = OriginalPrimaryShip();
  return flagship != nullptr &&
         FindOriginalEntityActionByTag(&flagship->header.actionRoot, kKindPlayerRoute) != nullptr;
}

void SailToTheDestination(Point start) {
  int32_t x = 0, y = 0;
  const OriginalTownRecord& town = g_townRecords[kDestination];
  Locked([&] {
    WorldToScreen(town.worldX, town.worldY, &x, &y);
    return 0;
  });
  // The marker's frame ends at its point: press inside it.
  Press(x - 3, y - 3);
  if (!WaitFor(RoutePlanned)) return;
  ReferenceLog("map e2e: route to town %d", Locked([] { return int{og_alias_g_shipDestinationTownIndex}; }));
  Press(demo_map::Centre(demo_map::kStartVoyage.left, demo_map::kStartVoyage.right),
        demo_map::Centre(demo_map::kStartVoyage.top, demo_map::kStartVoyage.bottom));
  if (!WaitFor([] { return (g_worldMapFlags & kWorldMapVoyage) != 0; })) return;
  ReferenceLog("map e2e: voyage, simulation state %u", Locked([] { return g_activeSimState; }));
  MoveTo(760, 580);
  auto sailed = [start] {
    Point p = FlagshipOnScreen();
    return abs(p.x - start.x) + abs(p.y - start.y) >= kSailedPixels;
  };
  if (!WaitFor(sailed, kSailSeconds)) return;
  PresentDumpFrame(kVoyageDump);
  Point later = Locked(FlagshipOnScreen);
  ReferenceLog("map e2e: sailing flagship at %d,%d", later.x, later.y);
  if (WaitFor([] { return g_activeSimState == kSimStopped; }, kArrivalSeconds)) ReferenceLog("map e2e: stopped");
}

// The controls the layout gives right presses and pointer entries: a
// filter button's choices open and close, a town marker opens the town's
// card, a button shows its tooltip.
void RightPressesAndTooltips() {
  ReferenceLog("map e2e: tooltip \"%s\"", TooltipOver(g_currentUiRoot, 1002).c_str());
  auto importChoices = [] { return (g_worldMapFlags & kWorldMapImportListOpen) != 0; };
  if (!ClickControl(g_currentUiRoot, 10, SDL_BUTTON_RIGHT) || !WaitFor(importChoices)) return;
  ReferenceLog("map e2e: import choices open");
  if (!ClickControl(g_currentUiRoot, 10, SDL_BUTTON_RIGHT) || !WaitFor([&] { return !importChoices(); })) return;
  ReferenceLog("map e2e: import choices closed");
  int32_t x = 0, y = 0;
  const OriginalTownRecord& town = g_townRecords[kDestination];
  Locked([&] {
    WorldToScreen(town.worldX, town.worldY, &x, &y);
    return 0;
  });
  Press(x - 3, y - 3, SDL_BUTTON_RIGHT);
  if (!WaitFor([] { return IsOpen(g_townInfoRoot); })) return;
  ReferenceLog("map e2e: town card of %d", Locked([] { return int{g_mapSelectedTown}; }));
  if (!ClickControl(g_townInfoRoot, kControlIdCloseBox) || !WaitFor([] { return !IsOpen(g_townInfoRoot); })) return;
  ReferenceLog("map e2e: town card closed");
}

void DockInPort() {
  if (!WaitFor([] { return IsOpen(g_mapOnArrivalRoot); })) return;
  std::string caption = Locked([] {
    OriginalControlNode* title = FindOriginalRootControl(g_mapOnArrivalRoot, kControlIdTitle);
    return std::string(title != nullptr ? title->caption : "");
  });
  ReferenceLog("map e2e: arrival panel \"%s\"", caption.c_str());
  SDL_Delay(4 * kSettleMs);
  if (!voyage_driver::EnterPort()) return;
  ReferenceLog("map e2e: in port");
  if (!voyage_driver::LeavePortForTheMap()) return;
  ReferenceLog("map e2e: back on the map, in port %d", Locked(voyage_driver::InPortOnTheMap) ? 1 : 0);
}

void Drive(std::string) {
  if (!WaitFor([] { return Settled(kViewStartupMenu) && IsOpen(g_mainMenuUiRoot); })) return;
  Focus();
  MoveTo(760, 580);
  Locked([] {
    RequestDemoNewGame(kStartYear, kStartTown);
    return 0;
  });
  if (!WaitFor([] { return Settled(kViewCaribbeanMap) && IsOpen(g_currentUiRoot); })) return;
  ReferenceLog("map e2e: map open, %u town markers", Locked([] { return g_entityClassSlots[kSceneryClass].count; }));
  SDL_Delay(4 * kSettleMs);
  PresentDumpFrame(kSettledDump);
  Point start = Locked(FlagshipOnScreen);
  ReferenceLog("map e2e: settled flagship at %d,%d", start.x, start.y);
  RightPressesAndTooltips();
  SailToTheDestination(start);
  DockInPort();
  PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

std::vector<uint8_t> ViewportOf(const std::vector<uint8_t>& bmp) {
  std::vector<uint8_t> rgb;
  const demo_map::Rect& v = demo_map::kViewport;
  for (int y = v.top; y <= v.bottom; ++y)
    for (int x = v.left; x <= v.right; ++x) {
      uint32_t p = DumpPixelAt(bmp, x, y);
      rgb.push_back(static_cast<uint8_t>(p >> 16)), rgb.push_back(static_cast<uint8_t>(p >> 8));
      rgb.push_back(static_cast<uint8_t>(p));
    }
  return rgb;
}

// The flagship's point the child logged with the dump taken when.
Point LoggedFlagship(const std::vector<std::string>& log, const std::string& when) {
  std::string prefix = "map e2e: " + when + " flagship at ";
  Point p;
  for (const std::string& line : log)
    if (line.rfind(prefix, 0) == 0) sscanf(line.c_str() + prefix.size(), "%d,%d", &p.x, &p.y);
  return p;
}

// The icon is drawn centred on the point; the dump may lag the point by a
// frame, so one pixel either way counts.
bool HasColourNear(const std::vector<uint8_t>& bmp, Point p, uint32_t colour) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (DumpPixelAt(bmp, p.x + dx, p.y + dy) == colour) return true;
  return false;
}

int CountDifferent(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int n = 0;
  for (size_t i = 0; i + 2 < a.size() && i + 2 < b.size(); i += 3) n += memcmp(&a[i], &b[i], 3) != 0;
  return n;
}

}  // namespace

TEST(MapProcess, Child) {
  const char* mode = getenv(kModeVariable);
  if (mode == nullptr) GTEST_SKIP() << "runs as the child of the other MapProcess test";
  RunChildGame(Drive, mode);
}

TEST(MapProcess, ANewGameOpensTheMapAndATownPressPlansTheVoyage) {
  ChildRun run = RunChild(kChild, kModeVariable, "map", kChildLifetimeMs);
  ASSERT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0);
  EXPECT_TRUE(HasLineStartingWith(run.log, "map e2e: map open"));
  EXPECT_TRUE(Has(run.log, "map e2e: tooltip \"Zoom in\""));
  EXPECT_TRUE(Has(run.log, "map e2e: import choices open"));
  EXPECT_TRUE(Has(run.log, "map e2e: import choices closed"));
  EXPECT_TRUE(Has(run.log, "map e2e: town card of 75"));
  EXPECT_TRUE(Has(run.log, "map e2e: town card closed"));
  EXPECT_TRUE(Has(run.log, "map e2e: route to town 75"));
  EXPECT_TRUE(Has(run.log, "map e2e: voyage, simulation state 1"));
  std::vector<uint8_t> settled = ReadDumpBytes(run.frames + "/frame_000001.bmp");
  std::vector<uint8_t> voyage = ReadDumpBytes(run.frames + "/frame_000002.bmp");
  ASSERT_EQ(settled.size(), 54u + 2400u * 600u);
  ASSERT_EQ(voyage.size(), settled.size());
  const demo_map::Rect& v = demo_map::kViewport;
  ExpectGoldenFile("map_new_game", v.right - v.left + 1, v.bottom - v.top + 1, 3, ViewportOf(settled), v.left, v.top);
  // The planned route is drawn over the picture in its own colour.
  EXPECT_GT(CountDifferent(ViewportOf(settled), ViewportOf(voyage)), 20) << "the route line";

  // The flagship's icon left its start and stands further along the route.
  Point start = LoggedFlagship(run.log, "settled"), later = LoggedFlagship(run.log, "sailing");
  ASSERT_GE(start.x, v.left) << "no settled flagship point";
  ASSERT_GE(later.x, v.left) << "the flagship never sailed " << kSailedPixels << " pixels";
  uint32_t icon = DumpPixelAt(settled, start.x, start.y);
  EXPECT_FALSE(HasColourNear(settled, later, icon)) << "the icon's colour is the map's there";
  EXPECT_TRUE(HasColourNear(voyage, later, icon)) << "no icon at " << later.x << "," << later.y;
  EXPECT_NE(DumpPixelAt(voyage, start.x, start.y), icon) << "the icon still at its start";
  EXPECT_TRUE(HasLineStartingWith(run.log, "map-arrival: town=75 "));
  EXPECT_TRUE(Has(run.log, "map e2e: stopped"));
  EXPECT_TRUE(Has(run.log, std::string("map e2e: arrival panel \"Arrived at ") + g_townNames[kDestination] + "\""));
  EXPECT_TRUE(Has(run.log, "map e2e: in port"));
  EXPECT_TRUE(Has(run.log, "map e2e: back on the map, in port 1"));
}
