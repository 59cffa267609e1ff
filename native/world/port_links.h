// Services the waiting in port calls in parts of the world not built yet.
#pragma once

#include <cstdint>

// The town's scheduled reinforcements (guard fleets by its population).
void RunOriginalTownScheduledReinforcements(uint32_t town);
