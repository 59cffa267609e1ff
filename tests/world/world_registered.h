// What the program's wiring registers of the world and the rooms below it,
// for the tests of the world and above: the world's own steps, the wind the
// entity system asks for and the movie worker's questions. Each tier above
// adds its rooms' (terrain/terrain_registered.h, ships/ships_registered.h,
// ...); the services of rooms above a test's tier stay unregistered.
#pragma once

#include "entity/world_services.h"
#include "shell/movie_queue.h"
#include "world/economy_tables.h"
#include "world/fleet_walk.h"
#include "world/game_clock.h"
#include "world/port_wait.h"
#include "world/ship_port_relation.h"
#include "world/town_damage.h"
#include "world/tuning_block.h"
#include "world/wind.h"

// The world's steps with the ships' parts the tier has (null below ships).
struct ShipStepsForTest {
  int (*foodSupply)() = nullptr;
  int (*freshWaterSupply)() = nullptr;
  int (*provisionReserves)() = nullptr;
  int (*rumSupply)() = nullptr;
  void (*starvation)() = nullptr;
  void (*refreshCaptainRating)(OriginalShip* ship) = nullptr;
  void (*rearmStationedShip)(OriginalShip* ship) = nullptr;
  OriginalShip* (*spawnArrivingShip)(uint32_t town) = nullptr;
  OriginalShip* (*spawnTownFleet)(uint32_t town, uint8_t fleetType) = nullptr;
};

inline void RegisterWorldStepsForTest(const ShipStepsForTest& ships) {
  SetWorldStepServices(
      {AdvanceOriginalWindGrid, SelectOriginalWindBank, ships.foodSupply, ships.freshWaterSupply,
       ships.provisionReserves, ships.rumSupply, ships.starvation, UpdateOriginalFleetMarkerGroupAllotment,
       StartOriginalTownTrialSequence, UpdateOriginalShipPortRelationStatus, ships.refreshCaptainRating,
       SyncOriginalTownTempRecordFile, ships.rearmStationedShip, InitializeOriginalEconomyRelationTable,
       InvokeOriginalBoundedIndexHandler, ships.spawnArrivingShip, ships.spawnTownFleet});
}

inline void RegisterWorldForTest() {
  RegisterWorldStepsForTest({});
  SetEntityWorldServices({SampleOriginalWindAtWorld, nullptr, nullptr, nullptr, nullptr, nullptr});
  SetMovieQueueServices({QueryOriginalFlagshipDistance, OriginalMusicEnabled});
}

inline void ForgetWorldForTest() {
  SetWorldStepServices({});
  SetEntityWorldServices({});
  SetMovieQueueServices({});
}
