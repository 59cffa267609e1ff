// The previewed ship drawn into a test back buffer: the cels of the
// direction its heading falls in, each hull side by its damage; nothing for
// a type without a bundle.
#include "screens/port/repair_ship_preview.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "fixtures/anb_writer.h"
#include "fixtures/rle_writer.h"
#include "fixtures/sprite_bundle_writer.h"
#include "gfx/animation_bundle.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "screens/port/image_vars.h"
#include "shell/shell_fixture.h"
#include "ships/image_vars.h"
#include "world/tuning_block.h"

namespace {

constexpr int kW = 64, kH = 48;
constexpr uint32_t kType = 2;
constexpr uint8_t kWhole = 10, kDamaged = 11, kWrecked = 12, kOtherDirection = 30;
constexpr uint32_t kDirections = 64, kShownDirection = 24;

RlePixels Solid(uint8_t colour) { return RlePixels(2, std::vector<int>(2, colour)); }

class RepairShipPreview : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    InitializeOriginalGameplayTuningDefaults();
    // Entry 0: a hull side whole, damaged and wrecked; entry 1: a plain cel.
    SpbEntry side, plain;
    side.name = "side", side.rle = true;
    side.frames = {{0, 0, 2, 2}, {0, 0, 2, 2}, {0, 0, 2, 2}};
    side.streams = {WriteRleStream(Solid(kWhole)), WriteRleStream(Solid(kDamaged)), WriteRleStream(Solid(kWrecked))};
    plain.name = "plain", plain.rle = true;
    plain.frames = {{0, 0, 2, 2}};
    plain.streams = {WriteRleStream(Solid(kOtherDirection))};
    SpbBundle bundle;
    bundle.entries = {side, plain};
    Put("ship.spb", WriteSpriteBundle(bundle));
    sprites_ = LoadSpriteBundle("ship.spb", 1);
    ASSERT_NE(sprites_, nullptr);
    // Every direction one plain cel but the shown one: two hull sides.
    std::vector<AnbAnimation> animations(kDirections);
    for (uint32_t d = 0; d < kDirections; ++d) {
      AnbStep step;
      if (d == kShownDirection)
        step.cels = {{0, 0, -4, 0, 0}, {0, 0, 0, 0, 0}};
      else
        step.cels = {{1, 0, 0, 0, 0}};
      animations[d].steps.push_back(step);
    }
    std::vector<AnbNode> nodes = LayOutAnimations(animations);
    // The cels lie in animation order, one for each direction before the
    // shown one: its two become hull sides 0 and 1 (parts 15 and 16).
    uint32_t cel = 0;
    for (AnbNode& n : nodes) {
      if ((n.flags & kAnimationKindMask) != kAnimationKindCel) continue;
      if (cel == kShownDirection || cel == kShownDirection + 1) n.nodeNumber = 15 + cel - kShownDirection;
      ++cel;
    }
    std::vector<uint8_t> bytes = WriteAnimationBundle(nodes, kDirections);
    g_shipAnimations[kType] = ReadAnimationBundleBytes(bytes.data(), bytes.size(), sprites_);
    ASSERT_NE(g_shipAnimations[kType], nullptr);
    g_shipSpriteBundles[kType] = sprites_;
    back_ = Offscreen(kW, kH);
    ASSERT_NE(back_, nullptr);
    std::memset(back_->pixels, 0, static_cast<size_t>(back_->pitch) * kH);
    std::memset(&context_, 0, sizeof context_);
    context_.backBuffer = back_;
    context_.width = kW, context_.height = kH;
    saved_ = g_uiRenderContext;
    g_uiRenderContext = &context_;
    std::memset(&ship_, 0, sizeof ship_);
    ship_.shipType = kType;
    for (OriginalShipSideGroup& s : ship_.sideGroups) s.condition = 255;
    for (OriginalShipMarkerGroup& m : ship_.mastGroups) m.condition = 255;
    g_previewedShip = &ship_;
  }
  void TearDown() override {
    g_previewedShip = nullptr;
    g_uiRenderContext = saved_;
    back_->table->Release(back_);
    ReleaseAnimationBundle(g_shipAnimations[kType]);
    g_shipAnimations[kType] = nullptr;
    g_shipSpriteBundles[kType] = nullptr;
    ReleaseSpriteBundleHandle(&sprites_);
    ShellTest::TearDown();
  }
  uint8_t At(int x, int y) const { return back_->pixels[y * back_->pitch + x]; }
  // The rectangle 0..39 x 0..23: the centre is at 19, 11 + 5.
  void Draw() {
    RECT clip{0, 0, kW - 1, kH - 1}, rectangle{0, 0, 39, 23};
    OriginalDrawRepairShipPreview004a1b50(nullptr, &clip, &rectangle);
  }
  SpriteBundle* sprites_ = nullptr;
  ShimSurface* back_ = nullptr;
  DirectDrawContext context_;
  DirectDrawContext* saved_ = nullptr;
  OriginalShip ship_;
};

TEST_F(RepairShipPreview, TheHeadingsDirectionIsDrawnWithEachSideByItsDamage) {
  g_previewShipHeading = 96;
  ship_.sideGroups[0].condition = 47;   // wrecked
  ship_.sideGroups[1].condition = 191;  // damaged
  Draw();
  int32_t x = 19, y = 11 + 5;
  EXPECT_EQ(At(x - 4, y), kWrecked);
  EXPECT_EQ(At(x, y), kDamaged);
  ship_.sideGroups[0].condition = 255;
  Draw();
  EXPECT_EQ(At(x - 4, y), kWhole);
  g_previewShipHeading = 100;  // direction 25
  std::memset(back_->pixels, 0, static_cast<size_t>(back_->pitch) * kH);
  Draw();
  EXPECT_EQ(At(x, y), kOtherDirection);
  EXPECT_EQ(At(x - 4, y), 0);
}

TEST_F(RepairShipPreview, NoShipOrATypeWithoutABundleDrawsNothing) {
  g_previewShipHeading = 96;
  for (uint8_t type : {uint8_t{7}, uint8_t{200}, uint8_t{3}}) {
    ship_.shipType = type;
    Draw();
  }
  g_previewedShip = nullptr;
  Draw();
  int drawn = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) drawn += At(x, y) != 0;
  EXPECT_EQ(drawn, 0);
}

}  // namespace
