// A clean world of towns and entities with the ships and the town scene
// registered.
#pragma once

#include "town/town_registered.h"
#include "world/world_fixture.h"

class LandWorld : public TownWorld {
 protected:
  void SetUp() override {
    TownWorld::SetUp();
    RegisterTownForTest();
  }
  void TearDown() override {
    TownWorld::TearDown();
    ForgetTownForTest();
  }
};
