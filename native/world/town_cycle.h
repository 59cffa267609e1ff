// The daily town cycle: each town's yearly update on its scheduled day, the
// arriving ships, the awareness of the player, the daily stock and price
// step, the recruit pools and the governors carried into the next year.
#pragma once

#include <cstdint>

#include "runtime/records.h"

// Towns 0-84 in order: yearly update on schedule, arriving ship, awareness.
void AdvanceOriginalTownDailyCycle();
// The day's stock and price step of one town; nothing without population.
void UpdateOriginalTownCommodityPrices(uint32_t town);
// Applies the current year's economy record to the town record; returns 1.
int RestoreOriginalTownCommodityRecord(uint32_t town);
// The town's wealth from the current year's populations.
void ComputeOriginalTownCommodityDemandIndex(uint32_t town);
// The recruit pool and the officer candidates for the year.
void RecomputeOriginalTownDailyEconomyRecord(uint32_t town);
// An officer candidate from the name tables' column: a random name,
// portrait and last byte, five skills of min(count, 5) plus 0-4.
void BuildOriginalTownCandidate(OriginalRecruitProfile* profile, uint32_t column, uint16_t count);
// The fleets the generation schedule gives for the town's population.
void ProcessOriginalTownCommodityPriceTierTransition(uint32_t town);
// Carries or replaces the town's governor for the next year; 1 when a new
// governor was considered, 0 when a serving term was counted down. The
// path is not used.
int RefreshOriginalEconomyRecordSlot(const char* path, uint32_t town);
