// The per-pixel hit test over an atlas frame and an RLE frame of a bundle
// the writer makes, and the surface pixel read behind it.
#include <gtest/gtest.h>

#include "fixtures/sprite_bundle_writer.h"
#include "gfx/gfx_fixture.h"
#include "gfx/sprite_hit_test.h"

namespace {

class HitTest : public GfxTest {};

}  // namespace

TEST_F(HitTest, OpaqueAndTransparentPixelsOfAtlasAndRleFrames) {
  SpbEntry atlas;
  atlas.name = "atlas";
  atlas.atlasRowBytes = 4;
  atlas.atlasRows = 2;
  atlas.atlas = {0, 255, 7, 9, 8, 0, 255, 3};
  atlas.frames.push_back({2, 0, 2, 2});  // columns 2 and 3
  SpbEntry rle;
  rle.name = "rle";
  rle.rle = true;
  rle.frames.push_back({0, 0, 4, 2});
  rle.streams.push_back(EncodeRleFrame({{-1, 5, 0, -1}, {6}}));
  SpbBundle bundle;
  bundle.entries = {atlas, rle};
  Put("hit.spb", WriteSpriteBundle(bundle));
  SpriteBundle* loaded = LoadSpriteBundle("hit.spb", 1);
  ASSERT_NE(loaded, nullptr);
  auto* atlasFrame = static_cast<OriginalSpriteFrame*>(loaded->entries[0].frames);
  auto* rleFrame = static_cast<OriginalSpriteFrame*>(loaded->entries[1].frames);
  ASSERT_NE(atlasFrame, nullptr);
  ASSERT_NE(rleFrame, nullptr);
  struct Case {
    const OriginalSpriteFrame* frame;
    int32_t x, y;
    int expected;
  } cases[] = {
      {atlasFrame, 0, 0, 1},   // 7
      {atlasFrame, 1, 0, 1},   // 9
      {atlasFrame, 0, 1, 0},   // 255, the key
      {atlasFrame, 1, 1, 1},   // 3
      {atlasFrame, 2, 0, 0},   // outside the frame
      {rleFrame, 0, 0, 0},     // transparent run
      {rleFrame, 1, 0, 1},     // literal 5
      {rleFrame, 2, 0, 1},     // literal 0 is a colour too
      {rleFrame, 3, 0, 0},     // transparent
      {rleFrame, 0, 1, 1},     // row 1
      {rleFrame, 1, 1, 0},     // past the row's end
      {rleFrame, -1, 0, 0},
      {rleFrame, 0, 2, 0},
      {nullptr, 0, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HitTestOriginalSpriteFrame(c.frame, c.x, c.y), c.expected) << c.x << "," << c.y;

  auto* surface = static_cast<ShimSurface*>(loaded->entries[0].atlasSurface);
  EXPECT_EQ(ReadOriginalSurfacePixel(surface, 3, 0), 9);
  EXPECT_EQ(ReadOriginalSurfacePixel(surface, 4, 0), 0);  // the pitch's padding is outside
  EXPECT_EQ(ReadOriginalSurfacePixel(surface, 0, 2), 0);
  EXPECT_EQ(ReadOriginalSurfacePixel(surface, -1, 0), 0);
  EXPECT_EQ(ReadOriginalSurfacePixel(nullptr, 0, 0), 0);
}
