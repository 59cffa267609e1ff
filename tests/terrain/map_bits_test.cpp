// The map-bits reader, transforms, clipping, chunk slots and fills, on
// chunk files the fixture writer makes.
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/log.h"
#include "terrain/map_bits.h"
#include "terrain_fixture.h"

namespace {

const MapBitsPoint* Source(const MapBitsChunk* chunk, int polygon) {
  return static_cast<const MapBitsPoint*>(static_cast<const MapBitsPolygon*>(chunk->polygons)[polygon].sourcePoints);
}
const MapBitsPoint* Drawn(const MapBitsChunk* chunk, int polygon) {
  return static_cast<const MapBitsPoint*>(static_cast<const MapBitsPolygon*>(chunk->polygons)[polygon].drawPoints);
}
const MapBitsPolygon& PolygonOf(const MapBitsChunk* chunk, int polygon) {
  return static_cast<const MapBitsPolygon*>(chunk->polygons)[polygon];
}

class MapBits : public TerrainTest {
 protected:
  MapBitsChunk* Load(const MapBitsFileSpec& file, int snap = 1) {
    WriteChunkFile("t.VF", file);
    LoadMapBitsVectorFile("Data/MapBits/t.VF", g_mapBitsChunk[0], snap);
    return g_mapBitsChunk[0];
  }
};

TEST_F(MapBits, SnapsToSailingCellCentreLinesUnlessBattleOnly) {
  struct Row {
    int32_t expected, value;
  };
  const Row rows[] = {{-20480, 0}, {20480, 20480}, {20480, 61439}, {61440, 61440}, {-20480, 511}, {20480, 20991}};
  MapBitsPolygonSpec snapped, kept;
  for (const Row& row : rows) snapped.points.push_back({row.value, row.value});
  kept.points = snapped.points;
  kept.battleOnly = 1;
  MapBitsChunk* chunk = Load({{snapped, kept}});
  ASSERT_EQ(chunk->polygonCount, 2);
  for (size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(Source(chunk, 0)[i].x, rows[i].expected) << rows[i].value;
    EXPECT_EQ(Source(chunk, 0)[i].y, rows[i].expected) << rows[i].value;
    EXPECT_EQ(Source(chunk, 1)[i].x, rows[i].value) << "battle-only points stay";
  }
  ReleaseMapBitsChunk(chunk);
  chunk = Load({{snapped}}, 0);
  EXPECT_EQ(Source(chunk, 0)[0].x, 0) << "snap off";
}

// One block: drawn points of every polygon, then their source points.
TEST_F(MapBits, PolygonsShareOnePointBlockInFileOrder) {
  MapBitsPolygonSpec a{MapBitsRectangle(0, 0, 40960, 40960), 90, 0};
  MapBitsPolygonSpec empty{{}, 7, 0};
  MapBitsPolygonSpec b{{{20480, 20480}, {61440, 20480}, {20480, 61440}}, 300, 1};
  MapBitsChunk* chunk = Load({{a, empty, b}});
  ASSERT_EQ(chunk->polygonCount, 3);
  EXPECT_EQ(Drawn(chunk, 1), Drawn(chunk, 0) + 4);
  EXPECT_EQ(Drawn(chunk, 2), Drawn(chunk, 0) + 4);
  EXPECT_EQ(Source(chunk, 0), Drawn(chunk, 0) + 7);
  EXPECT_EQ(Source(chunk, 2), Drawn(chunk, 0) + 11);
  EXPECT_EQ(PolygonOf(chunk, 2).pointCount, 3);
  EXPECT_EQ(PolygonOf(chunk, 0).colourIndex, 90);
  EXPECT_EQ(PolygonOf(chunk, 2).colourIndex, 300);
  EXPECT_EQ(PolygonOf(chunk, 2).battleOnly, 1u);
  EXPECT_EQ(Source(chunk, 2)[1].x, 61440);
  ReleaseMapBitsChunk(chunk);
  EXPECT_EQ(chunk->polygons, nullptr);
  EXPECT_EQ(chunk->polygonCount, 0);
  ReleaseMapBitsChunk(chunk);  // an empty chunk is left alone
  ReleaseMapBitsChunk(nullptr);
}

TEST_F(MapBits, BrokenFilesLeaveTheChunkEmpty) {
  MapBitsPolygonSpec square{MapBitsRectangle(0, 0, 40960, 40960), 90, 0};
  std::vector<uint8_t> good = WriteMapBitsFile({{square, square}});
  MapBitsFileSpec wrongMagic{{square}, 0x31304656};
  MapBitsFileSpec none{{}};
  MapBitsFileSpec negativeCount{{square}, 0x30304656, -1};
  MapBitsFileSpec moreThanThere{{square}, 0x30304656, 3};
  MapBitsFileSpec hugeCount{{square}, 0x30304656, INT32_MAX};
  MapBitsPolygonSpec negativePoints = square, pastTheEnd = square, tooMany = square;
  negativePoints.pointCountOverride = -2;
  pastTheEnd.pointCountOverride = 5;
  tooMany.pointCountOverride = INT32_MAX;
  // A refusal is one log line; a wrong magic or an empty chunk is silent.
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    bool logged;
  };
  const Case cases[] = {
      {"wrong magic", WriteMapBitsFile(wrongMagic), false},
      {"no polygons", WriteMapBitsFile(none), false},
      {"empty", {}, false},
      {"negative polygon count", WriteMapBitsFile(negativeCount), true},
      {"more polygons than written", WriteMapBitsFile(moreThanThere), true},
      {"huge polygon count", WriteMapBitsFile(hugeCount), true},
      {"negative point count", WriteMapBitsFile({{square, negativePoints}}), true},
      {"points past the end", WriteMapBitsFile({{square, pastTheEnd}}), true},
      {"huge point count", WriteMapBitsFile({{tooMany}}), true},
      {"cut in the chunk record", std::vector<uint8_t>(good.begin(), good.begin() + 20), true},
      {"cut in a polygon record", std::vector<uint8_t>(good.begin(), good.begin() + 28 + 72 + 30), true},
      {"cut in the last point", std::vector<uint8_t>(good.begin(), good.end() - 1), true},
  };
  char savedLog[kLogPathSize];
  strcpy(savedLog, g_logPath);
  for (const Case& c : cases) {
    snprintf(g_logPath, kLogPathSize, "%s", "map_bits.log");
    remove("map_bits.log");
    FILE* out = fopen("Data/MapBits/broken.VF", "wb");
    if (!c.bytes.empty()) fwrite(c.bytes.data(), 1, c.bytes.size(), out);
    fclose(out);
    LoadMapBitsVectorFile("Data/MapBits/broken.VF", g_mapBitsChunk[0], 1);
    EXPECT_EQ(g_mapBitsChunk[0]->polygonCount, 0) << c.name;
    EXPECT_EQ(g_mapBitsChunk[0]->polygons, nullptr) << c.name;
    std::string log = ReadTextFile("map_bits.log");
    size_t lines = std::count(log.begin(), log.end(), '\n');
    EXPECT_EQ(lines, c.logged ? 1u : 0u) << c.name << ": " << log;
    if (c.logged) {
      EXPECT_EQ(log.rfind("map-bits: Data/MapBits/broken.VF refused: ", 0), 0u) << log;
    }
  }
  strcpy(g_logPath, savedLog);
  LoadMapBitsVectorFile("Data/MapBits/missing.VF", g_mapBitsChunk[0], 1);
  EXPECT_EQ(g_mapBitsChunk[0]->polygonCount, 0);
}

