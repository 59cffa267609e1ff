// What the program's wiring registers of the ships and the rooms below them
// (terrain/terrain_registered.h): the ships' slots of the callback table,
// the ship class's action and clean-up, the ships' steps and services to
// the world.
#pragma once

#include "entity/callback_table.h"
#include "entity/effects.h"
#include "ships/fleet_supplies.h"
#include "ships/mission_spawn.h"
#include "ships/npc_fleets.h"
#include "ships/port_site.h"
#include "ships/ship_arrival.h"
#include "ships/ship_callbacks.h"
#include "ships/ship_rearm.h"
#include "ships/ship_snapshot.h"
#include "ships/ship_stores.h"
#include "terrain/terrain_registered.h"
#include "world/world_services.h"

inline void RegisterShipsForTest() {
  RegisterTerrainForTest();
  RegisterWorldStepsForTest(
      {UpdateOriginalFleetFoodSupplyTick, UpdateOriginalFleetFreshWaterSupplyTick, UpdateOriginalFleetProvisionReserves,
       UpdateOriginalFleetRumSupply, ApplyOriginalFleetStarvationConsequences, RefreshOriginalShipField47c,
       RearmOriginalTownStationedShip, SpawnOriginalArrivingShip, SpawnOriginalTownShipTypeFleet});
  ResetOriginalEntityCallbackTable();
  RegisterOriginalEffectCallbacks();
  RegisterOriginalShipCallbacks();
  SetWorldShipServices({SpawnOriginalMissionGroupShips, RunOriginalTownScheduledReinforcements,
                        LoadOriginalShipSnapshotFile, ReleaseOriginalPortSiteLinkedEntities});
}

inline void ForgetShipsForTest() {
  SetWorldShipServices({});
  ResetOriginalEntityCallbackTable();
  ForgetTerrainForTest();
}
