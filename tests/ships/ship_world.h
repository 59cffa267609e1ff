// A clean world of towns and entities with the ships registered.
#pragma once

#include "ships/ships_registered.h"
#include "world/world_fixture.h"

class TownShipWorld : public TownWorld {
 protected:
  void SetUp() override {
    TownWorld::SetUp();
    RegisterShipsForTest();
  }
  void TearDown() override {
    TownWorld::TearDown();
    ForgetShipsForTest();
  }
};
