// The start-up load and the release in-process: each runs its steps in the
// game's order (told step by step to an observer), what the files fill is
// freed and null after the release, the town detail vectors get their bridge
// moves and shared variants, and a second WM_CLOSE releases nothing again.
#include "frontend/game_assets.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixtures/bmp_writer.h"
#include "fixtures/cursor_writer.h"
#include "fixtures/raw_table_writer.h"
#include "fixtures/sprite_bundle_writer.h"
#include "fixtures/town_files.h"
#include "fixtures/world_data_writer.h"
#include "frontend/image_vars.h"
#include "frontend/startup_menu.h"
#include "platform/replay/recorded_hooks.h"
#include "save/image_vars.h"
#include "screens/port/image_vars.h"
#include "shell/main_loop.h"
#include "shell/shell_fixture.h"
#include "ships/image_vars.h"
#include "terrain/map_bits.h"
#include "town/image_vars.h"
#include "world/economy_tables.h"
#include "world/world_fixture.h"

namespace {

std::vector<std::string>& Steps() {
  static std::vector<std::string> steps;
  return steps;
}
void RecordStep(const char* step) { Steps().push_back(step); }

int g_teardowns;
void CountTeardown(void*) { ++g_teardowns; }

template <typename T>
T* Block(size_t bytes = 64) {
  void* block = OriginalMalloc(static_cast<uint32_t>(bytes));
  memset(block, 0, bytes);
  return static_cast<T*>(block);
}

// A chunk of one polygon whose points are (x, y), (x + 1, y + 1).
void FillChunk(MapBitsChunk* chunk, int32_t x, int32_t y) {
  auto* polygon = Block<MapBitsPolygon>(sizeof(MapBitsPolygon));
  auto* points = Block<int32_t>(4 * sizeof(int32_t));
  points[0] = x, points[1] = y, points[2] = x + 1, points[3] = y + 1;
  polygon->drawPoints = polygon->sourcePoints = points;
  polygon->pointCount = 2;
  chunk->polygons = polygon;
  chunk->polygonCount = 1;
}

const int32_t* ChunkPoints(const MapBitsChunk* chunk) {
  return static_cast<const int32_t*>(static_cast<const MapBitsPolygon*>(chunk->polygons)->drawPoints);
}

struct EntityReset : TownWorld {
  using TownWorld::Reset;
};

class GameAssets : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    EntityReset::Reset();
    OsSetClockSource(RunningClock);
    Steps().clear();
    SetGameAssetStepObserverForTest(RecordStep);
    // The window procedure's close releases the assets through the loop.
    SetGameLoopServices({InitializeOriginalGameAssets, ReleaseOriginalGameAssets, nullptr, nullptr, nullptr, nullptr});
    g_teardowns = 0;
    memset(g_townDetailVectors, 0, sizeof g_townDetailVectors);
  }
  void TearDown() override {
    SetGameAssetStepObserverForTest(nullptr);
    SetGameLoopServices({});
    InitializeOriginalSurfaceLock();
    EntityReset::Reset();
    ShellTest::TearDown();
  }
  // The files whose tables the release must free, in other cases than asked.
  void WriteFiles() {
    for (const char* directory : {"gfx", "gfx/ms2", "data", "Data"}) ASSERT_EQ(mkdir(directory, 0700), 0);
    BmpSpec grid;
    grid.width = 64;
    grid.height = 4;
    grid.bitsPerPixel = 1;
    grid.colours = {0x000000, 0xffffff};
    grid.pixels.assign(4 * 8, 0x0f);
    Put("gfx/ms2/CM.bmp", WriteBmp(grid));
    SpbEntry sky;
    sky.name = "sky";
    sky.rle = true;
    sky.frames.push_back({0, 0, 1, 1});
    sky.streams.push_back(EncodeRleFrame({{9}}));
    SpbBundle bundle;
    bundle.entries = {sky};
    Put("gfx/Sky.spb", WriteSpriteBundle(bundle));
    Put("Data/SinTable.dat", WriteSinTable());
    Put("data/fade.dat", WriteRawTable(65536));
    Put("Data/MapYearData.dat", WriteMapYearData({{3, {1650, 1660}}}));
  }
};

