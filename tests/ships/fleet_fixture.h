// A world for the post-battle record, the fleet's gold and the player's
// lists: the entity world with the tuning defaults and the ship tables, an
// empty dock and visit record, no flagship, no letters or treasures.
#pragma once

#include "ships/image_vars.h"
#include "ships/ship.h"
#include "ships/ship_type_tables.h"
#include "ships/ship_world.h"
#include "world/image_vars.h"
#include "world/post_battle_record.h"
#include "world/tuning_block.h"

class FleetWorld : public TownShipWorld {
 protected:
  void SetUp() override {
    TownShipWorld::SetUp();
    InitializeOriginalGameplayTuningDefaults();
    InitializeOriginalShipTypeTables();
    ConstructOriginalPostBattleRecord(&Dock());
    og_alias_g_fleetSupplySharePerShip = 0;
    g_activeViewId = 0;
  }
  void TearDown() override {
    OriginalFunction004204a0(&Dock(), 0);
    OriginalFunction0041f990(&Dock());
    g_activeViewId = 0;
    TownShipWorld::TearDown();
  }

  static OriginalPostBattleRecord& Dock() { return og_pack_g_dockBattleRecord.record; }

  // A player's ship of the type with its minimum sailors (not in the load).
  static OriginalShip* Ship(uint32_t type = 0) {
    OriginalShip* ship = CreateOriginalShip(type, kAllegiancePlayer);
    EXPECT_NE(ship, nullptr);
    if (ship != nullptr && type < kShipTypeCount) ship->sailorCount = g_minSailorsByShipClass[type];
    return ship;
  }
  // A fleet of the ships, the first leading; the leader.
  static OriginalShip* Fleet(std::initializer_list<OriginalShip*> ships) {
    OriginalShip* leader = *ships.begin();
    for (OriginalShip* ship : ships)
      if (ship != leader) AttachOriginalShipToFleet(ship, leader);
    return leader;
  }
  static OriginalUnit* Unit(uint8_t type, uint8_t secondType = 0) {
    auto* unit = reinterpret_cast<OriginalUnit*>(Make(4));
    unit->unitType = type;
    unit->poseKind = secondType;
    return unit;
  }
};