TEST_F(MapBits, TransformsLandOnTheirGridsAndRecomputeBounds) {
  const int32_t origin = 1000000;
  struct Row {
    int32_t sailing, t;
  };
  const Row sailing[] = {{16, 8}, {0, 7}, {32, 24}, {16, 23}, {0, 0}, {-16, -9}};
  MapBitsPolygonSpec polygon;
  for (const Row& row : sailing) polygon.points.push_back({origin + row.t * 2560, origin});
  polygon.battleOnly = 1;  // no snapping: the points are as written
  MapBitsChunk* chunk = Load({{polygon}});
  TransformMapBitsForSailing(chunk, origin, origin);
  for (size_t i = 0; i < std::size(sailing); ++i) EXPECT_EQ(Drawn(chunk, 0)[i].x, sailing[i].sailing) << sailing[i].t;
  EXPECT_EQ(PolygonOf(chunk, 0).bounds[0], -16);
  EXPECT_EQ(PolygonOf(chunk, 0).bounds[2], 32);
  EXPECT_EQ(chunk->bounds[0], -16);
  EXPECT_EQ(chunk->bounds[3], 0);
  ReleaseMapBitsChunk(chunk);

  struct Battle {
    int32_t pixel, offset;
  };
  const Battle battle[] = {{0, 0}, {0, 1023}, {4, 1024}, {-4, -1}, {-4, -1024}, {-8, -1025}, {640, 163840}};
  MapBitsPolygonSpec second;
  for (const Battle& row : battle) second.points.push_back({origin + row.offset, origin + 2048});
  second.battleOnly = 1;
  chunk = Load({{second}});
  TransformMapBitsForMode1(chunk, origin, origin);
  for (size_t i = 0; i < std::size(battle); ++i) {
    EXPECT_EQ(Drawn(chunk, 0)[i].x, battle[i].pixel) << battle[i].offset;
    EXPECT_EQ(Drawn(chunk, 0)[i].y, 8);
  }
  EXPECT_EQ(chunk->bounds[0], -8);
  EXPECT_EQ(chunk->bounds[1], 8);
  EXPECT_EQ(chunk->bounds[2], 640);
  EXPECT_EQ(chunk->bounds[3], 8);
}

