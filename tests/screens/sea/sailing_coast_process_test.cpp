// A fleet meets the coast in the real game on the demo tree: the child
// starts a new game at a demo town and, on the map, puts the fleet where a
// step before the sailing view leaves it (on the town's beach, as a
// landing does, or offshore). Through the Crow's Nest it reaches the
// sailing view. Landed, the flagship must stand on the water beside its
// beach. Offshore, a click on the water toward the town sets it sailing at
// the coast from the north-west: each touch of the land pushes it off
// again, so it never sails into the island and stays by its shore.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "../../app/child_game_driver.h"
#include "demo_world.h"
#include "entity/entity.h"
#include "entity/world_geometry.h"
#include "gfx/draw_state.h"
#include "gfx/image_vars.h"
#include "new_game_request.h"
#include "platform/window_messages.h"
#include "runtime/log.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "ships/fleet.h"
#include "ships/ship.h"
#include "terrain/terrain_source.h"

namespace {

using namespace child_game;

constexpr char kChild[] = "SailingCoastProcess.Child";
constexpr char kModeVariable[] = "SM_SAILING_COAST_CHILD";
constexpr int16_t kStartYear = 1650;
constexpr uint8_t kStartTown = 48;
constexpr int32_t kCrowsNestButton = 1004, kYes = 3;
constexpr int32_t kPixel = kSailingScale;
// Offshore start: 100 sailing pixels from the town's corner toward its node.
constexpr double kOffshore = 100.0 * kPixel;
constexpr int32_t kClickRadius = 40;  // screen pixels from the view's centre

DemoPoint Toward(DemoPoint from, DemoPoint to, double distance) {
  double dx = static_cast<double>(to.x) - from.x, dy = static_cast<double>(to.y) - from.y;
  double length = std::sqrt(dx * dx + dy * dy);
  return {from.x + static_cast<int32_t>(std::lround(dx * distance / length)),
          from.y + static_cast<int32_t>(std::lround(dy * distance / length))};
}

DemoPoint Offshore() {
  const DemoTown& town = *FindDemoTown(kStartTown);
  return Toward(town.position, TheDemoWorld().nodes[town.node].at, kOffshore);
}

struct Seen {
  int32_t x, y, speed;
  uint8_t terrainClass;
};

Seen Flagship() {
  return Locked([] {
    OriginalShip* ship = OriginalPrimaryShip();
    int32_t x = EntityX(&ship->header), y = EntityY(&ship->header);
    return Seen{x, y, static_cast<int32_t>(ship->header.speed), ReadOriginalTerrainClassAtWorld(x, y, 0)};
  });
}

void PlaceFleet(DemoPoint at) {
  Locked([at] {
    ForEachOriginalShipOfFleet(OriginalPrimaryShip(), [at](OriginalShip* ship) {
      ship->header.x = static_cast<uint32_t>(at.x), ship->header.y = static_cast<uint32_t>(at.y);
    });
    return 0;
  });
}

bool ReachSailingView(DemoPoint fleetAt) {
  if (!WaitFor([] { return Settled(kViewStartupMenu) && IsOpen(g_mainMenuUiRoot); })) return false;
  Focus();
  Locked([] {
    RequestDemoNewGame(kStartYear, kStartTown);
    return 0;
  });
  if (!WaitFor([] { return Settled(kViewCaribbeanMap) && IsOpen(g_currentUiRoot); })) return false;
  SDL_Delay(4 * kSettleMs);
  PlaceFleet(fleetAt);
  if (!ClickControl(g_currentUiRoot, kCrowsNestButton) || !WaitFor([] { return IsOpen(g_leavingConfirmRoot); }))
    return false;
  SDL_Delay(2 * kSettleMs);
  if (!ClickControl(g_leavingConfirmRoot, kYes)) return false;
  return WaitFor([] { return Settled(kViewSailing) && IsOpen(g_currentUiRoot); }, 60);
}

void Log(const char* what, const Seen& seen) {
  ReferenceLog("sailing coast e2e: %s %d %d speed %d class %u", what, seen.x, seen.y, seen.speed, seen.terrainClass);
}

void Landed() {
  if (!ReachSailingView(FindDemoTown(kStartTown)->beach)) return;
  SDL_Delay(4 * kSettleMs);
  Log("landed flagship", Flagship());
}

// The click point on the view's circle of kClickRadius toward the world
// point, and whether the world there is water (a click on land is refused).
bool AimAt(DemoPoint target, int32_t* sx, int32_t* sy) {
  return Locked([&] {
    int32_t cx = (g_drawClipRect.left + g_drawClipRect.right) >> 1, cy = (g_drawClipRect.top + g_drawClipRect.bottom) >> 1;
    OriginalShip* ship = OriginalPrimaryShip();
    double dx = static_cast<double>(target.x) - EntityX(&ship->header);
    double dy = static_cast<double>(target.y) - EntityY(&ship->header);
    double length = std::sqrt(dx * dx + dy * dy);
    *sx = cx + static_cast<int32_t>(std::lround(dx * kClickRadius / length));
    *sy = cy + static_cast<int32_t>(std::lround(dy * kClickRadius / length));
    int32_t wx = 0, wy = 0;
    ScreenToWorld(*sx, *sy, &wx, &wy);
    return ReadOriginalTerrainClassAtWorld(wx, wy, 0) >= kFirstWaterClass;
  });
}

// Land within 32 sailing pixels of the point, looked for on 16 bearings.
bool NearLand(int32_t x, int32_t y) {
  return Locked([x, y] {
    for (int32_t bearing = 0; bearing < 256; bearing += 16)
      for (int32_t d = kPixel; d <= 32 * kPixel; d += kPixel) {
        int32_t px = 0, py = 0;
        OffsetOriginalPositionByHeading(x, y, static_cast<uint8_t>(bearing), d, &px, &py);
        if (ReadOriginalTerrainClassAtWorld(px, py, 0) < kFirstWaterClass) return true;
      }
    return false;
  });
}

void IntoTheCoast() {
  if (!ReachSailingView(Offshore())) return;
  SDL_Delay(4 * kSettleMs);
  Seen start = Flagship();
  Log("offshore flagship", start);
  int32_t sx = 0, sy = 0;
  if (!AimAt(FindDemoTown(kStartTown)->position, &sx, &sy)) return;
  Press(sx & ~1, sy & ~1);
  // Under way until it touches the coast, then ten seconds more: the ship
  // drifts off the land, takes its course again and touches again.
  int32_t touchedAt = -1, inside = 0, moving = 0;
  Seen last = start;
  for (int i = 0; i < 400 * kSanitizerSlowdown && (touchedAt < 0 || i < touchedAt + 100); ++i) {
    SDL_Delay(100);
    last = Flagship();
    moving += last.speed != 0;
    if (touchedAt < 0 && last.terrainClass < kFirstWaterClass) touchedAt = i;
    inside += DemoPointIsLand(last.x, last.y);
  }
  ReferenceLog("sailing coast e2e: sailed %s, touched land %s, inside an island %d times, land near at the end %s",
               moving > 0 ? "yes" : "no", touchedAt >= 0 ? "yes" : "no", inside, NearLand(last.x, last.y) ? "yes" : "no");
}

void Drive(std::string mode) {
  if (mode == "landed") Landed();
  if (mode == "coast") IntoTheCoast();
  if (g_uiRenderContext != nullptr) PostMessageA(g_uiRenderContext->window, WM_CLOSE, 0, 0);
}

struct Line {
  std::string what;
  int32_t x, y, speed;
  unsigned terrainClass;
};

std::vector<std::string> Lines(const ChildRun& run) {
  std::vector<std::string> lines;
  for (const std::string& line : run.log)
    if (line.rfind("sailing coast e2e: ", 0) == 0) lines.push_back(line.substr(19));
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

// A "what x y speed class" line of the log, or what "none" when missing.
Line Find(const std::vector<std::string>& lines, const std::string& what) {
  for (const std::string& line : lines) {
    Line l{what, 0, 0, 0, 0};
    if (line.rfind(what + " ", 0) == 0 &&
        sscanf(line.c_str() + what.size(), " %d %d speed %d class %u", &l.x, &l.y, &l.speed, &l.terrainClass) == 4)
      return l;
  }
  return {"none", 0, 0, 0, 0};
}

double Distance(int32_t x, int32_t y, DemoPoint p) {
  return std::hypot(static_cast<double>(x) - p.x, static_cast<double>(y) - p.y);
}

ChildRun RunMode(const char* mode) {
  std::string lifetimeMs = std::to_string(120000 * kSanitizerSlowdown);
  ChildRun run = RunChild(kChild, kModeVariable, mode, lifetimeMs.c_str());
  EXPECT_TRUE(run.result.exited && run.result.exitCode == 0) << run.result.standardError;
  return run;
}

}  // namespace

TEST(SailingCoastProcess, Child) {
  const char* mode = getenv(kModeVariable);
  if (mode == nullptr) GTEST_SKIP() << "runs as the child of the other SailingCoastProcess tests";
  RunChildGame(Drive, mode);
}

TEST(SailingCoastProcess, AFleetLandedOnItsBeachSailsFromTheWaterBesideIt) {
  std::vector<std::string> lines = Lines(RunMode("landed"));
  SCOPED_TRACE(Joined(lines));
  Line landed = Find(lines, "landed flagship");
  ASSERT_EQ(landed.what, "landed flagship");
  EXPECT_GE(landed.terrainClass, kFirstWaterClass);
  EXPECT_LE(landed.terrainClass, kLastWaterClass);
  EXPECT_LT(Distance(landed.x, landed.y, FindDemoTown(kStartTown)->beach), 64.0 * kPixel);
}

TEST(SailingCoastProcess, AShipSailingIntoTheCoastStopsThere) {
  std::vector<std::string> lines = Lines(RunMode("coast"));
  SCOPED_TRACE(Joined(lines));
  Line start = Find(lines, "offshore flagship");
  ASSERT_EQ(start.what, "offshore flagship");
  EXPECT_GE(start.terrainClass, kFirstWaterClass);
  EXPECT_TRUE(Has(lines, "sailed yes, touched land yes, inside an island 0 times, land near at the end yes"));
}

