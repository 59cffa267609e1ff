// A ship world for the orders and the motion: the entity world, the tuning
// defaults, a Q15 sine table, a chosen simulation state and view, and ships
// with whole masts, full speed band and a step counter that misses their
// cadence (so no wind is sampled unless a test asks for it).
#pragma once

#include <cmath>
#include <vector>

#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "ships/ship.h"
#include "ships/ships_registered.h"
#include "world/tuning_block.h"
#include "world/world_fixture.h"

class ShipWorld : public TownWorld {
 protected:
  void SetUp() override {
    TownWorld::SetUp();
    RegisterShipsForTest();
    InitializeOriginalGameplayTuningDefaults();
    sine_.resize(320);
    for (int h = 0; h < 320; ++h) sine_[h] = static_cast<int32_t>(std::lround(32767 * std::sin(h * M_PI / 128)));
    savedSine_ = g_sinCosineTable;
    g_sinCosineTable = sine_.data();
    og_pack_g_currentEntityCadence = 0;
    In(kSimBattle);
  }
  void TearDown() override {
    g_sinCosineTable = savedSine_;
    g_activeSimState = 0;
    g_activeViewId = 0;
    g_selectedEntity = nullptr;
    TownWorld::TearDown();
    ForgetShipsForTest();
  }

  // The simulation state and its view.
  static void In(uint32_t state) {
    static const uint32_t kViews[] = {0, kViewCaribbeanMap, kViewSailing, kViewBattle};
    g_activeSimState = state;
    g_activeViewId = kViews[state];
  }

  static OriginalShip* Ship(uint8_t type, uint8_t allegiance = 1, int32_t x = 0, int32_t y = 0) {
    OriginalShip* ship = CreateOriginalShip(type, allegiance);
    EXPECT_NE(ship, nullptr);
    ship->header.x = static_cast<uint32_t>(x);
    ship->header.y = static_cast<uint32_t>(y);
    ship->header.cadenceTag = 1;
    ship->mastCondition = 255;
    ship->speedBand = 100;
    ship->speedPenalty = 0;
    ship->windStrength = 160;
    ship->crewTier = 2;
    return ship;
  }
  static std::vector<OriginalShip*> FleetOf(uint8_t type, int count) {
    std::vector<OriginalShip*> fleet{Ship(type)};
    for (int i = 1; i < count; ++i) {
      fleet.push_back(Ship(type));
      AttachOriginalShipToFleet(fleet.back(), fleet[0]);
    }
    return fleet;
  }
  static OriginalEntityActionNode* Current(OriginalShip* ship) {
    return static_cast<OriginalEntityActionNode*>(ship->header.actionRoot.current);
  }
  // Sets the step counter so the ship's cadence matches in the mask's bits.
  static void OnCadence(const OriginalShip* ship) { og_pack_g_currentEntityCadence = ship->header.cadenceTag; }

 private:
  std::vector<int32_t> sine_;
  int32_t* savedSine_ = nullptr;
};
