// Steps of the child games that fight a sea battle on the demo tree: a
// hostile ship placed ahead of the flagship in the Crow's Nest View, facing
// it and bent on attack, so that the ship update itself opens the battle;
// the screen point of an entity in the battle world and a click on it; a
// leave button answered "Yes".
#pragma once

#include <SDL.h>

#include <cstdint>

#include "../../app/child_game_driver.h"
#include "entity/world_geometry.h"
#include "fixtures/demo_battle_controls.h"
#include "screens/sea/image_vars.h"
#include "shell/image_vars.h"
#include "ships/ship.h"
#include "world/fleet_walk.h"

namespace battle_steps {

// Within the range at which a battle opens, in world units.
constexpr int32_t kHostileDistance = 20000;
constexpr uint8_t kHostileAllegiance = 1;
constexpr uint8_t kAttackState = 7;
constexpr int32_t kYes = 3;

// The hostile ship, or null when none could be made.
inline OriginalShip* PlaceHostileShip() {
  return child_game::Locked([] {
    OriginalShip* flagship = OriginalPrimaryShip();
    OriginalShip* ship = CreateOriginalShip(1, kHostileAllegiance);
    if (flagship == nullptr || ship == nullptr) return static_cast<OriginalShip*>(nullptr);
    int32_t x = 0, y = 0;
    OffsetOriginalPositionByHeading(static_cast<int32_t>(flagship->header.x), static_cast<int32_t>(flagship->header.y),
                                    flagship->header.heading, kHostileDistance, &x, &y);
    ship->header.x = static_cast<uint32_t>(x), ship->header.y = static_cast<uint32_t>(y);
    ship->header.heading = static_cast<uint8_t>(flagship->header.heading + 128);
    ship->encounterState = kAttackState;
    return ship;
  });
}

struct Point {
  int x = -1, y = -1;
};

// The entity's screen point in the battle world (16 world units a pixel
// across, 32 down).
inline Point OnScreen(const OriginalEntity* e) {
  if (e == nullptr) return Point{};
  return Point{demo_battle::kViewport.left + (static_cast<int32_t>(e->x) - g_cameraOriginX) / 16,
               demo_battle::kViewport.top + (static_cast<int32_t>(e->y) - g_cameraOriginY) / 32};
}

inline bool Visible(const Point& p) {
  const demo_battle::Rect& v = demo_battle::kViewport;
  return p.x >= v.left + 8 && p.x <= v.right - 8 && p.y >= 60 && p.y <= v.bottom - 8;
}

// Clicks the entity's screen point (the left button unless another is
// given) once it shows in the battle world.
inline bool ClickEntity(const OriginalEntity* e, Uint8 button = SDL_BUTTON_LEFT) {
  using namespace child_game;
  Point p = Locked([e] { return OnScreen(e); });
  if (!Visible(p)) return false;
  MoveTo(p.x, p.y);
  SDL_Delay(2 * kSettleMs);
  Press(p.x, p.y, button);
  return true;
}

inline bool Leave(int32_t button) {
  using namespace child_game;
  if (!ClickControl(g_currentUiRoot, button) || !WaitFor([] { return IsOpen(g_leavingConfirmRoot); })) return false;
  SDL_Delay(2 * kSettleMs);
  return ClickControl(g_leavingConfirmRoot, kYes) && WaitFor([] { return !IsOpen(g_leavingConfirmRoot); });
}

}  // namespace battle_steps
