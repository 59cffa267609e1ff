// The four chunk slots around a point: ids, reloads, retries and the
// revision each slot loads in.
#include <gtest/gtest.h>

#include "terrain/map_bits.h"
#include "terrain_fixture.h"

namespace {

constexpr int32_t kChunk = kMapChunkUnits;

// A chunk file told apart by its polygon count.
MapBitsFileSpec FileOf(int polygons) {
  MapBitsFileSpec file;
  for (int i = 0; i < polygons; ++i) file.polygons.push_back({MapBitsRectangle(0, 0, 40960, 40960), 90, 0});
  return file;
}

class MapChunkSlots : public TerrainTest {
 protected:
  std::vector<int32_t> Counts() const {
    std::vector<int32_t> counts;
    for (MapBitsChunk* chunk : g_mapBitsChunk) counts.push_back(chunk->polygonCount);
    return counts;
  }
};

TEST_F(MapChunkSlots, SlotsHoldTheTwoByTwoChunksAndRetryMissingFiles) {
  WriteChunkFile("MapChunk92.VF", FileOf(1));
  WriteChunkFile("MapChunk123.VF", FileOf(4));
  LoadMapBitChunksAroundPoint(2 * kChunk + 5, 3 * kChunk + kChunk - 1);
  EXPECT_EQ(Counts(), (std::vector<int32_t>{1, 0, 0, 4}));
  EXPECT_EQ(std::vector<int32_t>(g_mapChunkCachedIds, g_mapChunkCachedIds + 4), (std::vector<int32_t>{92, 93, 122, 123}));
  // A kept slot is not reread; a missing or refused one is tried again.
  WriteChunkFile("MapChunk92.VF", FileOf(2));
  WriteChunkFile("MapChunk93.VF", FileOf(3));
  MapBitsFileSpec refused = FileOf(1);
  refused.polygonCountOverride = -1;
  WriteChunkFile("MapChunk122.VF", refused);
  LoadMapBitChunksAroundPoint(2 * kChunk, 3 * kChunk);
  EXPECT_EQ(Counts(), (std::vector<int32_t>{1, 3, 0, 4}));
  WriteChunkFile("MapChunk122.VF", FileOf(6));
  LoadMapBitChunksAroundPoint(2 * kChunk, 3 * kChunk);
  EXPECT_EQ(Counts(), (std::vector<int32_t>{1, 3, 6, 4}));
  // One chunk to the right: every slot changes id and loads afresh.
  LoadMapBitChunksAroundPoint(3 * kChunk, 3 * kChunk);
  EXPECT_EQ(Counts(), (std::vector<int32_t>{3, 0, 4, 0}));
  // A released slot reloads under the same id.
  ReleaseMapBitsChunk(g_mapBitsChunk[0]);
  WriteChunkFile("MapChunk93.VF", FileOf(5));
  LoadMapBitChunksAroundPoint(3 * kChunk, 3 * kChunk);
  EXPECT_EQ(Counts()[0], 5);
}

TEST_F(MapChunkSlots, PointsBeyondTheGridChangeNothing) {
  WriteChunkFile("MapChunk0.VF", FileOf(1));
  LoadMapBitChunksAroundPoint(31 * kChunk, 0);
  LoadMapBitChunksAroundPoint(0, 30 * kChunk);
  EXPECT_EQ(Counts(), (std::vector<int32_t>{0, 0, 0, 0}));
  EXPECT_EQ(g_mapChunkCachedIds[0], -1);
  // The last column's right neighbour is the next row's first chunk.
  WriteChunkFile("MapChunk30.VF", FileOf(2));
  LoadMapBitChunksAroundPoint(29 * kChunk, 0);
  EXPECT_EQ(Counts()[1], 2);
}

// Years walk from the last to the first: the first listed year not later
// than the current one wins; a later record for the chunk overrides.
TEST_F(MapChunkSlots, EachSlotLoadsTheRevisionOfTheCurrentYear) {
  WriteChunkFile("MapChunk0.VF", FileOf(1));
  WriteChunkFile("MapChunk0_1650.VF", FileOf(2));
  WriteChunkFile("MapChunk0_1700.VF", FileOf(3));
  WriteChunkFile("MapChunk0_1680.VF", FileOf(4));
  struct Case {
    int32_t revision, polygons;
    int16_t year;
    std::vector<MapYearEntry> years;
  };
  const Case cases[] = {
      {-1, 1, 1649, {{0, {1700, 1650}}}},
      {1650, 2, 1650, {{0, {1700, 1650}}}},
      {1650, 2, 1699, {{0, {1700, 1650}}}},
      {1700, 3, 1700, {{0, {1700, 1650}}}},
      {1650, 2, 1720, {{0, {1650, 1700}}}},
      {1680, 4, 1690, {{0, {1650}}, {0, {1680}}}},
      {1650, 2, 1660, {{0, {1650}}, {0, {1680}}}},
      {-1, 1, 1720, {{1, {1650}}}},
  };
  for (const Case& c : cases) {
    WriteMapYears(c.years);
    g_currentDate.year = c.year;
    ReleaseMapBitsChunk(g_mapBitsChunk[0]);
    LoadMapBitChunksAroundPoint(0, 0);
    EXPECT_EQ(g_mapChunkRevisions[0], c.revision) << c.year;
    EXPECT_EQ(g_mapBitsChunk[0]->polygonCount, c.polygons) << c.year;
  }
}

TEST_F(MapChunkSlots, ALoadedChunkKeepsItsRevisionWhenTheYearMovesOn) {
  WriteChunkFile("MapChunk0.VF", FileOf(1));
  WriteChunkFile("MapChunk0_1700.VF", FileOf(3));
  WriteMapYears({{0, {1700}}});
  g_currentDate.year = 1690;
  LoadMapBitChunksAroundPoint(0, 0);
  g_currentDate.year = 1710;
  LoadMapBitChunksAroundPoint(0, 0);
  EXPECT_EQ(g_mapBitsChunk[0]->polygonCount, 1);
  ReleaseMapBitsChunk(g_mapBitsChunk[0]);
  LoadMapBitChunksAroundPoint(0, 0);
  EXPECT_EQ(g_mapBitsChunk[0]->polygonCount, 3);
}

}  // namespace
