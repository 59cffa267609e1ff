// The land units' draw callback into a small locked back buffer: the bars
// of a selected unit, the blink of the marks, the field cannon's crew
// figures, mirrored cels and units standing on raised ground.
#include <gtest/gtest.h>

#include <vector>

#include "entity/world_geometry.h"
#include "fixtures/sprite_bundle_writer.h"
#include "gfx/animation_bundle.h"
#include "gfx/draw_state.h"
#include "gfx/presentation_flags.h"
#include "shell/image_vars.h"
#include "town/image_vars.h"
#include "town/land_world.h"
#include "town/unit_scene.h"

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 128;
constexpr uint8_t kPaper = 255;

class UnitDraw : public LandWorld {
 protected:
  void SetUp() override {
    LandWorld::SetUp();
    pixels_.assign(kWidth * kHeight, kPaper);
    saved_ = g_drawSurfaceDesc;
    savedClip_ = g_drawClipRect;
    g_drawSurfaceDesc = DDSURFACEDESC2{};
    g_drawSurfaceDesc.dwSize = sizeof g_drawSurfaceDesc;
    g_drawSurfaceDesc.lpSurface = pixels_.data();
    g_drawSurfaceDesc.lPitch = kWidth;
    g_drawSurfaceDesc.dwWidth = kWidth;
    g_drawSurfaceDesc.dwHeight = kHeight;
    g_drawSurfaceDesc.ddpfPixelFormat.dwRGBBitCount = 8;
    g_drawClipRect = RECT{0, 0, kWidth - 1, kHeight - 1};
  }
  void TearDown() override {
    g_drawSurfaceDesc = saved_;
    g_drawClipRect = savedClip_;
    g_unitBlinkPhase = 0;
    LandWorld::TearDown();
  }
  static OriginalUnit* Unit(uint32_t type, uint8_t variant) {
    OriginalUnit* unit = CreateOriginalUnit(type, 1000, 1000, variant, 1, type >= 13 ? 5 : 1, nullptr);
    unit->header.animation = AnimationInstance{};
    return unit;
  }
  void Draw(OriginalUnit* unit, int32_t x = 32, int32_t y = 40) { DrawOriginalUnit(&unit->header, x, y); }
  uint8_t At(int x, int y) const { return pixels_[y * kWidth + x]; }
  // Row y from x0 to x1 (inclusive) in the colour.
  ::testing::AssertionResult RowIs(int y, int x0, int x1, uint8_t colour) const {
    for (int x = x0; x <= x1; ++x)
      if (At(x, y) != colour) return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is " << int{At(x, y)};
    return ::testing::AssertionSuccess();
  }
  int Count(uint8_t colour) const {
    int n = 0;
    for (uint8_t p : pixels_) n += p == colour;
    return n;
  }
  // A step of cels, each a one-row frame of four pixels of its colours.
  void Step(OriginalUnit* unit, const std::vector<std::vector<int>>& rows, uint16_t celFlags = 0) {
    streams_.clear();
    streams_.reserve(rows.size());
    frames_.assign(rows.size(), OriginalSpriteFrame{});
    cels_.assign(rows.size(), OriginalAnimationNode{});
    for (size_t i = 0; i < rows.size(); ++i) {
      streams_.push_back(EncodeRleFrame({rows[i]}));
      frames_[i] = OriginalSpriteFrame{streams_[i].data(), 0, 0, 0, static_cast<uint32_t>(rows[i].size()), 1, nullptr};
      cels_[i].flags = kAnimationKindCel | celFlags;
      cels_[i].child = &frames_[i];
    }
    step_ = OriginalAnimationNode{};
    step_.flags = kAnimationKindStep;
    step_.child = cels_.data();
    step_.childCount = static_cast<uint32_t>(cels_.size());
    unit->header.animation.stepNode = &step_;
  }

  std::vector<uint8_t> pixels_;
  DDSURFACEDESC2 saved_{};
  RECT savedClip_{};
  std::vector<std::vector<uint8_t>> streams_;
  std::vector<OriginalSpriteFrame> frames_;
  std::vector<OriginalAnimationNode> cels_;
  OriginalAnimationNode step_{};
};

TEST_F(UnitDraw, ASelectedUnitsBarsGrowFromTheLeft) {
  OriginalUnit* pirate = Unit(13, 25);
  pirate->header.flags |= kEntitySelected;
  Draw(pirate);
  int c = 40 + 6;
  EXPECT_TRUE(RowIs(c - 1, 24, 40, 0));
  EXPECT_TRUE(RowIs(c, 24, 40, 188));
  EXPECT_TRUE(RowIs(c + 1, 24, 40, 0));
  EXPECT_TRUE(RowIs(c + 2, 24, 40, 41));
  EXPECT_TRUE(RowIs(c + 3, 24, 40, 0));
  EXPECT_EQ(Count(31), 0);  // no remainder at full strength
  EXPECT_EQ(Count(58), 0);  // nor at full hit points

  pixels_.assign(pixels_.size(), kPaper);
  pirate->strengthCurrent = g_unitTypeDefaults[13] / 2;
  pirate->hitPoints = g_unitTypeCounterDefaults[13] / 2;
  Draw(pirate);
  EXPECT_TRUE(RowIs(c, 24, 32, 188));
  EXPECT_TRUE(RowIs(c, 33, 40, 31));
  EXPECT_TRUE(RowIs(c + 2, 24, 32, 41));
  EXPECT_TRUE(RowIs(c + 2, 33, 40, 58));

  pixels_.assign(pixels_.size(), kPaper);
  pirate->moraleState = 1;  // a broken unit shows no strength
  Draw(pirate);
  EXPECT_TRUE(RowIs(c - 1, 24, 40, 165));
  EXPECT_TRUE(RowIs(c, 24, 40, kPaper));
}

