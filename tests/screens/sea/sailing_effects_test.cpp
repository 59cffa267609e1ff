// The sailing view's effects and scenery over a painted terrain source: the
// spiral that takes a stranded ship to water, sparkles ageing every other
// step and spawning only on water inside the window, sea animations only
// on open water, and the scenery files' records with their indexes, the
// towns without people and the bad counts and records.
#include <vector>

#include <algorithm>

#include "fixtures/econ_table_writer.h"
#include "runtime/random.h"
#include "sailing_view_fixture.h"

namespace {

constexpr uint8_t kLandPixel = 40;  // open ground, class 0

class SailingEffects : public SailingViewTest {
 protected:
  void SetUp() override {
    SailingViewTest::SetUp();
    g_activeViewId = kViewSailing;
    source_.assign(kSide * kSide, kLandPixel);
    saved_ = g_terrainSourceDesc;
    g_terrainSourceDesc = {};
    g_terrainSourceDesc.lpSurface = source_.data();
    g_terrainSourceDesc.dwWidth = g_terrainSourceDesc.dwHeight = kSide;
    g_terrainSourceDesc.lPitch = kSide;
    Window(kSeaX - 1500000, kSeaY - 1500000);
  }
  void TearDown() override {
    g_terrainSourceDesc = saved_;
    g_terrainSourceLeft = g_terrainSourceTop = g_terrainSourceRight = g_terrainSourceBottom = 0;
    SailingViewTest::TearDown();
  }
  static void Window(int32_t left, int32_t top) {
    g_terrainSourceLeft = left, g_terrainSourceTop = top;
    g_terrainSourceRight = left + 3000000, g_terrainSourceBottom = top + 3000000;
  }
  // Water classes 12 to 16 are the pixels 0, 8, ... 32.
  void Fill(uint8_t terrainClass) { source_.assign(source_.size(), static_cast<uint8_t>((terrainClass - 12) * 8)); }
  void Water(int32_t x, int32_t y) {
    int32_t column = ((x - g_terrainSourceLeft) >> 6) / 40 + 8, row = ((y - g_terrainSourceTop) >> 6) / 40 + 8;
    source_[static_cast<size_t>(row) * kSide + column] = 0;
  }
  static uint32_t Effects() { return g_entityClassSlots[kEffectClass].count; }
  static OriginalEntity* FirstEffect() { return static_cast<OriginalEntity*>(g_entityClassSlots[2].head); }

