// The wind: "data/winds.wmp" holds five weighted banks for each month, each
// a grid of 31 x 21 cells (strength, heading) over the world. The active
// grid steps toward a target bank every hour of close sailing, and any
// world point reads a heading and strength from its four nearest cells.
#pragma once

#include <cstdint>

inline constexpr const char* kWindBanksPath = "data/winds.wmp";
constexpr uint32_t kWindBankWords = 652;
constexpr uint32_t kWindBankBytes = kWindBankWords * 4;
constexpr uint32_t kWindBanksPerMonth = 5;
constexpr uint32_t kWindMonths = 12;
constexpr uint32_t kWindFileBytes = kWindMonths * kWindBanksPerMonth * kWindBankBytes;
constexpr int32_t kWindColumns = 31;
constexpr int32_t kWindRows = 21;
constexpr int32_t kWindCellShift = 23;  // a cell spans 0x800000 world units
constexpr uint8_t kWindStrengthCap = 160;

// Loads the file image (a short or missing file gives one calm bank for
// every month, logged), rolls the current month's bank into the active grid.
void LoadOriginalWindBanks();
// Frees the file image; the calm bank then answers every roll.
void ReleaseOriginalWindBanks();
// One of the month's five banks by their weights; bank 4 when every roll fails.
uint32_t* SelectOriginalWindBank(uint8_t month);
// Every cell one strength step and one heading step (the short way round,
// up at half a turn) toward g_targetWindBank; nothing without a target.
void AdvanceOriginalWindGrid();
// The heading and strength (at most 160) at a world point.
void SampleOriginalWindAtWorld(int32_t x, int32_t y, uint8_t* heading, uint8_t* strength);
// The wind's name by the strength's high four bits: "Calm" to "Storm";
// Mended: forces 11 to 15 have no name of their own and are storms.
const char* OriginalWindForceName(uint8_t windStrength);
