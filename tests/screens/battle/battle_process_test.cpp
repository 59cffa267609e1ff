// The way into a sea battle and out of it, in the real game on the demo
// tree: the real start-up runs headless in a child of this test binary; on
// the map of a new game a helper thread takes the Crow's Nest View, then
// places a hostile ship ahead of the flagship, turned toward it and bent on
// attack, so that the ship update itself requests the battle. On the
// settled battle screen the frame is dumped and its panels compared with a
// golden image (the battle world, the overview map, the adviser's picture,
// the wind, the fame and the captain's name masked: ships and movies
// move, a new game rolls its wind, fame and captain); with follow mode off, a held right arrow scrolls the
// camera by the scroll speed a step; the right-hand information's first row
// selects the flagship, a right press on the hostile ship opens its attack
// panel whose "Ram Ship" gives the ram order (code 11), a right press on the
// flagship opens its orders whose "Chain Shot" loads chain shot; the leave button to the map and "Yes" on the confirmation go back to the
// map, and closing the window ends the child with 0.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../../app/child_game_driver.h"
#include "../sea/new_game_request.h"
#include "battle_process_steps.h"
#include "entity/entity_render.h"
#include "entity/image_vars.h"
#include "entity/world_geometry.h"
#include "fixtures/demo_battle_controls.h"
#include "gfx/golden_image.h"
#include "gfx/presentation_flags.h"
#include "gfx/ui_root.h"
#include "gfx/control_geometry.h"
#include "gfx/ui_root_window.h"
#include "platform/display_chain_fixture.h"
#include "platform/frame_dump.h"
#include "platform/window_messages.h"
#include "runtime/log.h"
#include "screens/battle/image_vars.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "ships/ship.h"
#include "world/image_vars.h"

