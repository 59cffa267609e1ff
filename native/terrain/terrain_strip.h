// The battle terrain strip renderer: one row of mesh nodes drawn column by
// column into the software frame buffer, each column one vertical span of
// the node's shaded texels from the work pixels, stretched by a 16-bit
// stepping accumulator; a split node is drawn as two triangles.
#pragma once

#include <cstdint>

// One column of a node part: the frame buffer address of screen row 0 in
// that column, the rows to step through, the first of them, the first
// texel, and the accumulator step or a one-to-one copy.
struct OriginalTerrainSpan {
  uint8_t* destination;
  int32_t count;  // negative: the column draws nothing
  int32_t firstRow;
  int32_t firstTexel;
  int32_t step;
  bool oneToOne;
};
constexpr int32_t kTerrainSpanCount = 64;

// The frame buffer: 768 bytes a row, screen row r at buffer row r + 2; the
// viewport's rows are 0 to 575.
constexpr int32_t kTerrainFrameWidth = 768;
constexpr int32_t kTerrainFrameRowOffset = 2;
constexpr int32_t kTerrainViewportRows = 576;

// Draws the strip of nodes from g_terrainStripNode into the software frame
// buffer at g_terrainStripX, g_terrainStripYFixed8 from the work slice
// g_terrainStripWork. Nothing without a node, work slice or frame buffer.
void RenderOriginalTerrainStrip();
// Tests may paint fake strips: when set, the renderer calls it instead.
using OriginalTerrainStripRenderer = void (*)();
extern OriginalTerrainStripRenderer g_terrainStripRenderer;
