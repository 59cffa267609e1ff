// The tile pickers: chosen cells of each table, with the neighbour kinds
// and equalities going in and the tile, mirror and draws coming out; and
// the transcribed tables at the cells every picker shares.
#include <gtest/gtest.h>

#include "battle_mesh_fixture.h"
#include "terrain/terrain_pickers.h"

namespace {

using Picker = void (*)(OriginalTerrainNode*, const OriginalTerrainSample*);

constexpr int32_t kA = kSampleFlagsLeftIsTop, kB = kSampleFlagsOther, kN = 0;

struct Case {
  const char* name;
  Picker picker;
  uint8_t l, t, r;             // the centre's left, top and right
  int32_t eFlags; uint8_t el;  // E
  int32_t sFlags; uint8_t sl, st, sr;
  int32_t seFlags; uint8_t sel;
  int32_t textureX, textureY;  // -1: nothing chosen; a variant: its base, the draw added
  int32_t variants;            // the variant count of the draw, 0 without one
  int mirror;                  // 0 no, 1 yes, 2 the next draw's low bit
};

const Case kCases[] = {
    // name, picker, l t r, E, S, SE, tile, variants, mirror
    {"AAA === var l", SelectOriginalTerrainVariant00470580, 1, 1, 2, kA, 1, kA, 1, 1, 1, kA, 1, 0, 640, 10, 0},
    {"AAA ==x Sr/l 32 m", SelectOriginalTerrainVariant00470580, 0, 0, 2, kA, 0, kA, 0, 0, 1, kA, 3, 32, 0, 0, 1},
    {"AAB xx= none", SelectOriginalTerrainVariant00470580, 0, 0, 1, kA, 2, kA, 2, 2, 3, kB, 0, -1, -1, 0, 0},
    {"AAB =x= Sl/l 224 m?", SelectOriginalTerrainVariant00470580, 0, 0, 1, kA, 0, kA, 2, 2, 3, kB, 0, 224, 64, 0, 2},
    {"BBB xxx l/r 128", SelectOriginalTerrainVariant00470580, 3, 3, 5, kB, 0, kB, 0, 1, 2, kB, 0, 128, 2688, 0, 0},
    {"BAA xxx var r", SelectOriginalTerrainVariant00472860, 0, 4, 7, kB, 1, kA, 1, 1, 2, kA, 1, 0, 3456, 4, 0},
    {"ABB =x= Sl/r 32", SelectOriginalTerrainVariant00472860, 0, 4, 1, kA, 0, kB, 2, 2, 3, kB, 0, 32, 704, 0, 0},
    {"NNB x== t/l 128 m", SelectOriginalTerrainVariant00472860, 0, 6, 1, kN, 5, kN, 0, 0, 0, kB, 0, 128, 320, 0, 1},
    {"NNN === var l", SelectOriginalTerrainVariant00474b20, 8, 8, 8, kN, 8, kN, 8, 8, 8, kN, 8, 0, 4224, 10, 0},
    {"ABB x=x l/Sr 352", SelectOriginalTerrainVariant00474b20, 0, 0, 0, kA, 1, kB, 0, 0, 3, kB, 2, 352, 1728, 0, 0},
    // l/r with l = r: the pair is of equal categories, a variant of l in
    // column 0, still mirrored.
    {"BBB x=x l/r 352 m", SelectOriginalTerrainVariant00474b20, 2, 2, 2, kB, 1, kB, 2, 0, 0, kB, 3, 0, 1280, 7, 1},
    {"AAA xx= El/l 96 m", SelectOriginalTerrainVariant00474b20, 0, 0, 0, kA, 6, kA, 6, 6, 6, kA, 0, 96, 320, 0, 1},
};

OriginalTerrainSample Sample(int32_t flags, uint8_t left, uint8_t top = 0, uint8_t right = 0) {
  OriginalTerrainSample s{};
  s.flags = flags;
  s.classes[kSampleLeft] = left, s.classes[kSampleTop] = top, s.classes[kSampleRight] = right;
  return s;
}

TEST(TerrainPickers, ChosenCellsGiveTheirTileMirrorAndDraws) {
  for (const Case& c : kCases) {
    OriginalTerrainSample samples[kTerrainSampleCount] = {};
    samples[kSampleCentre] = Sample(kN, c.l, c.t, c.r);
    samples[kSampleE] = Sample(c.eFlags, c.el);
    samples[kSampleS] = Sample(c.sFlags, c.sl, c.st, c.sr);
    samples[kSampleSE] = Sample(c.seFlags, c.sel);
    OriginalTerrainNode node{};
    node.textureX = node.textureY = -1;
    OriginalSrand(777);
    RandReplica r = RandReplica{OriginalRandState()};
    int32_t expectedY = c.textureY;
    int draws = 0;
    if (c.variants > 0) expectedY += 64 * (r.Next() % c.variants), ++draws;
    bool mirrored = c.mirror == 1;
    if (c.mirror == 2) mirrored = (r.Next() & 1) != 0, ++draws;
    uint32_t calls = g_originalRandCalls;
    c.picker(&node, samples);
    EXPECT_EQ(node.textureX, c.textureX) << c.name;
    EXPECT_EQ(node.textureY, expectedY) << c.name;
    EXPECT_EQ((node.flags & kTerrainMirrored) != 0, mirrored) << c.name;
    EXPECT_EQ(node.flags & ~kTerrainMirrored, 0u) << c.name;
    EXPECT_EQ(g_originalRandCalls - calls, static_cast<uint32_t>(draws)) << c.name;
  }
}

// The pair and variant tables' structure, and the cell every picker shares.
TEST(TerrainPickers, TablesHoldTheirSharedCells) {
  for (int a = 0; a < 17; ++a) {
    EXPECT_EQ(g_terrainPairYCoordinates[a + 17 * a], 5568) << a;
    EXPECT_EQ(g_terrainPairYCoordinates[a + 17 * 11], g_terrainPairYCoordinates[a + 17 * 9]) << a;
    for (int second : {12, 13, 14, 15, 16})
      EXPECT_EQ(g_terrainPairYCoordinates[a + 17 * second], g_terrainPairYCoordinates[a + 17 * 10]) << a;
  }
  EXPECT_EQ(g_terrainPairYCoordinates[8 + 17 * 9], 5440);
  EXPECT_EQ(g_terrainPairYCoordinates[3 + 17 * 2], 5504);
  EXPECT_EQ(g_terrainCategoryVariants[2 * 7], 4);
  EXPECT_EQ(g_terrainCategoryVariants[2 * 7 + 1], 3456);
  EXPECT_EQ(g_terrainCategoryVariants[2 * 17], 0);
  for (const auto* table : {kTerrainPickerCells00470580, kTerrainPickerCells00472860, kTerrainPickerCells00474b20}) {
    const TerrainPickerCell& shared = table[26][0];  // N N N, ===
    EXPECT_EQ(shared.op, kPickVariant);
    EXPECT_EQ(shared.first, kPickL);
    EXPECT_EQ(shared.mirror, kPickPlain);
  }
  int nothing = 0, column320 = 0, column96 = 0;
  for (const auto* table : {kTerrainPickerCells00470580, kTerrainPickerCells00472860, kTerrainPickerCells00474b20})
    for (int row = 0; row < 27; ++row)
      for (int column = 0; column < 8; ++column) {
        const TerrainPickerCell& cell = table[row][column];
        nothing += cell.op == kPickNone;
        column320 += cell.op == kPickPair && cell.column == 320 && table == kTerrainPickerCells00470580;
        column96 += cell.op == kPickPair && cell.column == 96 && table != kTerrainPickerCells00474b20;
        EXPECT_NE(cell.column, 160);
      }
  EXPECT_EQ(nothing, 2);  // only A A B with E and S differing
  EXPECT_GT(column320, 0);
  EXPECT_EQ(column96, 0);
}

}  // namespace