const std::vector<std::string> kLoadOrder = {
    "random seed",
    "town numbers",
    "mission lists",
    "loading screen",
    "world map grid",
    "sky sprites",
    "custom controls",
    "heading tables",
    "game palette",
    "translucency table",
    "template sprites",
    "cursors",
    "tuning block",
    "ship files",
    "winds and map years",
    "audio and options",
    "names, governor texts and log book",
    "movie presentation",
    "processor clock",
    "click sounds",
    "world map icons and grid bits",
    "beaches",
    "map-bits chunks",
    "officer portraits",
    "town detail vectors",
    "ship type tables",
    "default cursor",
    "start-up menu",
};

const std::vector<std::string> kReleaseOrder = {
    "workers joined",
    "audio stopped",
    "busy cursor",
    "view torn down",
    "screens and world released",
    "town detail vectors released",
    "sky sprites and attack paths released",
    "map view, site names and missions released",
    "tables freed",
    "display released",
    "locks deleted",
};

}  // namespace

TEST_F(GameAssets, TheLoadAndTheReleaseRunInOrderAndTheReleaseLeavesEveryFreedGlobalNull) {
  WriteFiles();
  InitializeOriginalGameAssets();
  EXPECT_EQ(Steps(), kLoadOrder);
  EXPECT_NE(g_worldMapGridBitmap, nullptr);
  EXPECT_NE(g_skySpriteBundle, nullptr);
  EXPECT_NE(g_sinCosineTable, nullptr);
  EXPECT_NE(g_terrainShadeTable, nullptr);
  EXPECT_NE(og_vector_g_mapYearRevisionRecordsTag.end, og_vector_g_mapYearRevisionRecordsTag.begin);
  for (MapBitsChunk* chunk : g_mapBitsChunk) ASSERT_NE(chunk, nullptr);
  for (const SaveSlotRow& row : g_saveSlotRows) ASSERT_NE(row.name, nullptr);
  EXPECT_EQ(g_frontPortFlavorTextCategory, -1);
  EXPECT_EQ(g_defaultGameCursor, nullptr) << "resource 118 answers 0";
  EXPECT_EQ(g_pendingViewCallback, UpdateEndGameTransition);
  for (uint32_t town = 0; town < kTownCount; ++town) EXPECT_EQ(g_townRecords[town].townIndex, town);

  // What the world's loaders will fill, filled here by hand.
  g_shipAttackPathData = Block<uint8_t>();
  g_worldNodes = Block<OriginalNavigationNode>(2 * sizeof(OriginalNavigationNode));
  g_worldNodeCount = 2;
  g_townRouteTables[3] = Block<OriginalTownRoute>(2 * sizeof(OriginalTownRoute));
  g_townRouteTables[3][1].points = Block<uint8_t>();
  g_townLoadedRouteCounts[3] = 2;
  g_townRecords[4].recruitProfiles = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(Block<uint8_t>()));
  g_shipArrivalSlots[85].slots = Block<uint8_t>();
  g_shipArrivalSlots[85].slotCount = 3;
  FillChunk(g_mapBitsChunk[2], 0, 0);
  FillChunk(OriginalTownDetailVector(40, 0), 0, 0);
  FillChunk(OriginalTownDetailVector(5, 2), 0, 0);
  g_teardownViewCallback = CountTeardown;

  Steps().clear();
  ReleaseOriginalGameAssets();
  EXPECT_EQ(Steps(), kReleaseOrder);
  EXPECT_EQ(g_teardowns, 1);
  EXPECT_EQ(g_teardownViewCallback, nullptr);
  EXPECT_EQ(g_worldMapGridBitmap, nullptr);
  EXPECT_EQ(g_skySpriteBundle, nullptr);
  EXPECT_EQ(g_sinCosineTable, nullptr);
  EXPECT_EQ(g_terrainShadeTable, nullptr);
  EXPECT_EQ(g_shipAttackPathData, nullptr);
  EXPECT_EQ(g_worldNodes, nullptr);
  EXPECT_EQ(g_worldNodeCount, 0u);
  EXPECT_EQ(g_townRouteTables[3], nullptr);
  EXPECT_EQ(g_townRecords[4].recruitProfiles, 0u);
  EXPECT_EQ(g_shipArrivalSlots[85].slots, nullptr);
  EXPECT_EQ(g_shipArrivalSlots[85].slotCount, 0u);
  EXPECT_EQ(og_vector_g_mapYearRevisionRecordsTag.begin, og_vector_g_mapYearRevisionRecordsTag.end);
  for (MapBitsChunk* chunk : g_mapBitsChunk) EXPECT_EQ(chunk, nullptr);
  for (const SaveSlotRow& row : g_saveSlotRows) EXPECT_EQ(row.name, nullptr);
  for (uint32_t variant = 0; variant < kTownDetailVariantCount; ++variant) {
    EXPECT_EQ(OriginalTownDetailVector(40, variant)->polygons, nullptr) << variant;
    EXPECT_EQ(OriginalTownDetailVector(5, variant)->polygons, nullptr) << variant;
  }
  EXPECT_EQ(ReleaseOriginalMapViewResourceSlots(), kArrivalSlotEntries);
}