namespace {

using namespace child_game;

constexpr char kChild[] = "BattleProcess.Child";
constexpr char kModeVariable[] = "SM_BATTLE_CHILD";
constexpr char kChildLifetimeMs[] = "300000";
constexpr uint32_t kEntryDump = 1;
constexpr int16_t kStartYear = 1650;
constexpr uint8_t kStartTown = 48;
constexpr int32_t kCrowsNestButton = 1004;
constexpr int32_t kToMapButton = 12;
constexpr int32_t kRamButton = 1, kChainShotButton = 10;
constexpr uint8_t kRamCode = 11, kChainShot = 1;
// Where the pointer rests while the dump is taken: over the battle world,
// clear of the panels.
constexpr int kRestX = 300, kRestY = 400;
// The flagship captain's name in the right-hand information, which a new
// game draws at random.
constexpr demo_battle::Rect kCaptainLine{620, 422, 767, 448};

void Step(const char* what) { ReferenceLog("battle e2e: %s", what); }

using battle_steps::Leave;
using battle_steps::PlaceHostileShip;
using battle_steps::Point;

// The flagship's screen point in the battle world.
Point FlagshipOnScreen() {
  const OriginalShip* flagship = OriginalPrimaryShip();
  return flagship != nullptr ? battle_steps::OnScreen(&flagship->header) : Point{};
}

// The camera follows the flagship from the sailing view on; with follow
// mode off the arrows scroll it.
void HoldRightArrow() {
  int32_t before = Locked([] {
    __atomic_and_fetch(&g_presentationFlags, ~kPresentationSingleSelection, __ATOMIC_ACQ_REL);
    return g_cameraTargetX;
  });
  SDL_Event down{};
  down.type = SDL_KEYDOWN;
  down.key.state = SDL_PRESSED;
  down.key.keysym.scancode = SDL_SCANCODE_RIGHT;
  down.key.keysym.sym = SDLK_RIGHT;
  Push(down);
  SDL_Delay(1000);
  SDL_Event up = down;
  up.type = SDL_KEYUP;
  up.key.state = SDL_RELEASED;
  Push(up);
  SDL_Delay(4 * kSettleMs);
  int32_t moved = Locked([] { return g_cameraTargetX; }) - before;
  int32_t speed = Locked([] { return og_alias_g_scrollSpeedSetting; });
  ReferenceLog("battle e2e: right arrow moved the target %s",
               moved > 0 && speed > 0 && moved % speed == 0 ? "by the scroll speed a step" : "otherwise");
}

bool FlagshipSelected() {
  const OriginalShip* flagship = OriginalPrimaryShip();
  return flagship != nullptr && (flagship->header.flags & kEntitySelected) != 0;
}

// The centre of the right-hand information's first row, or x -1.
Point FirstInfoRow() {
  OriginalControlNode* client = g_rightHandInfoRoot != nullptr ? FindOriginalRootClient(g_rightHandInfoRoot) : nullptr;
  RECT r{};
  if (client == nullptr || client->firstChild == nullptr || !ResolveOriginalControlRectangle(client->firstChild, &r))
    return Point{};
  return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void CentreOn(const OriginalEntity* e) {
  Locked([e] {
    CenterOriginalCameraOnEntity(e);
    return 0;
  });
  SDL_Delay(4 * kSettleMs);
}

// The right-hand information's first row selects the flagship; a right
// press on the hostile ship opens its attack panel, whose "Ram Ship" sends
// the flagship to ram it; a right press on the flagship opens its orders,
// whose "Chain Shot" loads chain shot.
void Command(OriginalShip* hostile) {
  Locked([] {
    ClearOriginalEntitySelection();
    return __atomic_and_fetch(&g_presentationFlags, ~kPresentationSingleSelection, __ATOMIC_ACQ_REL);
  });
  Point row = Locked(FirstInfoRow);
  if (row.x >= 0) Press(row.x, row.y);
  if (WaitFor(FlagshipSelected)) Step("the first row selects the flagship");
  CentreOn(&hostile->header);
  if (!battle_steps::ClickEntity(&hostile->header, SDL_BUTTON_RIGHT) || !WaitFor([] { return IsOpen(g_frigateAttackRoot); }))
    return;
  if (TooltipOver(g_frigateAttackRoot, kRamButton) == "Ram Ship" && ClickControl(g_frigateAttackRoot, kRamButton) &&
      WaitFor([] { return OriginalPrimaryShip()->statusMode == kRamCode; }))
    Step("Ram Ship gives code 11");
  const OriginalEntity* flagship = &OriginalPrimaryShip()->header;
  CentreOn(flagship);
  if (!battle_steps::ClickEntity(flagship, SDL_BUTTON_RIGHT) || !WaitFor([] { return IsOpen(g_friendlyShipOrdersRoot); }))
    return;
  if (TooltipOver(g_friendlyShipOrdersRoot, kChainShotButton) == "Chain Shot" &&
      ClickControl(g_friendlyShipOrdersRoot, kChainShotButton) &&
      WaitFor([] { return OriginalPrimaryShip()->shotKind == kChainShot; }))
    Step("Chain Shot loads chain shot");
}

void Steps() {
  if (!WaitFor([] { return Settled(kViewStartupMenu) && IsOpen(g_mainMenuUiRoot); })) return;
  Focus();
  Locked([] {
    RequestDemoNewGame(kStartYear, kStartTown);
    return 0;
  });
  if (!WaitFor([] { return Settled(kViewCaribbeanMap) && IsOpen(g_currentUiRoot); })) return;
  SDL_Delay(4 * kSettleMs);
  if (!Leave(kCrowsNestButton) || !WaitFor([] { return Settled(kViewSailing) && IsOpen(g_currentUiRoot); }, 60)) return;
  Step("sailing view");
  OriginalShip* hostile = PlaceHostileShip();
  if (hostile == nullptr || !WaitFor([] { return Settled(kViewBattle) && IsOpen(g_currentUiRoot); }, 60)) return;
  ReferenceLog("battle e2e: battle view, simulation state %u", Locked([] { return g_activeSimState; }));
  MoveTo(kRestX, kRestY);
  SDL_Delay(4 * kSettleMs);
  PresentDumpFrame(kEntryDump);
  Point flagship = Locked(FlagshipOnScreen);
  ReferenceLog("battle e2e: flagship at %d,%d", flagship.x, flagship.y);
  HoldRightArrow();
  Command(hostile);
  if (!Leave(kToMapButton) || !WaitFor([] { return Settled(kViewCaribbeanMap) && IsOpen(g_currentUiRoot); }, 60))
    return;
  Step("back on the map");
}

void Drive(std::string) {
  Steps();
  if (g_uiRenderContext != nullptr) PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

// The dump as RGB triples with what moves or varies blacked out: the battle
// world as the terrain draws it (608 x 576 from the viewport's corner), the
// overview map, the adviser's movie, and the wind and fame a new game
// rolls.
std::vector<uint8_t> PanelsOf(const std::vector<uint8_t>& bmp) {
  const demo_battle::Rect& v = demo_battle::kViewport;
  const demo_battle::Rect world{v.left, v.top, v.left + static_cast<int32_t>(kBattleViewportWidth) - 1,
                                v.top + static_cast<int32_t>(kBattleViewportHeight) - 1};
  auto inside = [](const demo_battle::Rect& r, int x, int y) {
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
  };
  // A ship's 5 x 5 mark at the map's edge reaches 2 pixels beyond it.
  const demo_battle::Rect& o = demo_battle::kOverview;
  const demo_battle::Rect overview{o.left - 2, o.top - 2, o.right + 2, o.bottom + 2};
  std::vector<uint8_t> rgb;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      bool masked = (inside(world, x, y) && !inside(demo_battle::kUpperPanel, x, y)) || inside(overview, x, y) ||
                    inside(demo_battle::kAdviser, x, y) || inside(demo_battle::kWind, x, y) ||
                    inside(demo_battle::kFame, x, y) || inside(kCaptainLine, x, y);
      uint32_t p = masked ? 0 : DumpPixelAt(bmp, x, y);
      rgb.push_back(static_cast<uint8_t>(p >> 16)), rgb.push_back(static_cast<uint8_t>(p >> 8));
      rgb.push_back(static_cast<uint8_t>(p));
    }
  return rgb;
}

Point LoggedFlagship(const std::vector<std::string>& log) {
  const std::string prefix = "battle e2e: flagship at ";
  Point p;
  for (const std::string& line : log)
    if (line.rfind(prefix, 0) == 0) sscanf(line.c_str() + prefix.size(), "%d,%d", &p.x, &p.y);
  return p;
}

}  // namespace

TEST(BattleProcess, Child) {
  const char* mode = getenv(kModeVariable);
  if (mode == nullptr) GTEST_SKIP() << "runs as the child of the other BattleProcess test";
  RunChildGame(Drive, mode);
}

TEST(BattleProcess, AHostileShipOpensTheBattleScreenAndItsMapButtonReturns) {
  ChildRun run = RunChild(kChild, kModeVariable, "battle", kChildLifetimeMs);
  ASSERT_TRUE(run.result.exited) << run.result.standardError;
  EXPECT_EQ(run.result.exitCode, 0) << run.result.standardError;
  EXPECT_TRUE(Has(run.log, "battle e2e: sailing view"));
  EXPECT_TRUE(Has(run.log, "battle e2e: battle view, simulation state 3"));
  EXPECT_TRUE(HasLineStartingWith(run.log, "battle-entry: player ship="));
  EXPECT_TRUE(Has(run.log, "battle e2e: right arrow moved the target by the scroll speed a step"));
  EXPECT_TRUE(Has(run.log, "battle e2e: the first row selects the flagship"));
  EXPECT_TRUE(Has(run.log, "battle e2e: Ram Ship gives code 11"));
  EXPECT_TRUE(Has(run.log, "battle e2e: Chain Shot loads chain shot"));
  EXPECT_TRUE(Has(run.log, "battle e2e: back on the map"));
  std::vector<uint8_t> entry = ReadDumpBytes(run.frames + "/frame_000001.bmp");
  ASSERT_EQ(entry.size(), 54u + 2400u * 600u);
  ExpectGoldenFile("battle_entry", 800, 600, 3, PanelsOf(entry));
  // The flagship is drawn around its screen point: within a hull's reach
  // of it some pixels differ from the sea further off.
  Point f = LoggedFlagship(run.log);
  ASSERT_GE(f.x, 0) << "no flagship point";
  uint32_t sea = DumpPixelAt(entry, f.x + 120, f.y);
  int hull = 0;
  for (int dy = -12; dy <= 12; ++dy)
    for (int dx = -12; dx <= 12; ++dx) hull += DumpPixelAt(entry, f.x + dx, f.y + dy) != sea;
  EXPECT_GT(hull, 20) << "no ship at " << f.x << "," << f.y;
}
