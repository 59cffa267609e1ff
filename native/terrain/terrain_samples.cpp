// Sampling 4 x 4 blocks of the battle source for the mesh and the cliff
// marking, and the corner shades of a sample.
#include <algorithm>

#include "runtime/random.h"
#include "terrain/image_vars.h"
#include "terrain/terrain_source.h"

namespace {

// Column, row offsets of the left, top, right and bottom pixels.
constexpr int32_t kSampleOffsets[4][2] = {{1, 2}, {2, 1}, {3, 2}, {2, 3}};

void ReadBlock(const DDSURFACEDESC2* description, int32_t x, int32_t y, uint8_t* pixels) {
  auto* bits = static_cast<const uint8_t*>(description->lpSurface);
  for (int32_t i = 0; i < 4; ++i)
    pixels[i] = bits[(y + kSampleOffsets[i][1]) * description->lPitch + x + kSampleOffsets[i][0]];
}

void SetCorners(OriginalTerrainSample* sample) {
  const int32_t* level = sample->levels;
  sample->corners[kCornerNW] = std::max(level[kSampleLeft], level[kSampleTop]);
  sample->corners[kCornerNE] = std::max(level[kSampleTop], level[kSampleRight]);
  sample->corners[kCornerSW] = std::max(level[kSampleLeft], level[kSampleBottom]);
  sample->corners[kCornerSE] = std::max(level[kSampleRight], level[kSampleBottom]);
}

// Shades NW, NE, SW, SE by how NE, SW and SE compare with NW (lower,
// equal, higher), row = 9 NE + 3 SW + SE.
constexpr uint8_t kCornerShades[27][4] = {
    {161, 205, 205, 205}, {205, 183, 227, 205}, {161, 205, 205, 117},  // NE lower, SW lower
    {117, 117, 117, 117}, {205, 139, 205, 205}, {205, 117, 205, 161},  // NE lower, SW equal
    {117, 117, 117, 117}, {117, 117, 205, 117}, {73, 117, 117, 117},   // NE lower, SW higher
    {249, 249, 249, 249}, {205, 205, 255, 205}, {205, 205, 249, 117},  // NE equal, SW lower
    {205, 205, 205, 161}, {205, 205, 205, 205}, {205, 205, 205, 161},  // NE equal, SW equal
    {161, 205, 205, 249}, {205, 205, 161, 205}, {117, 117, 117, 117},  // NE equal, SW higher
    {249, 249, 249, 249}, {255, 255, 255, 255}, {249, 249, 249, 249},  // NE higher, SW lower
    {255, 255, 255, 249}, {205, 255, 205, 205}, {249, 249, 249, 249},  // NE higher, SW equal
    {161, 205, 205, 255}, {205, 255, 117, 205}, {161, 205, 205, 205},  // NE higher, SW higher
};

int32_t Compare(int32_t level, int32_t reference) { return level < reference ? 0 : level == reference ? 1 : 2; }

bool IsWater(uint8_t terrainClass) { return terrainClass >= 12 && terrainClass <= 16; }

uint8_t WaveShade(uint8_t terrainClass) {
  return g_terrainShorelineLevels[OriginalRand() % (terrainClass - 11)];
}

// The left and right classes differ: the water side shades its corner;
// both water, the two shaded corners set the other two to their mean.
void ShadeWaterEdge(OriginalTerrainSample* sample, int32_t leftCorner, int32_t rightCorner, int32_t meanA,
                    int32_t meanB) {
  uint8_t left = sample->classes[kSampleLeft], right = sample->classes[kSampleRight];
  uint8_t* shades = sample->shades;
  if (!IsWater(left) && IsWater(right)) {
    shades[rightCorner] = WaveShade(right);
  } else if (IsWater(left) && !IsWater(right)) {
    shades[leftCorner] = WaveShade(left);
  } else if (IsWater(left) && IsWater(right)) {
    shades[leftCorner] = WaveShade(left);
    shades[rightCorner] = WaveShade(right);
    shades[meanA] = shades[meanB] = static_cast<uint8_t>((shades[leftCorner] + shades[rightCorner]) / 2);
  }
}

}  // namespace

void SampleOriginalTerrainSource(const DDSURFACEDESC2* description, OriginalTerrainSample* sample, int32_t x,
                                 int32_t y) {
  uint8_t pixels[4];
  ReadBlock(description, x, y, pixels);
  for (int32_t i = 0; i < 4; ++i) {
    sample->classes[i] = ClassifyOriginalTerrainPixel(pixels[i]);
    sample->levels[i] = GetOriginalTerrainPixelValue(pixels[i]);
  }
  SetCorners(sample);
  const uint8_t* classes = sample->classes;
  sample->flags = classes[kSampleLeft] == classes[kSampleRight] ? 0
                  : classes[kSampleLeft] == classes[kSampleTop] ? kSampleFlagsLeftIsTop
                                                                : kSampleFlagsOther;
}

void SampleOriginalTerrainSourceLowBits(const DDSURFACEDESC2* description, OriginalTerrainSample* sample, int32_t x,
                                        int32_t y) {
  uint8_t pixels[4];
  ReadBlock(description, x, y, pixels);
  for (int32_t i = 0; i < 4; ++i) sample->levels[i] = pixels[i] & 7;
  SetCorners(sample);
}

void SetOriginalTerrainSampleLevels(OriginalTerrainSample* sample) {
  const int32_t* corner = sample->corners;
  int32_t nw = corner[kCornerNW];
  int32_t row = 9 * Compare(corner[kCornerNE], nw) + 3 * Compare(corner[kCornerSW], nw) + Compare(corner[kCornerSE], nw);
  for (int32_t i = 0; i < 4; ++i) sample->shades[i] = kCornerShades[row][i];
  uint8_t left = sample->classes[kSampleLeft];
  if (sample->flags == 0) {
    if (IsWater(left))
      for (uint8_t& shade : sample->shades) shade = WaveShade(left);
  } else if (sample->flags == kSampleFlagsOther) {
    ShadeWaterEdge(sample, kCornerSW, kCornerNE, kCornerNW, kCornerSE);
  } else if (sample->flags == kSampleFlagsLeftIsTop) {
    ShadeWaterEdge(sample, kCornerNW, kCornerSE, kCornerNE, kCornerSW);
  }
}