// The chunks are filled here as the detail vector reader would, without
// files, and the moves and the sharing run on them.
TEST_F(GameAssets, BridgePiecesAreMovedAndTheVariantsShareVariantZero) {
  struct Case {
    uint32_t kind;
    int32_t dx, dy;  // the total move
  } cases[] = {{165, 4, 50},   {163, 0, 20}, {166, -20, 2}, {168, -6, 12},
               {169, 22, -28}, {167, 0, 20}, {162, 0, 0},   {40, 0, 0}};
  // No file exists, so the chunks filled here stay as they are until the moves.
  for (const Case& c : cases) FillChunk(OriginalTownDetailVector(c.kind, 0), 100, 200);
  FillChunk(OriginalTownDetailVector(5, 3), 7, 8);
  LoadOriginalTownDetailVectors();
  for (const Case& c : cases) {
    const int32_t* points = ChunkPoints(OriginalTownDetailVector(c.kind, 0));
    EXPECT_EQ(points[0], 100 + c.dx) << c.kind;
    EXPECT_EQ(points[1], 200 + c.dy) << c.kind;
    EXPECT_EQ(points[3], 201 + c.dy) << c.kind << ": every point moves";
    for (uint32_t variant = 1; variant < kTownDetailVariantCount; ++variant)
      EXPECT_EQ(OriginalTownDetailVector(c.kind, variant)->polygons, OriginalTownDetailVector(c.kind, 0)->polygons)
          << c.kind << " variant " << variant;
  }
  // The church keeps its own national variants; its Danish one stays empty.
  EXPECT_EQ(ChunkPoints(OriginalTownDetailVector(5, 3))[0], 7);
  EXPECT_EQ(OriginalTownDetailVector(5, 4)->polygons, nullptr);
  EXPECT_EQ(OriginalTownDetailVector(187, 1)->polygons, nullptr);
  ReleaseOriginalTownDetailVectors();
  for (const Case& c : cases)
    for (uint32_t variant = 0; variant < kTownDetailVariantCount; ++variant)
      EXPECT_EQ(OriginalTownDetailVector(c.kind, variant)->polygons, nullptr) << c.kind << " variant " << variant;
  EXPECT_EQ(OriginalTownDetailVector(5, 3)->polygons, nullptr);
}