struct Blink {
  uint8_t routeMarkB, cadenceCountdownB, phase;
  bool dark;
};

TEST_F(UnitDraw, MarksBlinkToBlackOnlyWhileMarkedAndInThePhase) {
  const Blink kRows[] = {
      {1, 0, 0, true}, {0, 3, 0, true}, {1, 0, 1, false}, {0, 0, 0, false}, {0, 3, 1, false},
  };
  for (const Blink& row : kRows) {
    OriginalUnit* pirate = Unit(13, 25);
    pirate->lootCarried = 1;
    pirate->leadsPrisoner = 1;
    pirate->routeMarkB = row.routeMarkB;
    pirate->cadenceCountdownB = row.cadenceCountdownB;
    g_unitBlinkPhase = row.phase;
    pixels_.assign(pixels_.size(), kPaper);
    OriginalUnit* carrier = Unit(13, 25);
    carrier->carriedIndex = 0;
    carrier->routeMarkB = row.routeMarkB;
    carrier->cadenceCountdownB = row.cadenceCountdownB;
    Draw(pirate);
    Draw(carrier, 32, 80);
    for (uint8_t colour : {58, 67, 188})
      EXPECT_EQ(Count(colour) == 0, row.dark)
          << "colour " << int{colour} << " mark " << int{row.routeMarkB} << "/" << int{row.cadenceCountdownB}
          << " phase " << int{row.phase};
    EXPECT_GT(Count(0), 0);
  }
}

TEST_F(UnitDraw, ASurrenderingTownsmansLinesAndAnUnseenUnitDrawNothing) {
  OriginalUnit* man = Unit(4, 25);
  man->surrendering = 1;
  Draw(man);
  EXPECT_TRUE(RowIs(45, 24, 40, 0));
  EXPECT_TRUE(RowIs(46, 24, 40, 165));
  EXPECT_TRUE(RowIs(47, 24, 40, 0));
  pixels_.assign(pixels_.size(), kPaper);
  man->insideBuilding = 1;
  Draw(man);
  man->insideBuilding = 0;
  man->inScene = 0;
  Draw(man);
  EXPECT_EQ(Count(kPaper), kWidth * kHeight);
}

TEST_F(UnitDraw, AFieldCannonShowsOnlyTheCrewAtTheGun) {
  OriginalUnit* cannon = Unit(18, 24);
  Step(cannon, {{10, 10, 10, 10}, {11, 11, 11, 11}, {12, 12, 12, 12}, {13, 13, 13, 13}, {14, 14, 14, 14}});
  for (uint8_t& manned : cannon->slotManned) manned = 0;
  Draw(cannon);
  EXPECT_GT(Count(10), 0);
  for (uint8_t crew : {11, 12, 13, 14}) EXPECT_EQ(Count(crew), 0) << int{crew};
  cannon->slotManned[1] = 1;
  Draw(cannon);
  EXPECT_GT(Count(12), 0);
  for (uint8_t crew : {11, 13, 14}) EXPECT_EQ(Count(crew), 0) << int{crew};
}

TEST_F(UnitDraw, AMirroredCelIsDrawnReversed) {
  OriginalUnit* pirate = Unit(13, 25);
  Step(pirate, {{1, 2, 3, 4}});
  Draw(pirate, 10, 10);
  EXPECT_EQ((std::vector<int>{At(10, 10), At(11, 10), At(12, 10), At(13, 10)}), (std::vector<int>{1, 2, 3, 4}));
  pixels_.assign(pixels_.size(), kPaper);
  Step(pirate, {{1, 2, 3, 4}}, kAnimationCelMirrorX);
  Draw(pirate, 10, 10);
  EXPECT_EQ((std::vector<int>{At(10, 10), At(11, 10), At(12, 10), At(13, 10)}), (std::vector<int>{4, 3, 2, 1}));
}

TEST_F(UnitDraw, AUnitOnRaisedGroundIsDrawnSeventySixPixelsHigher) {
  g_activeViewId = kViewBattle;
  OriginalUnit* pirate = Unit(13, 25);
  int32_t wx = 0, wy = 0;
  ScreenToWorld(20, 100, &wx, &wy);
  pirate->header.x = static_cast<uint32_t>(wx);
  pirate->header.y = static_cast<uint32_t>(wy);
  int32_t sx = 0, sy = 0;
  WorldToScreen(wx, wy, &sx, &sy);
  ASSERT_GE(sy, 76);
  ASSERT_LT(sy, kHeight);
  Step(pirate, {{7}});
  pirate->onRaisedGround = 1;
  Draw(pirate, 10, 5);  // the screen row it was queued at is replaced
  EXPECT_EQ(At(10, sy - 76), 7);
  EXPECT_EQ(Count(7), 1);
  g_activeViewId = 0;
}

}  // namespace
