// The town object, beacon and town detail vector readers, on files the
// fixture writer makes in a scratch tree: both object forms, the beacon
// file, the detail vectors' shift and bounds, and damaged files.
#include "town/town_data_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "fixtures/byte_writer.h"
#include "fixtures/scratch_tree.h"
#include "fixtures/town_files.h"
#include "runtime/file_fault.h"
#include "runtime/log.h"
#include "terrain/map_bits.h"
#include "town/town_detail_vectors.h"

namespace {

void Put(const char* path, const std::vector<uint8_t>& bytes) {
  ByteWriter writer;
  writer.Bytes(bytes.data(), bytes.size());
  ASSERT_TRUE(writer.WriteFile(path));
}

const TownObjectRecord& Object(const TownRecordArray& holder, int i) {
  return reinterpret_cast<const TownObjectRecord*>(holder.records)[i];
}

class TownFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    strcpy(savedLog_, g_logPath);
    snprintf(g_logPath, kLogPathSize, "%s", "town_files.log");
    ForgetFileFaultsForTest();
  }
  void TearDown() override {
    ReleaseOriginalTownObjectFileRecords(&holder_);
    strcpy(g_logPath, savedLog_);
  }
  TownRecordArray* LoadObjects(const TownObjectFileSpec& file) {
    ReleaseOriginalTownObjectFileRecords(&holder_);
    Put("Data/TownData/Town_1625.sf5", WriteTownObjectFile(file));
    LoadOriginalTownObjectFile("Data/TownData/Town_1625.sf5", &holder_);
    return &holder_;
  }
  // The log's lines of these readers (the runtime logs its own first uses).
  static std::string Log() {
    std::string log = ReadTextFile("town_files.log"), lines;
    for (size_t at = 0; at < log.size();) {
      size_t end = std::min(log.find('\n', at), log.size() - 1) + 1;
      std::string line = log.substr(at, end - at);
      if (line.rfind("town objects:", 0) == 0 || line.rfind("beacons:", 0) == 0) lines += line;
      at = end;
    }
    return lines;
  }

  ScratchTree tree_{"Data", "Data/TownData", "Data/Bases"};
  TownRecordArray holder_{};
  char savedLog_[kLogPathSize];
};

TownObjectSpec FullObject() {
  TownObjectSpec o;
  o.ownerTown = 31, o.x = 123456, o.y = -7890, o.kind = 9, o.firstYear = 1600, o.lastYear = 1700, o.nation = 2;
  o.angle = -0.785398f, o.garrisonVariantCode = 5, o.garrisonCount = 12, o.reserved28 = 28, o.reserved30 = 30;
  o.lootScale = 100, o.lootThresholdScale = 7, o.buildingValueA = 200, o.buildingValueB = 255;
  o.reserved48 = 48, o.objectFlags = 3, o.cannonMaskLow = 0x0f, o.cannonMaskHigh = 0x05, o.reserved52 = 52;
  return o;
}

void ExpectFullObject(const TownObjectRecord& r, const char* form) {
  EXPECT_EQ(r.ownerTown, 31) << form;
  EXPECT_EQ(r.x, 123456) << form;
  EXPECT_EQ(r.y, -7890) << form;
  EXPECT_EQ(r.kind, 9) << form;
  EXPECT_EQ(r.firstYear, 1600) << form;
  EXPECT_EQ(r.lastYear, 1700) << form;
  EXPECT_EQ(r.nation, 2) << form;
  EXPECT_EQ(r.angle, -0.785398f) << form;
  EXPECT_EQ(r.garrisonVariantCode, 5) << form;
  EXPECT_EQ(r.garrisonCount, 12) << form;
  EXPECT_EQ(r.reserved28, 28) << form;
  EXPECT_EQ(r.reserved30, 30) << form;
  EXPECT_EQ(r.lootScale, 100.0f) << form;
  EXPECT_EQ(r.lootThresholdScale, 7.0f) << form;
  EXPECT_EQ(r.buildingValueA, 200.0f) << form;
  EXPECT_EQ(r.buildingValueB, 255.0f) << form;
  EXPECT_EQ(r.reserved48, 48) << form;
  EXPECT_EQ(r.objectFlags, kTownObjectMainBuilding | kTownObjectTreasury) << form;
  EXPECT_EQ(r.cannonMaskLow, 0x0f) << form;
  EXPECT_EQ(r.cannonMaskHigh, 0x05) << form;
  EXPECT_EQ(r.reserved52, 52) << form;
}

}  // namespace

