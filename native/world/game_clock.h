// The game clock: one simulation step of the world.
#pragma once

// Adds the clock increments of the current simulation state and runs the
// world's hourly, daily, monthly and yearly steps. Outside the states 1 to
// 3 it changes nothing.
void AdvanceOriginalGameSimulationTick();
