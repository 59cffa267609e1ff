// The victory screen's files written into the scratch directory over the
// end-game view's world (display context without surfaces, the entity
// world with the tuning defaults and the ship tables, a running career),
// a player's flagship at the origin and beaten ships placed around it.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "fixtures/victory_files.h"
#include "screens/aftermath/endgame_fixture.h"
#include "screens/aftermath/victory_cargo_rows.h"
#include "screens/aftermath/victory_sidebar.h"
#include "screens/aftermath/victory_view.h"
#include "screens/battle/image_vars.h"
#include "screens/sea/image_vars.h"
#include "shell/movie_queue.h"
#include "ships/ship_roster.h"
#include "town/image_vars.h"

class VictoryTest : public EndgameTest {
 protected:
  void SetUp() override {
    EndgameTest::SetUp();
    ASSERT_EQ(mkdir("gfx/vs", 0755), 0);
    PutVictoryLayout({});
    Put("gfx/vs/vs.spb", WriteSpriteBundle(DemoVictorySprites()));
    Put("gfx/vs/fonts.spb", WriteSpriteBundle(DemoStartupFonts()));
    Put("gfx/vs/vs.fst", DemoStartupFontTable());
    g_townSurrendered = 0;
    g_victorySingleShipFlag = 0;
    ResetOriginalMovieRequests(1);
    flagship_ = Flagship();
  }
  void TearDown() override {
    ResetOriginalMovieRequests(1);
    ReleaseSpriteBundleHandle(&g_victorySprites);
    ReleaseSpriteBundleHandle(&g_officerPortraitSprites);
    OriginalFunction004204a0(&og_pack_g_visitPostBattleRecord, 0);
    OriginalFunction0041f990(&og_pack_g_visitPostBattleRecord);
    g_townSurrendered = 0;
    g_activePanelRoot = nullptr;
    EndgameTest::TearDown();
  }
  static void PutVictoryLayout(const std::vector<std::string>& without) {
    Put("gfx/vs/vs.qxt", WriteQxtLayout(DemoVictoryLayout(without)));
  }
  // A beaten ship (allegiance 1) at the point, struck unless told not.
  static OriginalShip* Beaten(int32_t x, int32_t y, bool struck = true, uint32_t type = 4) {
    OriginalShip* ship = CreateOriginalShip(type, 1);
    EXPECT_NE(ship, nullptr);
    ship->header.x = static_cast<uint32_t>(x), ship->header.y = static_cast<uint32_t>(y);
    if (struck) ship->header.flags |= kShipStruck;
    return ship;
  }
  // A struck ship at the point carrying nothing but what the test gives it.
  static OriginalShip* Empty(int32_t x) {
    OriginalShip* ship = Beaten(x, 0);
    std::memset(ship->cargoAmounts, 0, sizeof ship->cargoAmounts);
    ship->sailorCount = ship->marineCount = ship->gunnerCount = ship->cannonCount = 0;
    ship->smallArmsA = ship->smallArmsB = ship->smallArmsC = ship->shotUnits = 0;
    return ship;
  }
  // Officers aboard the flagship who may command a prize.
  void Officers(int count) {
    for (int i = 0; i < count; ++i) {
      auto* unit = reinterpret_cast<OriginalUnit*>(AllocateOriginalEntityByClass(4));
      ASSERT_NE(unit, nullptr);
      unit->unitType = 16;
      AttachOriginalUnitToShipRoster(flagship_, unit);
    }
  }
  // The flagship and count - 1 more ships of the player's fleet, no spare sailors.
  void FleetOf(int count) {
    for (int i = 1; i < count; ++i) AttachOriginalShipToFleet(CreateOriginalShip(4, kAllegiancePlayer), flagship_);
  }
  // The paths waiting in the adviser movie queue, in order.
  static std::vector<std::string> QueuedMovies() {
    std::vector<std::string> paths;
    for (OriginalMovieRequest* r = g_movieQueueHead; r != nullptr; r = static_cast<OriginalMovieRequest*>(r->next))
      paths.emplace_back(reinterpret_cast<const char*>(r->path));
    return paths;
  }
  static void Release(OriginalUiRoot* root, int32_t id) { Send(root, kUiEventReleased, id); }
  // A message window closed by its OK button.
  static void Close(OriginalUiRoot* root) { Release(root, 4); }
  OriginalShip* flagship_ = nullptr;
};
