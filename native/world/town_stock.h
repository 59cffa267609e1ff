// The port's side of a town's yearly update: the shipyard and armoury
// stocks, and the control root of the trade panel the clock looks at.
#pragma once

#include <cstdint>

// Regenerates the town's shipyard stock and its cannon, musket, pistol,
// grenade and ammunition stocks by random draws from the rates of its
// population band; ammunition is at least 1. A town outside 0-84 is left
// alone.
void GenerateOriginalTownCommodityStock(uint32_t town);
