// Spies in place of the steps the clock and the town cycle run, registered
// as their services, and of the re-arming's rolls and refits: each call is
// noted by name in order, and the rolls and spawns answer what a test sets.
// The re-arming itself is the game's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/records.h"

struct TickSpies {
  std::vector<std::string> calls;
  uint32_t cannons = 0, sailors = 0, gunnersPerCannon = 0, marines = 0;
  OriginalShip* arrivingShip = nullptr;
  std::vector<uint32_t> cashAtRelations;  // the cash on hand as each year's relations load
  std::vector<int32_t> relationYears;
  std::vector<uint32_t> spawnedFleetTypes;
  uint32_t windBank[4] = {};
};
TickSpies& Spies();
// Clears the calls and answers and registers the spies.
void ResetSpies();
// Takes the spies out again.
void ForgetSpies();
// The number of noted calls of the name.
size_t SpyCount(const std::string& name);
