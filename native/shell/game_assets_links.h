// Services the start-up load and the release call that come with other
// parts of the game; each has a first version here that behaves as a world
// without that part would.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Loads "data/winds.wmp" and the current month's bank.
void LoadOriginalWindBanks();
// Frees a map-bits chunk's points and polygons; count 0.
void ReleaseMapBitsChunk(MapBitsChunk* chunk);
