// The 85 town records (g_townRecords), their yearly economy and governor
// records, their names, and the small queries every screen asks of a town.
// Towns 0-79 lie in the Caribbean; 80-84 stand for the five home countries.
#pragma once

#include <cstdint>

// A recruit or officer candidate: a name, then eight attribute bytes (the
// unit type, five skills, a portrait and one value).
struct OriginalRecruitProfileBytes {
  char name[64];
  uint8_t attributes[8];
};
static_assert(sizeof(OriginalRecruitProfileBytes) == 72);

#include "runtime/records.h"

inline constexpr uint32_t kTownCount = 85;
inline constexpr uint32_t kCaribbeanTownCount = 80;
// Entry of g_townNames that names Europe; no town record belongs to it.
inline constexpr uint32_t kEuropeNameIndex = 85;
inline constexpr uint32_t kCommodityCount = 14;
inline constexpr uint32_t kTownYearSlots = 101;
inline constexpr int32_t kFirstTownYear = 1625;
inline constexpr int32_t kFirstOrientationYear = 1624;
// Nation codes with a rule of their own.
inline constexpr uint8_t kPirateNation = 6;
inline constexpr uint8_t kLocalNation = 7;
// The answer of the searches when no town qualifies.
inline constexpr uint32_t kNoTown = 255;
// The tier of a town without population (and of no town).
inline constexpr int32_t kNoTownTier = -2;

// The record of a town 0-84, or null for any other index.
OriginalTownRecord* FindOriginalTownRecord(uint32_t town);
// Slot town x 101 + (year - 1625) of g_townYearEconomyRecords and
// g_governorRecords, the year clamped to 1625..1725; -1 for a town outside 0-84.
int32_t OriginalTownYearSlot(uint32_t town, int32_t year);
// Slot town x 101 + (year - 1624) of g_townOrientationTable, the year
// clamped to 1624..1724; -1 for a town outside 0-84.
int32_t OriginalTownOrientationSlot(uint32_t town, int32_t year);

// Standing plus adjustment as a signed byte sum, clamped to 0-5; 255 for no town.
uint8_t QueryOriginalTownStatusTier(uint32_t town);
// 2 for status tiers 0-1, 0 for 2-3, 1 for 4-5; 255 for no town.
uint8_t RemapOriginalTownStatusTier(uint32_t town);
// 2 for a population of 1-500, 1 for 501-1000, 0 above; -2 for none.
int32_t QueryOriginalTownTradeTier(uint32_t town);
// 0 for a wealth of 1-10,000, 1 for 10,001-30,000, 2 from 30,001; -2 otherwise.
int32_t QueryOriginalTownGoldTier(uint32_t town);
// 0-5 by wealth up to 1,000, 4,000, 8,000, 12,000, 16,000 and above; 255
// without population.
uint8_t QueryOriginalTownWealthTier(uint32_t town);
// 1 when the town has population and its stock of the commodity is below 0.
int32_t QueryOriginalTownCommodityDeficit(uint32_t town, uint32_t commodity);
// Takes the amount off the stock (nothing for 0) and re-sorts commodityOrder.
void ReduceOriginalTownCommodityStock(uint32_t commodity, float amount, uint32_t town);
// Fills order with 0-13 sorted by the town's stock, largest first, with the
// game's quicksort (equal stocks come out as it leaves them).
void SortOriginalCommodityIndexTable(uint32_t town, uint8_t* order);
// The sort's comparator over the stocks of town g_priceSortTownIndex: -1 when
// the first is larger, 0 when equal, 1 otherwise (not-a-number included).
int32_t CompareOriginalTownCommodityPriceForSort(const void* a, const void* b);

// The nearest populated town 0-79 other than the excluded one (low byte),
// strictly nearer than the range (0: any distance); ties keep the lower index.
uint32_t QueryOriginalNearestActiveTownIndex(uint32_t excluded, int32_t x, int32_t y, uint32_t range);
uint32_t FindOriginalNearestEligibleTown(int32_t x, int32_t y, uint32_t range);
// The node nearest (x, y) by the approximate distance, the lower on ties;
// 0 and 0x7FFFFFFF without nodes.
uint32_t FindOriginalNearestNavigationNode(const OriginalNavigationNode* nodes, uint32_t count, int32_t x, int32_t y,
                                           uint32_t* distance);
// The world navigation node nearest the point, never node 0; 0 while no
// navigation graph is loaded.
uint32_t FindOriginalWorldNavigationNode(int32_t x, int32_t y);
