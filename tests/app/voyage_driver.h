// The road from the start-up menu to a fleet sailing on the Caribbean map,
// driven with SDL events by a child game's driver thread: New Game, a
// captain's name, Begin; on the map a press on a town nearby and Start
// Voyage.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "child_game_driver.h"
#include "entity/action_tree.h"
#include "entity/world_geometry.h"
#include "fixtures/demo_map_controls.h"
#include "screens/sea/caribbean_map_state.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "ships/route_planning.h"
#include "ships/ship.h"
#include "world/image_vars.h"

namespace voyage_driver {

using namespace child_game;

// From the open start-up menu to the open map.
inline bool BeginANewGame() {
  if (!ClickControl(g_mainMenuUiRoot, 1) || !WaitFor([] { return IsOpen(g_newGameUiRoot); })) return false;
  for (int i = 0; i < 64; ++i) Key(SDL_SCANCODE_BACKSPACE);
  TypeLetters("anne");
  if (!WaitFor([] { return strcmp(FindOriginalRootControl(g_newGameUiRoot, 3)->caption, "anne") == 0; }))
    return false;
  ClickControl(g_newGameUiRoot, 15);
  return WaitFor([] { return Settled(kViewCaribbeanMap) && IsOpen(g_currentUiRoot); }, 30);
}

inline bool RoutePlanned() {
  OriginalShip* flagship = OriginalPrimaryShip();
  return flagship != nullptr &&
         FindOriginalEntityActionByTag(&flagship->header.actionRoot, kKindPlayerRoute) != nullptr;
}

// The peopled towns inside the map's view, away from the flagship, nearest
// first.
inline std::vector<std::pair<int32_t, uint32_t>> TownsAround() {
  std::vector<std::pair<int32_t, uint32_t>> towns;
  OriginalShip* flagship = OriginalPrimaryShip();
  if (flagship == nullptr) return towns;
  int32_t fx = 0, fy = 0;
  WorldToScreen(ShipX(flagship), ShipY(flagship), &fx, &fy);
  const demo_map::Rect& v = demo_map::kViewport;
  for (uint32_t town = 0; town < kTownCount; ++town) {
    int32_t x = 0, y = 0;
    WorldToScreen(g_townRecords[town].worldX, g_townRecords[town].worldY, &x, &y);
    int32_t distance = abs(x - fx) + abs(y - fy);
    if (g_townRecords[town].population > 0 && distance > 40 && x > v.left + 8 && x < v.right && y > v.top + 8 &&
        y < v.bottom)
      towns.push_back({distance, town});
  }
  std::sort(towns.begin(), towns.end());
  return towns;
}

// Presses the peopled towns on the map nearest the flagship first, until
// one of them gets a planned route.
inline bool PlanARoute() {
  if (Locked([] { return OriginalPrimaryShip() == nullptr; })) return false;
  std::vector<std::pair<int32_t, uint32_t>> towns = Locked(TownsAround);
  for (size_t i = 0; i < towns.size() && i < 4; ++i) {
    int32_t x = 0, y = 0;
    Locked([&] {
      WorldToScreen(g_townRecords[towns[i].second].worldX, g_townRecords[towns[i].second].worldY, &x, &y);
      return 0;
    });
    Press(x - 3, y - 3);  // the marker's frame ends at its point
    if (WaitFor(RoutePlanned, 5)) return true;
  }
  return false;
}

// Presses Start Voyage; true once the fleet is under way.
inline bool StartVoyage() {
  Press(demo_map::Centre(demo_map::kStartVoyage.left, demo_map::kStartVoyage.right),
        demo_map::Centre(demo_map::kStartVoyage.top, demo_map::kStartVoyage.bottom));
  return WaitFor([] { return (g_worldMapFlags & kWorldMapVoyage) != 0; });
}

// The fleet in port on the settled map, the arrival panel closed: what
// leaving the port for the map leaves.
inline bool InPortOnTheMap() {
  const OriginalShip* flagship = OriginalPrimaryShip();
  return flagship != nullptr && (flagship->header.flags & kShipInPort) != 0 && !IsOpen(g_mapOnArrivalRoot) &&
         Settled(kViewCaribbeanMap) && IsOpen(g_currentUiRoot);
}

// Presses Dock In Port on the open arrival panel; true once the port's
// sidebar stands. The click settles on its own thread while the wait looks.
inline bool EnterPort() {
  std::thread click([] { ClickControl(g_mapOnArrivalRoot, 2); });
  bool port = WaitFor([] { return Settled(kViewFrontPort) && IsOpen(g_currentUiRoot); }, 30);
  click.join();
  return port;
}

// The port's map button and "Yes" on the leaving confirmation; true once
// back on the map in port.
inline bool LeavePortForTheMap() {
  constexpr int32_t kToMap = 26, kYes = 3;
  ClickControl(g_currentUiRoot, kToMap);
  if (!WaitFor([] { return IsOpen(g_leavingConfirmRoot); })) return false;
  std::thread click([] { ClickControl(g_leavingConfirmRoot, kYes); });
  bool back = WaitFor(InPortOnTheMap, 30);
  click.join();
  return back;
}

// Docks in port and leaves it for the map at once.
inline bool DockInPort() { return EnterPort() && LeavePortForTheMap(); }

}  // namespace voyage_driver
