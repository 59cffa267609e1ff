// The strip renderer. Rows are 8.8 fixed point; a line across a node adds
// its per-column step (truncated once) 64 times; texels are stepped by a
// 16-bit accumulator, a texel further each time it wraps past 32,768.
#include "terrain/terrain_strip.h"

#include "terrain/battle_mesh.h"
#include "terrain/image_vars.h"

OriginalTerrainSpan g_terrainSpanRecords[kTerrainSpanCount];

namespace {

constexpr int32_t kNodeColumns = 64;
constexpr int32_t kStripFirstRemaining = 704;
constexpr int32_t kSouthRows = 0x2000;      // 32 rows below the north corners
constexpr int32_t kViewportEnd = 0x24000;   // row 576
constexpr int32_t kAccumulatorHalf = 32768;

// A line from row p at column 0 to row q at column 64.
struct Line {
  int32_t start, step;
};
Line MakeLine(int32_t p, int32_t q) { return {p, (q - p) >> 6}; }
int32_t RowAt(Line line, int32_t x) { return line.start + x * line.step; }
int32_t CountAt(Line upper, Line lower, int32_t x) { return (RowAt(lower, x) + 256 - RowAt(upper, x)) >> 8; }

bool InsideViewport(int32_t row) { return row >= 0 && row < kViewportEnd; }

void ClearSpans() {
  for (OriginalTerrainSpan& span : g_terrainSpanRecords) span.count = -1;
}

// A strip that starts left of the screen has columns before the row's
// start, which would land at the end of the row above; they get no span.
bool LeftOfRow(int32_t x) {
  return g_terrainStripColumnBase + x < g_softwareFrameBuffer + kTerrainFrameRowOffset * kTerrainFrameWidth;
}

void SetSpan(int32_t x, int32_t count, int32_t firstRow, int32_t firstTexel, int32_t step) {
  if (!LeftOfRow(x)) g_terrainSpanRecords[x] = {g_terrainStripColumnBase + x, count, firstRow, firstTexel, step, false};
}
void SetCopySpan(int32_t x, int32_t count, int32_t firstRow, int32_t firstTexel) {
  if (!LeftOfRow(x)) g_terrainSpanRecords[x] = {g_terrainStripColumnBase + x, count, firstRow, firstTexel, 0, true};
}

const uint8_t* ColumnTexels(int32_t x) { return g_terrainStripWorkOrCount + int64_t{x} * kTerrainWorkWidth; }

void WriteRow(uint8_t* destination, int32_t row, uint8_t texel) {
  if (row >= 0 && row < kTerrainViewportRows) destination[int64_t{row} * kTerrainFrameWidth] = texel;
}

// Texels from first one to one; only the node's 32 are read.
void CopySpan(const OriginalTerrainSpan& span, const uint8_t* texels) {
  for (int32_t k = 0; k < span.count && span.firstTexel + k < kTerrainTileWidth; ++k)
    WriteRow(span.destination, span.firstRow + k, texels[span.firstTexel + k]);
}

// Rows outside the viewport are stepped through but not written, so the
// rows inside keep their texels. A texel index past 31 ends the span.
void StepSpan(const OriginalTerrainSpan& span, const uint8_t* texels) {
  auto s = static_cast<uint16_t>(span.step);
  uint16_t a = s;
  int32_t t = span.firstTexel, row = span.firstRow, left = span.count;
  while (t < kTerrainTileWidth) {
    if (a >= kAccumulatorHalf) {
      ++t;
      a = static_cast<uint16_t>(a + s);
      continue;
    }
    WriteRow(span.destination, row++, texels[t]);
    a = static_cast<uint16_t>(a - 256);
    if (--left <= 0) break;
  }
}

void DrawSpans() {
  for (int32_t x = 0; x < kNodeColumns; ++x) {
    const OriginalTerrainSpan& span = g_terrainSpanRecords[x];
    if (span.count < 0) continue;
    if (span.oneToOne)
      CopySpan(span, ColumnTexels(x));
    else
      StepSpan(span, ColumnTexels(x));
  }
}

// The whole node: a flat one copies its texels, else each column's step
// follows its own row count.
void PlanWholeNode(int32_t nw, int32_t ne, int32_t sw, int32_t se) {
  ClearSpans();
  if (nw == ne && sw == se && se == nw + kSouthRows) {
    for (int32_t x = 0; x < kNodeColumns; ++x) SetCopySpan(x, kTerrainTileWidth, nw >> 8, 0);
    return;
  }
  Line upper = MakeLine(nw, ne), lower = MakeLine(sw, se);
  bool inside = InsideViewport(nw) && InsideViewport(ne) && InsideViewport(sw) && InsideViewport(se);
  for (int32_t x = 0; x < kNodeColumns; ++x) {
    int32_t n = CountAt(upper, lower, x), first = RowAt(upper, x) >> 8;
    // Kept: inside the viewport an empty column still shows texel 0 and
    // the step is a little shorter than outside it.
    if (inside && n >= 0) SetSpan(x, n > 0 ? n : 1, first, 0, n * 8);
    if (!inside && n > 0) SetSpan(x, n, first, 0, n * 8 + 16);
  }
}

enum TrianglePart { kUpperLeft, kLowerRight, kUpperRight, kLowerLeft };

struct Triangle {
  Line upper, lower;
  int32_t referenceColumn;
  bool flat;
};

Triangle MakeTriangle(TrianglePart part, int32_t nw, int32_t ne, int32_t sw, int32_t se) {
  switch (part) {
    case kUpperLeft: return {MakeLine(nw, ne), MakeLine(sw, ne), 0, nw == ne && sw == nw + kSouthRows};
    case kLowerRight: return {MakeLine(sw, ne), MakeLine(sw, se), 63, sw == se && se == ne + kSouthRows};
    case kUpperRight: return {MakeLine(nw, ne), MakeLine(nw, se), 63, nw == ne && se == nw + kSouthRows};
    default: return {MakeLine(nw, se), MakeLine(sw, se), 0, sw == se && sw == nw + kSouthRows};
  }
}

int32_t FirstTexel(TrianglePart part, int32_t x) {
  switch (part) {
    case kLowerRight: return (64 - x) >> 1;
    case kLowerLeft: return x >> 1;
    default: return 0;
  }
}

// A flat triangle's column x: texels copied one to one from FirstTexel.
void PlanFlatColumn(TrianglePart part, int32_t x, int32_t nw, int32_t ne) {
  switch (part) {
    case kUpperLeft: SetCopySpan(x, (65 - x) >> 1, nw >> 8, 0); return;
    case kLowerRight: SetCopySpan(x, (x + 1) >> 1, (ne >> 8) + ((64 - x) >> 1), (64 - x) >> 1); return;
    case kUpperRight: SetCopySpan(x, x >> 1, nw >> 8, 0); return;
    default: SetCopySpan(x, (65 - x) >> 1, (nw >> 8) + (x >> 1), x >> 1); return;
  }
}

void PlanTriangle(TrianglePart part, int32_t nw, int32_t ne, int32_t sw, int32_t se) {
  ClearSpans();
  Triangle tri = MakeTriangle(part, nw, ne, sw, se);
  int32_t step = CountAt(tri.upper, tri.lower, tri.referenceColumn) * 8 + 16;
  for (int32_t x = 0; x < kNodeColumns; ++x) {
    if (tri.flat) {
      PlanFlatColumn(part, x, nw, ne);
      continue;
    }
    int32_t n = CountAt(tri.upper, tri.lower, x);
    if (n > 0) SetSpan(x, n, RowAt(tri.upper, x) >> 8, FirstTexel(part, x), step);
  }
}

void DrawTriangle(TrianglePart part, bool drawn) {
  if (!drawn) return;
  PlanTriangle(part, g_terrainStripCornerAY, g_terrainStripCornerBY, g_terrainStripCornerCY, g_terrainStripCornerDY);
  DrawSpans();
}

void DrawNode(const OriginalTerrainNode* node) {
  int32_t y = g_terrainStripYFixed8;
  int32_t nw = g_terrainStripCornerAY = y + node->heightNW;
  int32_t ne = g_terrainStripCornerBY = y + node->heightNE;
  int32_t sw = g_terrainStripCornerCY = y + node->heightSW + kSouthRows;
  int32_t se = g_terrainStripCornerDY = y + node->heightSE + kSouthRows;
  if ((node->flags & kTerrainSplitNESW) != 0) {
    DrawTriangle(kUpperLeft, sw >= nw);
    DrawTriangle(kLowerRight, se >= ne);
  } else if ((node->flags & kTerrainSplitNWSE) != 0) {
    DrawTriangle(kUpperRight, se >= ne);
    DrawTriangle(kLowerLeft, sw >= nw);
  } else {
    PlanWholeNode(nw, ne, sw, se);
    DrawSpans();
  }
}

void DrawStrip() {
  // Mended: an empty cache gives no node or work slice; nothing is drawn.
  if (g_terrainStripNode == nullptr || g_terrainStripWork == nullptr || g_softwareFrameBuffer == nullptr) return;
  g_terrainStripColumnBase = g_softwareFrameBuffer + kTerrainFrameRowOffset * kTerrainFrameWidth + g_terrainStripX;
  g_terrainStripRemainingCols = kStripFirstRemaining + g_terrainStripX + (g_terrainStripX != 0 ? kNodeColumns : 0);
  g_terrainStripWorkOrCount = g_terrainStripWork;
  while (g_terrainStripNode != nullptr) {
    DrawNode(g_terrainStripNode);
    g_terrainStripNode = g_terrainStripNode->right;
    g_terrainStripWorkOrCount += kNodeColumns * kTerrainWorkWidth;
    g_terrainStripColumnBase += kNodeColumns;
    g_terrainStripRemainingCols -= kNodeColumns;
    if (g_terrainStripRemainingCols <= kNodeColumns) break;
  }
}

}  // namespace

void RenderOriginalTerrainStrip() {
  if (g_terrainStripRenderer != nullptr) {
    g_terrainStripRenderer();
    return;
  }
  DrawStrip();
}