  static constexpr uint32_t kSide = 1200;
  std::vector<uint8_t> source_;
  DDSURFACEDESC2 saved_{};
};

TEST_F(SailingEffects, AStrandedShipTakesTheFirstWaterPointOfTheSpiral) {
  struct Step {
    uint8_t bearing;
    int32_t distance;
  };
  // Try n: 40,960 + 10,240 n units at bearing 32 (n + 1).
  for (Step first : {Step{32, 40960}, Step{64, 51200}, Step{96, 61440}}) {
    source_.assign(source_.size(), kLandPixel);
    flagship_->header.x = kSeaX, flagship_->header.y = kSeaY;
    int32_t x = 0, y = 0;
    OffsetOriginalPositionByHeading(kSeaX, kSeaY, first.bearing, first.distance, &x, &y);
    Water(x, y);
    for (Step later : {Step{static_cast<uint8_t>(first.bearing + 32), first.distance + 10240}}) {
      int32_t lx = 0, ly = 0;
      OffsetOriginalPositionByHeading(kSeaX, kSeaY, later.bearing, later.distance, &lx, &ly);
      Water(lx, ly);  // a later point on water too: the first one wins
    }
    MoveOriginalSailingShipsOffLand();
    EXPECT_EQ(ShipX(flagship_), x) << int{first.bearing};
    EXPECT_EQ(ShipY(flagship_), y) << int{first.bearing};
  }
  // On water, or outside the window (class 255 counts as water), it stays.
  Fill(12);
  flagship_->header.x = kSeaX, flagship_->header.y = kSeaY;
  MoveOriginalSailingShipsOffLand();
  EXPECT_EQ(ShipX(flagship_), kSeaX);
  Window(0, 0);
  source_.assign(source_.size(), kLandPixel);
  MoveOriginalSailingShipsOffLand();
  EXPECT_EQ(ShipX(flagship_), kSeaX);
}

TEST_F(SailingEffects, ASparkleAgesEveryOtherStepAndGoesPastPhaseEight) {
  Fill(13);
  CreateOriginalSailingPixelEffect();
  ASSERT_EQ(Effects(), 1u);
  OriginalEntity* sparkle = FirstEffect();
  EXPECT_NE(sparkle->flags & kSailingSparkleFlag, 0u);
  EXPECT_EQ(sparkle->viewMask, 0u) << "never queued: the scene paints it";
  auto& phase = reinterpret_cast<OriginalBuildingMarkerEffect*>(sparkle)->lifetime;
  EXPECT_LE(phase, 3);
  for (int32_t start : {3, 0}) {
    if (start == 0) {
      CreateOriginalSailingPixelEffect();
      sparkle = FirstEffect();
    }
    reinterpret_cast<OriginalBuildingMarkerEffect*>(sparkle)->lifetime = start;
    int ageing = 0;
    for (uint64_t step = 1; step < 40; ++step) {
      og_pack_g_currentEntityCadence = step;
      bool odd = (step & 1) != 0;
      int alive = UpdateOriginalSailingPixelEffect(sparkle);
      if (!odd) ++ageing;
      if (!alive) break;
    }
    EXPECT_EQ(ageing, 9 - start) << "released at ageing step " << 9 - start << " from phase " << start;
    EXPECT_EQ(Effects(), 0u);
  }
}

TEST_F(SailingEffects, EffectsSpawnOnlyOnTheirWater) {
  struct Case {
    int terrainClass;  // -1: land; 255: the square outside the window
    bool sparkles;
    bool animations;
  } cases[] = {{-1, false, false}, {255, false, false}, {13, true, false}, {16, true, false}, {12, true, true}};
  for (const Case& c : cases) {
    ReleaseOriginalEntitiesByClassMask(1u << kEffectClass);
    source_.assign(source_.size(), kLandPixel);
    Window(kSeaX - 1500000, kSeaY - 1500000);
    if (c.terrainClass == 255) Window(0, 0);
    if (c.terrainClass >= 12 && c.terrainClass <= 16) Fill(static_cast<uint8_t>(c.terrainClass));
    for (int i = 0; i < 20; ++i) CreateOriginalSailingPixelEffect();
    EXPECT_EQ(Effects() > 0, c.sparkles) << c.terrainClass;
    ReleaseOriginalEntitiesByClassMask(1u << kEffectClass);
    for (int i = 0; i < 20; ++i) CreateOriginalSailingAnimationEffect();
    EXPECT_EQ(Effects() > 0, c.animations) << c.terrainClass;
    for (OriginalEntity* e = FirstEffect(); e != nullptr && c.animations; e = nullptr) {
      EXPECT_EQ(e->viewMask, 0x2u);
      EXPECT_NE(e->flags & kEntityBackground, 0u);
      EXPECT_EQ(e->flags & kSailingSparkleFlag, 0u);
    }
  }
}

TEST_F(SailingEffects, TheSpawnSquareIsCentredOnTheFlagship) {
  OriginalSrand(7);
  int32_t low = INT32_MAX, high = INT32_MIN;
  for (int i = 0; i < 2000; ++i) {
    int32_t x = 0, y = 0;
    PickOriginalSailingEffectPoint(kSeaX, kSeaY, &x, &y);
    low = std::min(low, x), high = std::max(high, x);
  }
  EXPECT_GE(low, kSeaX - 696320);
  EXPECT_LE(high, kSeaX + 696319);
  EXPECT_LT(low, kSeaX - 600000);
  EXPECT_GT(high, kSeaX + 600000);
}

class SailingScenery : public SailingViewTest {
 protected:
  static std::vector<OriginalSceneryEntity*> Scenery() {
    std::vector<OriginalSceneryEntity*> out;
    auto* e = static_cast<OriginalEntity*>(g_entityClassSlots[kSceneryClass].head);
    for (uint32_t i = 0; i < g_entityClassSlots[kSceneryClass].count && e != nullptr;
         ++i, e = static_cast<OriginalEntity*>(e->classNext))
      out.insert(out.begin(), reinterpret_cast<OriginalSceneryEntity*>(e));  // newest first
    return out;
  }
};

TEST_F(SailingScenery, EachFileGivesItsEntitiesWithTheirIndexes) {
  g_townRecords[3].population = 400;
  Put("data/Beaches.dat", WriteBeachSites({{10, 20, 99, 1, 0x04}, {30, 40, 98, 2, 0x04}}));
  Put("data/Mountains.dat", WriteBeachSites({{50, 60, 7, 3, 0x02}}));
  // Town 5 has no people, 85 is beyond the towns placed on the map.
  Put("data/Towns.dat", WriteBeachSites({{70, 80, 5, 0, 0x10}, {90, 100, 3, 1, 0x10}, {1, 2, 85, 0, 0x10}}));
  EXPECT_EQ(LoadOriginalSailingSceneryEntities(), 4);
  std::vector<OriginalSceneryEntity*> s = Scenery();
  ASSERT_EQ(s.size(), 4u);
  struct Want {
    uint32_t x;
    int32_t index;
    uint16_t frame;
    uint8_t kind;
    bool background;
  } want[] = {{10, 0, 1, 0x04, false}, {30, 1, 2, 0x04, false}, {50, 7, 3, 0x02, false}, {90, 3, 1, 0x10, true}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(s[i]->header.x, want[i].x) << i;
    EXPECT_EQ(s[i]->markerIndex, want[i].index) << i;
    EXPECT_EQ(s[i]->sceneryFrame, want[i].frame) << i;
    EXPECT_EQ(s[i]->placementFlags, want[i].kind) << i;
    EXPECT_EQ((s[i]->header.flags & kEntityBackground) != 0, want[i].background) << i;
    EXPECT_EQ(s[i]->header.viewMask, 0x2u) << i;
  }
  EXPECT_EQ(s[3]->header.drawCallback, reinterpret_cast<void*>(&DrawOriginalSailingTown));
  EXPECT_EQ(s[0]->header.drawCallback, reinterpret_cast<void*>(&DrawOriginalSailingScenery));
}

// Mended: the counts and records are checked as they are read.
TEST_F(SailingScenery, MissingFilesBadCountsAndShortRecordsGiveNoStrayEntities) {
  EXPECT_EQ(LoadOriginalSailingSceneryEntities(), 0) << "no files";
  Put("data/Beaches.dat", WriteBeachSites({{10, 20, 0}}, -5));
  std::vector<uint8_t> mountains = WriteBeachSites({{50, 60, 7}, {70, 80, 8}, {90, 100, 9}});
  mountains.resize(mountains.size() - 20);  // the second record cut short, the third gone
  Put("data/Mountains.dat", mountains);
  Put("data/Towns.dat", {1, 0});
  EXPECT_EQ(LoadOriginalSailingSceneryEntities(), 1);
  ASSERT_EQ(Scenery().size(), 1u);
  EXPECT_EQ(Scenery()[0]->markerIndex, 7);
}

}  // namespace
