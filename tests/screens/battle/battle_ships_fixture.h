// A battle's ships without its screen: the ship world in the battle view,
// an in-memory battle terrain source of water (a test paints land on it, a
// source pixel per 256 x 256 world units) and the log read back.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle_water_source.h"
#include "entity/point_distance.h"
#include "platform/test_log.h"
#include "screens/battle/battle_view.h"
#include "ships/ship_world_fixture.h"
#include "terrain/battle_mesh_fixture.h"
#include "terrain/image_vars.h"
#include "terrain/terrain_source.h"

class BattleShips : public ShipWorld {
 protected:
  static constexpr int kPixels = BattleWaterSource::kPixels;
  static constexpr int32_t kPixelUnits = BattleWaterSource::kPixelUnits;

  void SetUp() override {
    ShipWorld::SetUp();
    source_.Install(0, 0);
  }
  void TearDown() override {
    source_.Restore();
    SetOriginalPrimaryShip(nullptr);
    ShipWorld::TearDown();
  }

  // Land on the source rows [first, last].
  void LandRows(int first, int last) {
    for (int row = first; row <= last; ++row)
      for (int column = 0; column < kPixels; ++column) source_.pixels[row * kPixels + column] = TerrainPixel(0, 0);
  }
  // Land wherever the spiral looks: outside the battle view every query
  // reads the source's first pixel, and the window is widened so that no
  // point lies outside it (outside counts as open water).
  void LandEverywhere() {
    LandRows(0, 0);
    g_activeViewId = 0;
    g_terrainSourceLeft = g_terrainSourceTop = -(1 << 30);
    g_terrainSourceRight = g_terrainSourceBottom = 1 << 30;
  }

  // The world point at the centre of a source pixel.
  static int32_t Centre(int pixel) { return pixel * kPixelUnits + kPixelUnits / 2; }
  static uint32_t Apart(const OriginalShip* a, const OriginalShip* b) {
    return ApproximatePointDistance(ShipX(a), ShipY(a), ShipX(b), ShipY(b));
  }
  static int32_t HullRadius(uint8_t type) { return og_alias_g_shipClassHullRadii[type]; }
  static OriginalShip* Acting(uint8_t type, uint8_t allegiance, int32_t x, int32_t y) {
    OriginalShip* ship = Ship(type, allegiance, x, y);
    ship->header.flags |= kEntityFullRate;
    ship->battleSlot = 1000;
    return ship;
  }

  TestLog log_;

 private:
  BattleWaterSource source_;
};
