// The demo tree's battle art reads with the game's loaders: the tree is
// written by make_demo_data, each animation row's ".anb" is bound to its
// ".spb" and must hold every animation number the battle code selects with
// each cel on a frame; the wind needle, drawn with the game's sprite
// drawing, points where its frame says; the panels' sprites have the
// entries the screen draws.
#include <string>

#include "fixtures/battle_files.h"
#include "gfx/animation_bundle.h"
#include "gfx/rle_blit.h"
#include "gfx_fixture.h"

namespace {

constexpr uint8_t kBackground = 254;

using DemoBattleFiles = DemoTreeTest;

bool EveryCelBound(const AnimationBundle* bundle) {
  for (uint32_t i = 0; i < bundle->nodeCount; ++i) {
    const OriginalAnimationNode& node = bundle->nodes[i];
    bool cel = (node.flags & kAnimationKindMask) == kAnimationKindCel;
    if (cel && ((node.flags & kAnimationCelUnbound) != 0 || node.child == nullptr)) return false;
  }
  return true;
}

}  // namespace

TEST_F(DemoBattleFiles, EveryAnimationRowHoldsTheNumbersTheBattleSelects) {
  // stem, animations at least: the largest number the battle code selects + 1
  const struct {
    const char* stem;
    uint32_t animations;
  } rows[] = {
      {"main", 137},                                // hit smoke 37-66, debris 71-89, effects up to 136
      {"movingwakes", 448},                         // ship type x 64 + direction
      {"stillwakes", 448},  {"pennantflags", 128},  // side x 16 + wind step
      {"squareflags", 128}, {"info", 10},           // panel marks and boarding 0-9
      {"smoke", 17},                                // rising 8-10, drifting 11-13, fading 14-16
  };
  for (const auto& row : rows) {
    std::string base = std::string("gfx/bs/") + row.stem;
    SpriteBundle* sprites = LoadSpriteBundle((base + ".spb").c_str(), 1);
    ASSERT_NE(sprites, nullptr) << row.stem;
    AnimationBundle* animations = LoadAnimationBundle((base + ".anb").c_str(), sprites);
    ASSERT_NE(animations, nullptr) << row.stem;
    EXPECT_GE(animations->animationCount, row.animations) << row.stem;
    EXPECT_TRUE(EveryCelBound(animations)) << row.stem;
    ReleaseAnimationBundle(animations);
    ReleaseSpriteBundle(sprites);
  }
}

// Up, right, down and left: the needle's farthest lit pixel from the
// frame's centre lies that way.
TEST_F(DemoBattleFiles, TheWindNeedlePointsAlongItsFramesHeading) {
  SpriteBundle* main = LoadSpriteBundle("gfx/bs/main.spb", 1);
  ASSERT_NE(main, nullptr);
  ASSERT_GT(main->entryCount, kBattleNeedleEntry);
  const OriginalSpriteEntry& needle = main->entries[kBattleNeedleEntry];
  ASSERT_EQ(needle.frameCount, kBattleNeedleFrames);
  const struct {
    uint32_t frame;
    int dx, dy;
  } cases[] = {{0, 0, -kBattleNeedleReach},
               {16, kBattleNeedleReach, 0},
               {32, 0, kBattleNeedleReach},
               {48, -kBattleNeedleReach, 0}};
  ShimSurface* surface = Offscreen(kBattleNeedleSize, kBattleNeedleSize);
  ASSERT_NE(surface, nullptr);
  RECT clip{0, 0, kBattleNeedleSize - 1, kBattleNeedleSize - 1};
  const int c = kBattleNeedleSize / 2;
  for (const auto& k : cases) {
    memset(surface->pixels, kBackground, static_cast<size_t>(surface->pitch) * kBattleNeedleSize);
    const auto* frames = static_cast<const OriginalSpriteFrame*>(needle.frames);
    DrawSpriteFrameToDirectDrawSurface(surface, &clip, frames + k.frame, 0, 0);
    auto at = [&](int x, int y) { return surface->pixels[static_cast<size_t>(y) * surface->pitch + x]; };
    EXPECT_EQ(at(c + k.dx, c + k.dy), kBattleNeedleColour) << "frame " << k.frame << ": no tip";
    EXPECT_NE(at(c - k.dx, c - k.dy), kBattleNeedleColour) << "frame " << k.frame << ": lit behind";
  }
  surface->table->Release(surface);
  ReleaseSpriteBundle(main);
}

TEST_F(DemoBattleFiles, ThePanelSpritesHoldTheEntriesTheScreenDraws) {
  SpriteBundle* bs = LoadSpriteBundle("gfx/bs/bs.spb", 1);
  ASSERT_NE(bs, nullptr);
  // entry, frames at least, frame width and height (0: any)
  const struct {
    uint32_t entry, frames;
    int32_t width, height;
  } cases[] = {{19, 6, 0, 0}, {22, 1, 0, 0}, {24, 5, 5, 5}, {29, 4, 0, 0}};
  for (const auto& k : cases) {
    ASSERT_GT(bs->entryCount, k.entry);
    const OriginalSpriteEntry& e = bs->entries[k.entry];
    EXPECT_GE(e.frameCount, k.frames) << k.entry;
    if (k.width == 0 || e.frameCount == 0) continue;
    const auto* frame = static_cast<const OriginalSpriteFrame*>(e.frames);
    EXPECT_EQ(frame->width, k.width) << k.entry;
    EXPECT_EQ(frame->height, k.height) << k.entry;
  }
  ReleaseSpriteBundle(bs);
}