// The start-up load on outline files: a kind's own file fills its five
// variants, the church's national files its slots 0-3 (not "Church.vf"),
// and a bridge end moves both point arrays by its step and the lift.
TEST_F(GameAssets, OutlineFilesFillTheirKindsSlots) {
  for (const char* directory : {"Data", "Data/Bases"}) ASSERT_EQ(mkdir(directory, 0700), 0);
  Put("Data/Bases/Barn.vf", WriteTownDetailVectorFile(TownDetailOutline(500, 400)));
  Put("Data/Bases/Church.vf", WriteTownDetailVectorFile(TownDetailOutline(9999, 9999)));
  const char* churches[] = {"English", "French", "Spanish", "Dutch"};
  for (int i = 0; i < 4; ++i)
    Put(std::string("Data/Bases/") + churches[i] + "Church.vf",
        WriteTownDetailVectorFile(TownDetailOutline(1000 * (i + 1), 300)));
  MapBitsFileSpec bridge = TownDetailOutline(800, 200);
  for (MapBitsPolygonSpec& polygon : bridge.polygons)
    for (MapBitsPointSpec& point : polygon.points) point.x += 50, point.y += 60;
  Put("Data/Bases/BridgeEndNE.vf", WriteTownDetailVectorFile(bridge));
  LoadOriginalTownDetailVectors();

  for (uint32_t variant = 0; variant < kTownDetailVariantCount; ++variant)
    EXPECT_EQ(OriginalTownDetailVector(0, variant)->bounds[2], 500) << variant;
  for (uint32_t slot = 0; slot < 4; ++slot)
    EXPECT_EQ(OriginalTownDetailVector(5, slot)->bounds[2], static_cast<int32_t>(1000 * (slot + 1))) << slot;
  EXPECT_EQ(OriginalTownDetailVector(5, 4)->polygons, nullptr);
  const auto* end = static_cast<const MapBitsPolygon*>(OriginalTownDetailVector(165, 0)->polygons);
  ASSERT_NE(end, nullptr);
  const auto* kept = static_cast<const int32_t*>(end->sourcePoints);
  const auto* working = static_cast<const int32_t*>(end->drawPoints);
  EXPECT_EQ(kept[0], 0 + 4);
  EXPECT_EQ(kept[1], 0 + 30 + 20);
  EXPECT_EQ(working[0], 50 + 4);
  EXPECT_EQ(working[1], 60 + 30 + 20);
  ReleaseOriginalTownDetailVectors();
  EXPECT_EQ(OriginalTownDetailVector(0, 3)->polygons, nullptr);
}

TEST_F(GameAssets, ASecondCloseReleasesNothingTwice) {
  InitializeOriginalGameAssets();
  Steps().clear();
  EXPECT_EQ(OriginalWindowProcedure004e9930(nullptr, WM_CLOSE, 0, 0), 0);
  EXPECT_EQ(Steps(), kReleaseOrder);
  EXPECT_NE(__atomic_load_n(&g_presentationFlags, __ATOMIC_ACQUIRE) & kPresentationQuitting, 0u);
  EXPECT_EQ(OriginalWindowProcedure004e9930(nullptr, WM_CLOSE, 0, 0), 0);
  EXPECT_EQ(OriginalWindowProcedure004e9930(nullptr, WM_DESTROY, 0, 0), 0);
  EXPECT_EQ(Steps().size(), kReleaseOrder.size()) << "released again";
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
  }
}

TEST_F(GameAssets, TheLoaderStatusGoesNowhereWithoutItsChannel) {
  char buffer[64] = "untouched";
  SendOriginalLoaderStatus("Ship attack paths are out of date.");
  g_loaderStatusText = buffer;
  SendOriginalLoaderStatus("Ship attack paths are out of date.");
  EXPECT_STREQ(buffer, "untouched") << "no window, no switch";
  g_loaderStatusText = nullptr;
}
