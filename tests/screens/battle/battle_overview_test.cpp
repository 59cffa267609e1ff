// The battle's drawn controls, pixels in a test back buffer: the overview
// map's ship marks inside its 140-pixel window (a point left of the origin
// wraps outside), the land units' points, the centre circles; the
// viewport's drag rectangle and speed marks; control 31's fill.
#include "screens/battle/battle_overview.h"

#include "battle_update_fixture.h"
#include "fixtures/sprite_bundle_writer.h"
#include "gfx/sprite_bundle.h"
#include "terrain/image_vars.h"

namespace {

class BattleOverview : public BattleUpdateTest {
 protected:
  static constexpr uint8_t kBackground = 7;
  static constexpr int32_t kScale = 512;
  static constexpr RECT kWhole{0, 0, 799, 599};
  static constexpr RECT kMap{demo_battle::kOverview.left, demo_battle::kOverview.top, demo_battle::kOverview.right,
                             demo_battle::kOverview.bottom};

  void SetUp() override {
    BattleUpdateTest::SetUp();
    LoadTrees();
    g_directDrawDevice = draw_;
    Put("bs.spb", WriteSpriteBundle(DemoBattleSprites()));
    g_battleSprites = LoadSpriteBundle("bs.spb", 1);
    ASSERT_NE(g_battleSprites, nullptr);
    back_ = Offscreen(800, 600);
    ASSERT_NE(back_, nullptr);
    g_backBufferSurface = back_;
    for (int y = 0; y < 600; ++y) memset(Row(back_, y), kBackground, 800);
    g_overviewScale = kScale;
    g_overviewOriginX = kSeaX - 70 * kScale, g_overviewOriginY = kSeaY - 70 * kScale;
  }
  void TearDown() override {
    ReleaseSpriteBundleHandle(&g_battleSprites);
    g_backBufferSurface = nullptr;
    back_->table->Release(back_);
    g_overviewScale = g_overviewOriginX = g_overviewOriginY = 0;
    g_gameSpeedLevel = 0;
    g_battleTarget = nullptr;
    g_pointerButtons = g_pointerEdges = 0;
    BattleUpdateTest::TearDown();
  }
  uint8_t At(int32_t x, int32_t y) const { return Row(back_, y)[x]; }
  // The world point dx, dy overview pixels from the origin.
  static int32_t WorldX(int32_t dx) { return g_overviewOriginX + dx * kScale; }
  static int32_t WorldY(int32_t dy) { return g_overviewOriginY + dy * kScale; }
  static void Map() { OriginalRenderBattleOverviewMap(nullptr, &kWhole, &kMap); }

