// The terrain window the ships' surface probe reads: first versions until
// the terrain source surface and its window are built.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

// The locked description of the terrain source surface; empty until built.
extern DDSURFACEDESC2 g_terrainSourceDesc;

// 0: no terrain window is cached yet, so every point lies outside it.
int WorldToTerrainCache(int32_t x, int32_t y, int32_t* column, int32_t* row, int snap);
// The class of a source pixel: its bits 3 to 7 until the category table
// exists.
uint8_t ClassifyOriginalTerrainPixel(uint8_t pixel);
