// The demo tree's battle terrain texture, read back through the game's
// bitmap reader: its size covers every tile the mesh can choose and each
// tile row shows its category's colour.
#include <gtest/gtest.h>

#include <cstdio>

#include "demo_battle_texture.h"
#include "fixtures/scratch_tree.h"
#include "gfx/bitmap.h"
#include "runtime/arena.h"

namespace {

TEST(DemoBattleTexture, ReadsBackAtItsSizeWithCategoryColours) {
  ScratchTree tree{"gfx"};
  ASSERT_TRUE(WriteDemoBattleTexture("."));
  uint32_t width = 0, height = 0;
  uint8_t* pixels = LoadOriginalBitmapPixels("gfx/bigtextures.bmp", nullptr, &width, &height);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(width, 384u);
  EXPECT_EQ(height, 5632u);
  // Water variants, open ground, hills and the default tile, by row.
  for (int y : {3712, 0, 2048, 5504, 5631})
    for (int x : {0, 33, 383}) EXPECT_EQ(pixels[y * width + x], DemoBattleTexel(x, y)) << x << "," << y;
  EXPECT_NE(DemoBattleTexel(0, 3712) & ~2, DemoBattleTexel(0, 0) & ~2);
  OriginalFree(pixels);
}

}  // namespace