TEST_F(TownFiles, BothObjectFormsGiveTheSameRecords) {
  for (char form : {'4', '5'}) {
    TownObjectFileSpec file;
    file.form = form;
    file.objects = {TownObjectSpec{}, FullObject()};
    TownRecordArray* holder = LoadObjects(file);
    ASSERT_EQ(holder->count, 2) << form;
    ExpectFullObject(Object(*holder, 1), form == '4' ? "SF04" : "SF05");
  }
}

TEST_F(TownFiles, ALongerSf05RecordGivesItsFirst56Bytes) {
  TownObjectFileSpec file;
  file.recordSize = 60;
  file.objects = {FullObject(), FullObject(), FullObject()};
  file.objects[2].x = 42;
  TownRecordArray* holder = LoadObjects(file);
  ASSERT_EQ(holder->count, 3);
  ExpectFullObject(Object(*holder, 1), "SF05 of 60");
  EXPECT_EQ(Object(*holder, 2).x, 42);
  EXPECT_EQ(Object(*holder, 2).reserved52, 52);
}

TEST_F(TownFiles, KindsNationsAndTownsOutsideTheirTablesAreKeptAsRead) {
  TownObjectFileSpec file;
  file.objects = {FullObject()};
  file.objects[0].kind = 300, file.objects[0].nation = 9, file.objects[0].ownerTown = 85;
  TownRecordArray* holder = LoadObjects(file);
  ASSERT_EQ(holder->count, 1);
  EXPECT_EQ(Object(*holder, 0).kind, 300);
  EXPECT_EQ(Object(*holder, 0).nation, 9);
  EXPECT_EQ(Object(*holder, 0).ownerTown, 85);
}

TEST_F(TownFiles, OtherFormsLeaveTheHolderForTheNextForm) {
  TownObjectFileSpec sixth;
  sixth.form = '6';
  sixth.objects = {FullObject()};
  std::vector<uint8_t> otherMagic = WriteTownObjectFile(TownObjectFileSpec{{FullObject()}});
  otherMagic[2] = '1';
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"fourth byte 6", WriteTownObjectFile(sixth)},
      {"SF15", otherMagic},
      {"empty file", {}},
      {"cut in the magic", {'S', 'F'}},
  };
  for (const Case& c : cases) {
    Put("Data/TownData/Other.sf", c.bytes);
    LoadOriginalTownObjectFile("Data/TownData/Other.sf", &holder_);
    EXPECT_EQ(holder_.count, 0) << c.name;
    EXPECT_EQ(holder_.records, nullptr) << c.name;
  }
  LoadOriginalTownObjectFile("Data/TownData/Missing.sf5", &holder_);
  EXPECT_EQ(holder_.count, 0);
  LoadOriginalTownObjectFile("Data/TownData/Other.sf", nullptr);
  EXPECT_EQ(Log(), "");
}

TEST_F(TownFiles, DamagedObjectFilesLoadNothingOrTheirCompleteRecords) {
  const std::vector<TownObjectSpec> three = {FullObject(), FullObject(), FullObject()};
  struct Case {
    const char* name;
    TownObjectFileSpec file;
    int32_t kept;
    const char* logged;
  } cases[] = {
      {"negative count", {three, '5', -1}, 0, "refused: a count of -1 cannot be"},
      {"count past any file", {three, '4', INT32_MAX}, 0, "refused: a count of 2147483647 cannot be"},
      {"count past the records", {three, '5', 40}, 3, "ends inside its records; 3 of its 40 kept"},
      {"record size 55", {three, '5', INT32_MIN, 55}, 0, "refused: a record size of 55 is below 56"},
      {"record size 0", {three, '5', INT32_MIN, 0}, 0, "refused: a record size of 0 is below 56"},
      {"record size -56", {three, '5', INT32_MIN, -56}, 0, "refused: a record size of -56 is below 56"},
      {"cut before the count", {three, '4', INT32_MIN, 56, 6}, 0, "refused: it ends before its count"},
      {"SF04 cut in its third record", {three, '4', INT32_MIN, 56, 8 + 2 * 44 + 43}, 2, "2 of its 3 kept"},
      {"SF05 cut in its third record", {three, '5', INT32_MIN, 64, 12 + 2 * 64 + 60}, 2, "2 of its 3 kept"},
      {"SF05 cut in a long record's tail", {three, '5', INT32_MIN, 64, 12 + 3 * 64 - 1}, 2, "2 of its 3 kept"},
  };
  for (const Case& c : cases) {
    ForgetFileFaultsForTest();
    remove("town_files.log");
    TownRecordArray* holder = LoadObjects(c.file);
    EXPECT_EQ(holder->count, c.kept) << c.name;
    EXPECT_EQ(holder->records == nullptr, c.kept == 0) << c.name;
    for (int32_t i = 0; i < holder->count; ++i) ExpectFullObject(Object(*holder, i), c.name);
    std::string log = Log();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << c.name << ": " << log;
    EXPECT_NE(log.find("town objects: Data/TownData/Town_1625.sf5 "), std::string::npos) << log;
    EXPECT_NE(log.find(c.logged), std::string::npos) << c.name << ": " << log;
  }
}