  ShimSurface* back_ = nullptr;
};

struct MarkCase {
  const char* label;
  int32_t dx;
  uint8_t allegiance;
  bool drawn;
};

TEST_F(BattleOverview, ShipsInsideTheWindowAreMarkedByTheirSide) {
  const MarkCase cases[] = {{"139 pixels right", 139, kAllegiancePlayer, true},
                            {"other side", 60, 3, true},
                            {"140 pixels right", 140, kAllegiancePlayer, false},
                            {"left of the origin", -1, kAllegiancePlayer, false}};
  Place(&flagship_->header, WorldX(10), WorldY(10));
  for (const MarkCase& c : cases) {
    OriginalShip* ship = Ship(2, c.allegiance, WorldX(c.dx), WorldY(20));
    for (int y = 0; y < 600; ++y) memset(Row(back_, y), kBackground, 800);
    Map();
    uint8_t colour = c.allegiance == kAllegiancePlayer ? kOverviewOwnColour : kOverviewOtherColour;
    // The 5 x 5 mark is centred on the map point.
    EXPECT_EQ(At(kMap.left + c.dx, kMap.top + 20), c.drawn ? colour : kBackground) << c.label;
    EXPECT_EQ(At(kMap.left + c.dx - 2, kMap.top + 18) != kBackground, c.drawn) << c.label << ": its corner";
    EXPECT_EQ(At(kMap.left + c.dx + 3, kMap.top + 20), kBackground) << c.label;
    ReleaseOriginalEntity(&ship->header);
  }
}

TEST_F(BattleOverview, ABackBufferThatWillNotLockGetsNothingDrawn) {
  Place(&flagship_->header, WorldX(10), WorldY(10));
  uint8_t* pixels = back_->pixels;
  back_->pixels = nullptr;  // the surface refuses its lock
  Map();
  back_->pixels = pixels;
  EXPECT_EQ(back_->lockCount, 0);
  EXPECT_EQ(At(kMap.left + 10, kMap.top + 10), kBackground);
}

TEST_F(BattleOverview, LandUnitsInTheSceneArePointsAndTheCentreHasTwoCircles) {
  OriginalUnit* own = Unit(13, kAllegiancePlayer, WorldX(30), WorldY(100));
  OriginalUnit* townsman = Unit(3, 2, WorldX(40), WorldY(100));
  OriginalUnit* indoors = Unit(3, 2, WorldX(50), WorldY(100));
  own->inScene = townsman->inScene = indoors->inScene = 1;
  indoors->insideBuilding = 1;
  Place(&flagship_->header, WorldX(-100), WorldY(-100));
  Map();
  EXPECT_EQ(At(kMap.left + 30, kMap.top + 100), kOverviewOwnColour);
  EXPECT_EQ(At(kMap.left + 40, kMap.top + 100), kOverviewOtherColour);
  EXPECT_EQ(At(kMap.left + 50, kMap.top + 100), kBackground) << "inside a building";
  // Radius 10,240 / 512 = 20 around the centre, the light one a pixel up
  // and left.
  int32_t cx = (kMap.left + kMap.right + 1) / 2, cy = (kMap.top + kMap.bottom + 1) / 2;
  EXPECT_EQ(At(cx, cy + 20), kCentreCircleColour);
  EXPECT_EQ(At(cx - 1, cy - 1 - 20), kCentreCircleLight);
  EXPECT_EQ(At(cx, cy), kBackground);
}

TEST_F(BattleOverview, TheDragRectangleShowsWhileDraggingAndInTheReleasingPollOnly) {
  g_leftDragOriginX = 100, g_leftDragOriginY = 100;
  g_pointerPositionX = 200, g_pointerPositionY = 150;
  struct {
    const char* label;
    uint8_t buttons, edges;
    bool target;
    uint8_t colour;
  } const cases[] = {{"dragging", 0x10, 0, false, kDragColour},
                     {"released", 0, 0x40, false, kDragEndColour},
                     {"no drag", 0, 0, false, kBackground},
                     {"an order panel has a target", 0x10, 0, true, kBackground}};
  for (const auto& c : cases) {
    for (int y = 0; y < 600; ++y) memset(Row(back_, y), kBackground, 800);
    g_pointerButtons = c.buttons, g_pointerEdges = c.edges;
    g_battleTarget = c.target ? &flagship_->header : nullptr;
    RenderBattleViewportOverlay(nullptr, &kWhole, &kWhole);
    EXPECT_EQ(At(150, 100), c.colour) << c.label << ": top";
    EXPECT_EQ(At(150, 150), c.colour) << c.label << ": bottom";
    EXPECT_EQ(At(100, 125), c.colour) << c.label << ": left";
    EXPECT_EQ(At(200, 125), c.colour) << c.label << ": right";
  }
}

TEST_F(BattleOverview, OneSpeedMarkForEveryHalvingOfTheGameSpeed) {
  const RECT view{10, 20, 500, 400};
  struct {
    uint32_t speed;
    int marks;
  } const cases[] = {{1, 0}, {2, 2}, {4, 3}, {8, 4}};
  for (const auto& c : cases) {
    for (int y = 0; y < 600; ++y) memset(Row(back_, y), kBackground, 800);
    g_gameSpeedLevel = c.speed;
    RenderBattleViewportOverlay(nullptr, &kWhole, &view);
    for (int k = 0; k <= 4; ++k)
      EXPECT_EQ(At(view.left + 3 + 5 * k, view.top + 3) != kBackground, k < c.marks) << c.speed << " mark " << k;
  }
}

TEST_F(BattleOverview, Control31IsFilledWith187) {
  const RECT area{300, 300, 309, 304};
  DrawOriginalBattleControl31Fill(nullptr, &kWhole, &area);
  EXPECT_EQ(At(300, 300), kControl31Colour);
  EXPECT_EQ(At(309, 304), kControl31Colour);
  EXPECT_EQ(At(310, 304), kBackground);
}

}  // namespace
