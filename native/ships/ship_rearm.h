// The monthly re-arming of town-stationed ships and the fit of a count
// into a ship's hold.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// The count, lowered one by one until the ship's load with count x unit
// cost fits its type's capacity (0 when nothing fits).
uint32_t FitOriginalShipLoadCount(const OriginalShip* ship, uint32_t count, uint32_t unitCost);
// Strips and re-arms a town-stationed ship from the NPC ship rolls.
void RearmOriginalTownStationedShip(OriginalShip* ship);

// The rolls and the refits the re-arming takes: the NPC ship rolls, the
// shot loading and the mast and side resets. The clock's tests stand their
// own in; null puts the game's back.
struct RearmSteps {
  uint32_t (*rollCannons)(uint8_t kind, uint8_t type);
  uint32_t (*rollSailors)(OriginalShip* ship);
  uint32_t (*rollGunnersPerCannon)(uint8_t kind, uint8_t type);
  uint32_t (*rollMarines)(OriginalShip* ship);
  void (*loadShot)(OriginalShip* ship);
  void (*resetMasts)(OriginalShip* ship);
  void (*resetSides)(OriginalShip* ship);
};
void SetOriginalRearmStepsForTest(const RearmSteps* steps);
