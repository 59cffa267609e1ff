// A new game on the Caribbean map, on the demo tree: the real start-up
// (WinMain on its low stack) runs headless in a child of this test binary
// with frame dumps; once the start-up menu stands the new game is made
// pending as the new game panel does, from start town 48. On the settled map
// the picture is dumped and compared with a golden image; then a helper
// thread presses the marker of town 75, a few days' sail away, which plans
// the flagship's route, and Start Voyage, which sets the fleet moving; a
// later dump shows the planned route line. Closing the window ends the
// child with 0.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../../app/child_game_driver.h"
#include "entity/action_tree.h"
#include "entity/image_vars.h"
#include "entity/world_geometry.h"
#include "fixtures/demo_map_controls.h"
#include "gfx/golden_image.h"
#include "platform/display_chain_fixture.h"
#include "platform/frame_dump.h"
#include "platform/window_messages.h"
#include "runtime/log.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "shell/new_game.h"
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

void RequestNewGame() {
  memset(g_startupDefaults, 0, sizeof g_startupDefaults);
  memcpy(g_startupDefaults, &kStartYear, 2);
  g_startupDefaults[kStartupStartTownOffset] = kStartTown;
  strcpy(reinterpret_cast<char*>(g_startupDefaults + 3), "Anne Marsh");
  strcpy(reinterpret_cast<char*>(g_startupDefaults + kStartupFlagshipNameOffset), "Saltmarrow");
  memset(g_targetPalette, 0, sizeof g_targetPalette);
  StartOriginalPaletteTransition(15);
  __atomic_or_fetch(&g_presentationFlags, kPresentationFadedOut, __ATOMIC_ACQ_REL);
  g_pendingViewCallback = InitializeOriginalNewGameTransition;
}

void Press(int x, int y) {
  MoveTo(x & ~1, y & ~1);
  SDL_Delay(kSettleMs);
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = g_pointerPositionX, event.button.y = g_pointerPositionY;
    Push(event);
    SDL_Delay(kSettleMs);
  }
}

bool RoutePlanned() {
  OriginalShip* flagship = OriginalPrimaryShip();
  return flagship != nullptr &&
         FindOriginalEntityActionByTag(&flagship->header.actionRoot, kKindPlayerRoute) != nullptr;
}

void SailToTheDestination() {
  int32_t x = 0, y = 0;
  const OriginalTownRecord& town = g_townRecords[kDestination];
  WorldToScreen(town.worldX, town.worldY, &x, &y);
  // The marker's frame ends at its point: press inside it.
  Press(x - 3, y - 3);
  if (!WaitFor(RoutePlanned)) return;
  ReferenceLog("map e2e: route to town %d", int{og_alias_g_shipDestinationTownIndex});
  Press(demo_map::Centre(demo_map::kStartVoyage.left, demo_map::kStartVoyage.right),
        demo_map::Centre(demo_map::kStartVoyage.top, demo_map::kStartVoyage.bottom));
  if (!WaitFor([] { return (g_worldMapFlags & kWorldMapVoyage) != 0; })) return;
  ReferenceLog("map e2e: voyage, simulation state %u", g_activeSimState);
  MoveTo(760, 580);
  SDL_Delay(4 * kSettleMs);
  PresentDumpFrame(kVoyageDump);
}

void Drive(std::string) {
  if (!WaitFor([] { return Settled(kViewStartupMenu) && IsOpen(g_mainMenuUiRoot); })) return;
  Focus();
  MoveTo(760, 580);
  RequestNewGame();
  if (!WaitFor([] { return Settled(kViewCaribbeanMap) && IsOpen(g_currentUiRoot); })) return;
  ReferenceLog("map e2e: map open, %u town markers", g_entityClassSlots[kMapMarkerClass].count);
  SDL_Delay(4 * kSettleMs);
  PresentDumpFrame(kSettledDump);
  SailToTheDestination();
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
  ChildRun run = RunChild(kChild, kModeVariable, "map");
  ASSERT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0);
  EXPECT_TRUE(HasLineStartingWith(run.log, "map e2e: map open"));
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
}
