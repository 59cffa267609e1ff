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

// The count, lowered one by one until the ship's load with count x unit
// cost fits its type's capacity (0 when nothing fits).
uint32_t FitOriginalShipLoadCount(const OriginalShip* ship, uint32_t count, uint32_t unitCost);
// Strips and re-arms a town-stationed ship from the NPC ship rolls.
void RearmOriginalTownStationedShip(OriginalShip* ship);
