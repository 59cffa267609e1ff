// A clean entity world with zeroed town records and player record and the
// views registered as stand-ins and the world's services registered, for
// the tests of the world and the rooms above it.
#pragma once

#include <cstring>

#include "entity/entity_fixture.h"
#include "shell/view_stand_ins.h"
#include "world/image_vars.h"
#include "world/world_registered.h"

class TownWorld : public EntityWorld {
 public:
  static void Reset() {
    EntityWorld::Reset();
    std::memset(g_townRecords, 0, sizeof g_townRecords);
    std::memset(&og_block_g_primaryShip, 0, sizeof og_block_g_primaryShip);
  }

 protected:
  void SetUp() override {
    Reset();
    RegisterWorldForTest();
    RegisterStandInViews();
  }
  void TearDown() override {
    Reset();
    ForgetViews();
    ForgetWorldForTest();
  }
};
