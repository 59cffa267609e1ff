// The game clock: one simulation step of the world.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Adds the clock increments of the current simulation state and runs the
// world's hourly, daily, monthly and yearly steps. Outside the states 1 to
// 3 it changes nothing.
void AdvanceOriginalGameSimulationTick();

// The steps of a tick, one file each: the work of a completed day, the
// month's and the year's ends, and the timed holds after hours passed.
void RunOriginalWorldDayWork();
// The day count of the clock's month.
uint8_t OriginalCurrentMonthDayCount();
void RunOriginalWorldMonthEnd();
void RunOriginalWorldYearEnd();
void CountDownOriginalShipTimedHolds(uint32_t hoursElapsed);

// The steps the clock and the town cycle run, the world's own and the
// ships', registered by the wiring at start-up (the clock's tests stand
// spies in their place). An unregistered step does nothing and makes
// nothing.
struct WorldStepServices {
  // Each hour, and each month: the wind.
  void (*advanceWindGrid)();
  uint32_t* (*selectWindBank)(uint8_t month);
  // Each day out of port on the map and at sea: the fleet's supplies, then
  // what their want does.
  int (*foodSupply)();
  int (*freshWaterSupply)();
  int (*provisionReserves)();
  int (*rumSupply)();
  void (*starvation)();
  // Each waiting day in port: the harbour charges and the arrest roll.
  void (*harbourCharges)();
  void (*arrestRoll)();
  // Each day: a stationed fleet's standing, the flagship's captain rating.
  void (*shipPortRelation)(OriginalShip* ship);
  void (*refreshCaptainRating)(OriginalShip* ship);
  // Each month and year: the damage files, the stationed ships' arms, the
  // nations' relations.
  void (*syncDamageFiles)();
  void (*rearmStationedShip)(OriginalShip* ship);
  int32_t (*loadRelations)(const char* path, int32_t year);
  // The town cycle: reinforcements, arriving ships and the town's fleets.
  void (*townReinforcements)(uint32_t town);
  OriginalShip* (*spawnArrivingShip)(uint32_t town);
  OriginalShip* (*spawnTownFleet)(uint32_t town, uint8_t fleetType);
};
void SetWorldStepServices(const WorldStepServices& services);
const WorldStepServices& WorldSteps();
