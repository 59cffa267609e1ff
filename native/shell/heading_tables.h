// The tables every heading and terrain routine reads: the sine table
// "Data/SinTable.dat" (32-bit Q15 sines by 256-step heading; the cosine of
// heading h is entry h + 64, so 320 entries) and the terrain shade table
// "data/fade.dat" (65,536 bytes).
#pragma once

#include <cstdint>

constexpr const char* kSinTablePath = "Data/SinTable.dat";
constexpr const char* kTerrainShadeTablePath = "data/fade.dat";
constexpr uint32_t kSinTableEntries = 320;
constexpr uint32_t kTerrainShadeTableBytes = 65536;

// The file loaded whole; a missing file or one shorter than 320 entries is
// replaced by a computed table (logged). A game allocation, or null when
// none could be had.
int32_t* LoadOriginalSinCosineTable(const char* path);
// The file loaded whole, or null when it is missing or shorter than 65,536 bytes.
uint8_t* LoadOriginalTerrainShadeTable(const char* path);
