// Ships for the encounter tests: a ship world on the chosen view with a
// player's flagship, captains with chosen skills and nearby ships set by
// hand.
#pragma once

#include <cstring>
#include <initializer_list>

#include "entity/callback_table.h"
#include "runtime/random.h"
#include "ship_world_fixture.h"
#include "ships/ship_condition.h"
#include "ships/ship_roster.h"
#include "world/image_vars.h"

class EncounterWorld : public ShipWorld {
 protected:
  void SetUp() override {
    ShipWorld::SetUp();
    std::memset(g_diplomacyRelations, 0, sizeof g_diplomacyRelations);
    std::memset(og_block_g_mapAlertMode, 0, sizeof og_block_g_mapAlertMode);
    og_alias_g_currentNationality = 1;
    og_alias_g_lastDepartedTownIndex = -1;
    OriginalSrand(7);
  }
  void TearDown() override {
    std::memset(g_diplomacyRelations, 0, sizeof g_diplomacyRelations);
    ShipWorld::TearDown();
  }

  // The player's flagship at the point.
  static OriginalShip* Flagship(int32_t x = 0, int32_t y = 0) {
    OriginalShip* ship = Ship(1, kAllegiancePlayer, x, y);
    SetOriginalPrimaryShip(ship);
    return ship;
  }
  // A captain aboard with skill n at profile byte n (1 to 5).
  static OriginalUnit* GiveCaptain(OriginalShip* ship, std::initializer_list<uint8_t> skills) {
    auto* unit = reinterpret_cast<OriginalUnit*>(Make(4));
    unit->unitType = 2;
    unit->header.allegiance = ship->header.allegiance;
    int i = 1;
    for (uint8_t s : skills) unit->profileBytes[i++] = s;
    AttachOriginalUnitToShipRoster(ship, unit);
    unit->header.flags |= kUnitCaptain;
    return unit;
  }
  static void Near(OriginalShip* ship, std::initializer_list<OriginalShip*> others) {
    ship->nearbyShipCount = 0;
    for (OriginalShip* other : others) ship->nearbyShips[ship->nearbyShipCount++] = other;
  }
  // Successes of the test in n calls.
  template <typename Test>
  static int Successes(int n, Test test) {
    int count = 0;
    for (int i = 0; i < n; ++i) count += test() ? 1 : 0;
    return count;
  }
};