TEST(MapBitsClip, OutcodesPerEdgeWithTheBorderInside) {
  struct Row {
    uint32_t expected;
    int32_t x, y, edge;
  };
  const Row rows[] = {
      {0x100, 11, 5, 0}, {0, 10, 5, 0},  {0x1, 5, 21, 1},  {0, 5, 20, 1},      {0x1000, -1, 5, 2},
      {0, 0, 5, 2},      {0x10, 5, -1, 3}, {0, 5, 0, 3},   {0x101, 11, 21, 7}, {0x1010, -1, -1, -1},
      {0, 10, 20, 4},    {0x100, 11, -1, 0},
  };
  for (const Row& row : rows)
    EXPECT_EQ(MapBitsPointClipCode(row.x, row.y, 0, 0, 10, 20, row.edge), row.expected)
        << row.x << "," << row.y << " edge " << row.edge;
}

MapBitsPolygon PolygonOver(std::vector<MapBitsPoint>& points) {
  MapBitsPolygon polygon{};
  polygon.drawPoints = points.data();
  polygon.pointCount = static_cast<int32_t>(points.size());
  return polygon;
}

TEST(MapBitsClip, CutsAtTheEdgesAndKeepsBorderPoints) {
  static POINT out[kMapBitsClipCapacity];
  std::vector<MapBitsPoint> square = {{-10, 0}, {10, 0}, {10, 20}, {-10, 20}};
  MapBitsPolygon polygon = PolygonOver(square);
  int32_t count = ClipMapBitsPolygon(&polygon, out, 4, 0, 0, 100, 100);
  std::vector<std::pair<int32_t, int32_t>> got;
  for (int32_t i = 0; i < count; ++i) got.push_back({out[i].x, out[i].y});
  // Each pass starts with the segment from the last point to the first; the
  // segment that re-enters writes its start and end.
  EXPECT_EQ(got, (std::vector<std::pair<int32_t, int32_t>>{{10, 0}, {10, 0}, {10, 20}, {0, 20}, {0, 0}}));
  std::vector<MapBitsPoint> inside = {{0, 0}, {100, 0}, {100, 100}};
  polygon = PolygonOver(inside);
  EXPECT_EQ(ClipMapBitsPolygon(&polygon, out, 3, 0, 0, 100, 100), 3);
  std::vector<MapBitsPoint> beyond = {{101, 0}, {200, 0}, {200, 50}};
  polygon = PolygonOver(beyond);
  EXPECT_EQ(ClipMapBitsPolygon(&polygon, out, 3, 0, 0, 100, 100), 0);
}

// Every segment crosses the left edge: the pass would write twice the
// points it read.
TEST(MapBitsClip, AnOutlineThatWouldOverflowABufferIsRefused) {
  static POINT out[kMapBitsClipCapacity];
  std::vector<MapBitsPoint> zigzag;
  for (int32_t i = 0; i < kMapBitsClipCapacity; ++i) zigzag.push_back({i % 2 == 0 ? -5 : 5, i / 2});
  MapBitsPolygon polygon = PolygonOver(zigzag);
  EXPECT_EQ(ClipMapBitsPolygon(&polygon, out, kMapBitsClipCapacity, 0, 0, 100, 100000), -1);
  EXPECT_EQ(ClipMapBitsPolygon(&polygon, out, kMapBitsClipCapacity + 1, 0, 0, 100, 100000), -1);
  EXPECT_EQ(ClipMapBitsPolygon(&polygon, out, 8000, 6, 0, 100, 100000), 0);
}

}  // namespace
