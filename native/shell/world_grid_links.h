// The world map grid this start-up load marks, until the grid arrives.
#pragma once

#include <cstdint>

void SetOriginalWorldMapGridBit(int32_t x, int32_t y);
