// Spies in place of the services of other world steps and of the ship
// services the clock and the town cycle call: each call is noted by name in
// order, and the rolls and spawns answer what a test sets. They stand in
// for the whole of world/world_tick_links.cpp and ships/ship_tick_links.cpp
// in this test program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/records.h"

struct TickSpies {
  std::vector<std::string> calls;
  uint32_t cannons = 0, sailors = 0, gunnersPerCannon = 0, marines = 0;
  OriginalShip* arrivingShip = nullptr;
  std::vector<float> deposits;
  std::vector<int32_t> relationYears;
  std::vector<uint32_t> spawnedFleetTypes;
  uint32_t windBank[4] = {};
};
TickSpies& Spies();
// Clears the calls and answers.
void ResetSpies();
// The number of noted calls of the name.
size_t SpyCount(const std::string& name);
