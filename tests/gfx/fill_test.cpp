// Rectangle fills: solid through the colour fill, translucent through the
// blend table at every width class and alignment.
#include "gfx/fill.h"
#include "gfx/shadow_draw.h"
#include "gfx_fixture.h"

namespace {

class Fills : public GfxTest {
 protected:
  void SetUp() override {
    GfxTest::SetUp();
    s_ = Offscreen(20, 6);
    ASSERT_NE(s_, nullptr);
    for (int i = 0; i < s_->pitch * s_->height; ++i) s_->pixels[i] = static_cast<uint8_t>(i);
    before_.assign(s_->pixels, s_->pixels + s_->pitch * s_->height);
  }
  void TearDown() override {
    s_->table->Release(s_);
    GfxTest::TearDown();
  }
  uint8_t Was(int x, int y) const { return before_[y * s_->pitch + x]; }
  ShimSurface* s_ = nullptr;
  std::vector<uint8_t> before_;
};

TEST_F(Fills, SolidFillIsInclusiveAndClipped) {
  FillOriginalSurfaceRectangle(s_, nullptr, 3, 2, 3, 2, 200);  // one pixel
  RECT clip = {10, 0, 12, 5};
  FillOriginalSurfaceRectangle(s_, &clip, 8, 4, 15, 4, 201);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 20; ++x) {
      uint8_t want = (x == 3 && y == 2) ? 200 : (y == 4 && x >= 10 && x <= 12) ? 201 : Was(x, y);
      ASSERT_EQ(Row(s_, y)[x], want) << x << "," << y;
    }
  FillOriginalSurfaceRectangle(s_, nullptr, 0, 0, 19, 5, 7);  // null clip: unclipped
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(Row(s_, y)[x], 7);
}

TEST_F(Fills, TranslucentRectanglesChangeEachOwnPixelOnce) {
  // Row c of the table adds c + 1 to every pixel: twice changed shows as +2.
  std::vector<uint8_t> table(65536);
  for (int c = 0; c < 256; ++c)
    for (int d = 0; d < 256; ++d) table[c * 256 + d] = static_cast<uint8_t>(d + c + 1);
  for (int width : {1, 2, 3, 7, 8, 9, 13})
    for (int left = 0; left < 4; ++left) {
      memcpy(s_->pixels, before_.data(), before_.size());
      ShadowCompositeOriginalSurfaceRectangle(s_, nullptr, left, 1, left + width - 1, 3, 4, table.data());
      for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 20; ++x) {
          bool in = x >= left && x < left + width && y >= 1 && y <= 3;
          ASSERT_EQ(Row(s_, y)[x], static_cast<uint8_t>(Was(x, y) + (in ? 5 : 0)))
              << "width " << width << " left " << left << " at " << x << "," << y;
        }
    }
}

TEST_F(Fills, SolidFillsOfEveryWidthClassAndAlignment) {
  for (int width : {1, 2, 3, 7, 8, 9, 13})
    for (int left = 0; left < 4; ++left) {
      memcpy(s_->pixels, before_.data(), before_.size());
      FillOriginalSurfaceRectangle(s_, nullptr, left, 2, left + width - 1, 4, 250);
      for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 20; ++x) {
          bool in = x >= left && x < left + width && y >= 2 && y <= 4;
          ASSERT_EQ(Row(s_, y)[x], in ? 250 : Was(x, y)) << "width " << width << " left " << left;
        }
    }
}

TEST_F(Fills, TranslucentRectangleClipsAndNeedsATable) {
  std::vector<uint8_t> table(65536, 0);
  RECT clip = {5, 2, 6, 2};
  CompositeOriginalSurfaceRectangle(s_, &clip, 0, 0, 19, 5, 1, table.data());
  CompositeOriginalSurfaceRectangle(s_, nullptr, 0, 0, 19, 5, 1, nullptr);
  CompositeOriginalSurfaceRectangle(s_, nullptr, 9, 0, 8, 5, 1, table.data());  // right < left
  CompositeOriginalSurfaceRectangle(s_, nullptr, 15, 4, 40, 40, 1, table.data());  // cut to the surface
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 20; ++x) {
      bool in = (y == 2 && (x == 5 || x == 6)) || (x >= 15 && y >= 4);
      ASSERT_EQ(Row(s_, y)[x], in ? 0 : Was(x, y)) << x << "," << y;
    }
}

TEST(FillRow, EveryAlignmentAndLengthTouchesOnlyItsBytes) {
  uint8_t blend[256];
  for (int d = 0; d < 256; ++d) blend[d] = static_cast<uint8_t>(d ^ 0x5a);
  alignas(8) uint8_t row[40];
  for (int offset = 0; offset < 4; ++offset)
    for (int n = 0; n <= 20; ++n) {
      for (int i = 0; i < 40; ++i) row[i] = static_cast<uint8_t>(i);
      CompositeOriginalRow(row + 8 + offset, n, blend);
      for (int i = 0; i < 40; ++i) {
        bool in = i >= 8 + offset && i < 8 + offset + n;
        ASSERT_EQ(row[i], in ? (i ^ 0x5a) : i) << offset << " " << n;
      }
    }
}

}  // namespace