TEST_F(TownFiles, BeaconFilesReadTheirRecords) {
  BeaconRecordFields post;
  post.name = "Gate", post.kind = 30, post.x = 5000, post.y = 6000, post.firstYear = 1620;
  struct Case {
    const char* name;
    BeaconFileSpec file;
    bool read;
    int32_t count;
  } cases[] = {
      {"count 0", {}, true, 0},
      {"two posts", {{post, post}}, true, 2},
      {"cut in the second post", {{post, post}, {'B', 'F', '0', '3'}, INT32_MIN, 8 + 224 + 100}, true, 1},
      {"count past the records", {{post}, {'B', 'F', '0', '3'}, 9}, true, 1},
      {"BF02", {{post}, {'B', 'F', '0', '2'}}, false, 0},
      {"negative count", {{post}, {'B', 'F', '0', '3'}, -3}, false, 0},
      {"cut before the count", {{post}, {'B', 'F', '0', '3'}, INT32_MIN, 6}, false, 0},
  };
  for (const Case& c : cases) {
    TownRecordArray holder{};
    Put("Data/TownData/Town.BF", WriteBeaconFile(c.file));
    EXPECT_EQ(LoadOriginalBeaconFile("Data/TownData/Town.BF", &holder), c.read) << c.name;
    EXPECT_EQ(holder.count, c.count) << c.name;
    EXPECT_EQ(holder.records == nullptr, c.count == 0) << c.name;
    for (int32_t i = 0; i < holder.count; ++i) {
      const BeaconRecord& r = reinterpret_cast<const BeaconRecord*>(holder.records)[i];
      EXPECT_STREQ(r.postName, "Gate") << c.name;
      EXPECT_EQ(r.kind, 30) << c.name;  // kept as read, refused where it indexes
      EXPECT_EQ(r.x, 5000) << c.name;
      EXPECT_EQ(r.firstYear, 1620) << c.name;
    }
    ReleaseOriginalTownObjectFileRecords(&holder);
    EXPECT_EQ(holder.records, nullptr);
  }
  TownRecordArray holder{};
  EXPECT_FALSE(LoadOriginalBeaconFile("Data/TownData/Missing.BF", &holder));
  EXPECT_FALSE(LoadOriginalBeaconFile("Data/TownData/Town.BF", nullptr));
  ReleaseOriginalTownObjectFileRecords(nullptr);
}

namespace {

class DetailVectors : public TownFiles {
 protected:
  void TearDown() override {
    ReleaseMapBitsChunk(&chunk_);
    TownFiles::TearDown();
  }
  MapBitsChunk* Load(const MapBitsFileSpec& file) {
    ReleaseMapBitsChunk(&chunk_);
    chunk_ = MapBitsChunk{};
    Put("Data/Bases/Barn.vf", WriteTownDetailVectorFile(file));
    LoadOriginalTownDetailVectorFile("Data/Bases/Barn.vf", &chunk_);
    return &chunk_;
  }
  const MapBitsPolygon& Polygon(int i) const { return static_cast<const MapBitsPolygon*>(chunk_.polygons)[i]; }
  static const MapBitsPoint* Kept(const MapBitsPolygon& p) { return static_cast<const MapBitsPoint*>(p.sourcePoints); }
  static const MapBitsPoint* Working(const MapBitsPolygon& p) { return static_cast<const MapBitsPoint*>(p.drawPoints); }
  static MapBitsPolygonSpec Shape(uint16_t kind, std::vector<MapBitsPointSpec> points) {
    MapBitsPolygonSpec polygon;
    polygon.colourIndex = kind;
    polygon.points = std::move(points);
    return polygon;
  }
  MapBitsChunk chunk_{};
};

void ExpectBounds(const int32_t* bounds, int32_t left, int32_t top, int32_t right, int32_t bottom, const char* what) {
  EXPECT_EQ(bounds[0], left) << what;
  EXPECT_EQ(bounds[1], top) << what;
  EXPECT_EQ(bounds[2], right) << what;
  EXPECT_EQ(bounds[3], bottom) << what;
}

}  // namespace

