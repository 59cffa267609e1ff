// The terrain source surfaces of the battle and sailing views and the
// terrain class queries. A source pixel holds a class index in bits 3 to 7
// (g_terrainPixelCategories gives the class) and a level 0 to 7 in bits 0
// to 2. Classes 12 to 16 are water; 255 answers points outside the window.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

constexpr uint8_t kTerrainOutsideClass = 255;
constexpr uint8_t kFirstWaterClass = 12;
constexpr uint8_t kLastWaterClass = 16;
constexpr uint8_t kTerrainCliffPixel = 128;  // class 9; the level is added
// Battle source: 640 pixels square, 256 units a pixel; sailing source:
// 1,200 pixels square, 2,560 units a pixel.
constexpr int32_t kBattleSourcePixels = 640;
constexpr int32_t kBattleWindowUnits = 163840;
constexpr int32_t kSailingSourcePixels = 1200;
constexpr int32_t kSailingWindowUnits = 3072000;

// The sample of one 4 x 4 block of the battle source at (x, y): the pixels
// left (x+1, y+2), top (x+2, y+1), right (x+3, y+2) and bottom (x+2, y+3)
// in that order; corners NW, NE, SW, SE.
struct OriginalTerrainSample {
  uint8_t classes[4];
  int32_t levels[4];   // (pixel & 7) x 32; plain levels in a low-bits sample
  int32_t corners[4];  // NW max(left, top), NE max(top, right), SW max(left, bottom), SE max(right, bottom)
  uint8_t shades[4];
  int32_t flags;  // 0 left class = right class, else 0x1000 left = top, else 0x2000
};

constexpr int32_t kSampleLeft = 0, kSampleTop = 1, kSampleRight = 2, kSampleBottom = 3;
constexpr int32_t kCornerNW = 0, kCornerNE = 1, kCornerSW = 2, kCornerSE = 3;
constexpr int32_t kSampleFlagsLeftIsTop = 0x1000;
constexpr int32_t kSampleFlagsOther = 0x2000;

// The class of a source pixel: the class table at (pixel & 255) >> 3.
uint8_t ClassifyOriginalTerrainPixel(uint32_t pixel);
// True when the class's bit is set in a mask of classes 0 to 31.
bool TerrainClassInMask(uint8_t terrainClass, uint32_t mask);
// The level of a pixel in the battle mesh's steps: (pixel & 7) << 5.
int32_t GetOriginalTerrainPixelValue(uint32_t pixel);
// The source column and row of a world point in the active view (written
// even when the point is outside; nothing written outside the battle and
// sailing views); snap clears the low 2 (battle) or 4 (sailing) bits. True
// when the point lies inside the terrain window.
bool WorldToTerrainCache(int32_t x, int32_t y, int32_t* column, int32_t* row, int32_t snap);
// Places the terrain window around the camera origin in the active view.
void RecenterOriginalTerrainSourceWindow();
// The terrain class at a world point: 255 outside the window; a position
// beyond the surface reads as pixel 0 (class 12). The third argument is
// not used.
uint8_t ReadOriginalTerrainClassAtWorld(int32_t x, int32_t y, int32_t unused);

// The battle mesh's sample of the block at (x, y); the shades are left.
void SampleOriginalTerrainSource(const DDSURFACEDESC2* description, OriginalTerrainSample* sample, int32_t x,
                                 int32_t y);
// The four corner shades from the corner levels, water corners drawing wave
// shades (OriginalRand) of their class.
void SetOriginalTerrainSampleLevels(OriginalTerrainSample* sample);
// The plain-level sample of the cliff marking: levels (pixel & 7) and the
// corner maxima of those.
void SampleOriginalTerrainSourceLowBits(const DDSURFACEDESC2* description, OriginalTerrainSample* sample, int32_t x,
                                        int32_t y);
// Marks the cliffs of a 640 x 640 battle source in place: blocks whose
// corner levels step by 2 or more get class 9 pixels.
void MarkBattleTerrainCliffs(const DDSURFACEDESC2* description);
// Creates the terrain source surface (off-screen plain, system memory) and
// locks it into g_terrainSourceDesc; nothing without the display device.
void CreateOriginalTerrainSourceSurface(int32_t width, int32_t height);
// Unlocks and gives back the source surface; harmless when there is none.
void ReleaseOriginalTerrainSourceSurface();
// Places the window around the camera and zeroes the locked source, as a
// rebuild starts.
void RecenterAndClearOriginalTerrainSource();
// Reloads the chunks around the window's top-left point and fills them
// into the unlocked source in the mode's colours (1 battle, else sailing),
// then locks it again into g_terrainSourceDesc; true when it is locked.
// Nothing is drawn without a source surface.
bool RedrawOriginalTerrainSource(const RECT* clip, int32_t mode, int32_t windowLeft, int32_t windowTop,
                                 const uint32_t* colours);
// Reloads the chunks around the window's top-left point, fills the battle
// source and marks its cliffs.
void RebuildBattleTerrainSourceSurface(int32_t clipLeft, int32_t clipTop, int32_t clipRight, int32_t clipBottom,
                                       int32_t windowLeft, int32_t windowTop);