TEST_F(DetailVectors, EveryKeptPointMovesByTheFirstPolygonsMinimum) {
  MapBitsFileSpec file;
  file.polygons = {Shape(63, {{20, 4}, {12, 30}, {40, 10}}), Shape(87, {{100, 200}, {300, 250}}),
                   Shape(87, {{5, 2}, {50, 90}})};
  MapBitsChunk* chunk = Load(file);
  ASSERT_EQ(chunk->polygonCount, 3);
  const MapBitsPointSpec expected[3][3] = {{{8, 0}, {0, 26}, {28, 6}}, {{88, 196}, {288, 246}}, {{-7, -2}, {38, 86}}};
  for (int i = 0; i < 3; ++i)
    for (int p = 0; p < Polygon(i).pointCount; ++p) {
      EXPECT_EQ(Kept(Polygon(i))[p].x, expected[i][p].x) << i << "," << p;
      EXPECT_EQ(Kept(Polygon(i))[p].y, expected[i][p].y) << i << "," << p;
      EXPECT_EQ(Working(Polygon(i))[p].x, file.polygons[i].points[p].x) << "working points stay as read";
    }
  ExpectBounds(Polygon(0).bounds, 0, 0, 28, 26, "first polygon");
  ExpectBounds(Polygon(1).bounds, 88, 196, 288, 246, "second polygon");
  ExpectBounds(chunk->bounds, -7, -2, 288, 246, "the wall polygons' union");
}

TEST_F(DetailVectors, ChunkBoundsWithoutAWallPolygon) {
  MapBitsPolygonSpec cut = Shape(87, {});
  struct Case {
    const char* name;
    std::vector<MapBitsPolygonSpec> polygons;
    int32_t count;
  } cases[] = {
      {"no polygons", {}, 0},
      {"no wall polygon", {Shape(92, {{12, 4}, {30, 40}}), Shape(63, {{1, 1}})}, 2},
      {"a wall polygon without points", {Shape(92, {{12, 4}, {30, 40}}), cut}, 2},
  };
  for (const Case& c : cases) {
    MapBitsFileSpec file;
    file.polygons = c.polygons;
    MapBitsChunk* chunk = Load(file);
    EXPECT_EQ(chunk->polygonCount, c.count) << c.name;
    ExpectBounds(chunk->bounds, INT32_MAX, INT32_MAX, 0, 0, c.name);
  }
}

TEST_F(DetailVectors, AnEmptyFirstPolygonMovesNothingAndIsNeverRead) {
  MapBitsFileSpec file;
  file.polygons = {Shape(87, {}), Shape(87, {{12, 4}, {30, 40}})};
  MapBitsChunk* chunk = Load(file);
  ASSERT_EQ(chunk->polygonCount, 2);
  EXPECT_EQ(Polygon(0).pointCount, 0);
  ExpectBounds(Polygon(0).bounds, 134217727, INT32_MAX, 0, 0, "the empty polygon's starting values");
  ExpectBounds(Polygon(1).bounds, 12, 4, 30, 40, "points not moved");
  ExpectBounds(chunk->bounds, 12, 4, 30, 40, "only the wall polygon with points");
}

TEST_F(DetailVectors, MissingOtherAndRefusedFilesLeaveTheChunkAsItWas) {
  MapBitsFileSpec other = TownDetailOutline(1000, 800);
  other.magic = 0x31304656;  // "VF01"
  MapBitsFileSpec negative = TownDetailOutline(1000, 800);
  negative.polygons[1].pointCountOverride = -2;
  MapBitsFileSpec huge = TownDetailOutline(1000, 800);
  huge.polygonCountOverride = INT32_MAX;
  for (const MapBitsFileSpec& file : {other, negative, huge}) {
    chunk_ = MapBitsChunk{};
    chunk_.bounds[0] = 77;
    Put("Data/Bases/Bad.vf", WriteTownDetailVectorFile(file));
    EXPECT_EQ(LoadOriginalTownDetailVectorFile("Data/Bases/Bad.vf", &chunk_), 0);
    EXPECT_EQ(chunk_.polygons, nullptr);
    EXPECT_EQ(chunk_.bounds[0], 77);
  }
  EXPECT_EQ(LoadOriginalTownDetailVectorFile("Data/Bases/Missing.vf", &chunk_), 0);
  EXPECT_EQ(chunk_.bounds[0], 77);
  EXPECT_EQ(LoadOriginalTownDetailVectorFile("Data/Bases/Bad.vf", nullptr), 0);
}
