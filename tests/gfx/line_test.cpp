// Lines: the pixel sets of small cases, clipping at every edge, and the
// depths of the stepped part.
#include <random>
#include <set>
#include <utility>

#include "gfx/line.h"
#include "gfx_fixture.h"

namespace {

using Points = std::set<std::pair<int, int>>;

class Lines : public GfxTest {
 protected:
  void SetUp() override {
    GfxTest::SetUp();
    s_ = Offscreen(16, 12);
    ASSERT_NE(s_, nullptr);
  }
  void TearDown() override {
    s_->table->Release(s_);
    GfxTest::TearDown();
  }
  Points Draw(const RECT& clip, int x0, int y0, int x1, int y1) {
    memset(s_->pixels, 0, static_cast<size_t>(s_->pitch) * s_->height);
    DrawOriginalSurfaceLine(s_, &clip, x0, y0, x1, y1, 5);
    Points set;
    for (int y = 0; y < s_->height; ++y)
      for (int x = 0; x < s_->width; ++x)
        if (Row(s_, y)[x] != 0) set.insert({x, y});
    return set;
  }
  ShimSurface* s_ = nullptr;
};

TEST_F(Lines, SmallCasesDrawTheirPixelSets) {
  const RECT all = {0, 0, 15, 11};
  struct Case {
    RECT clip;
    int x0, y0, x1, y1;
    Points want;
  };
  const Case cases[] = {
      {all, 10, 5, 3, 5, {{3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}, {10, 5}}},
      {all, 0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}}},
      {all, 3, 1, 0, 0, {{0, 0}, {1, 0}, {2, 1}}},
      {all, 0, 0, 2, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
      {all, 4, 2, 4, 4, {{4, 2}, {4, 3}, {4, 4}}},
      {{0, 0, 6, 11}, 6, 0, 6, 1, {{6, 0}, {6, 1}}},  // vertical at x = right
      {{0, 0, 5, 11}, 6, 0, 6, 1, {}},                // and at right + 1
      {{2, 2, 8, 8}, 0, 0, 1, 9, {}},                 // both ends left of the clip
      {{2, 2, 8, 8}, 9, 0, 12, 9, {}},                // both right
      {{2, 2, 8, 8}, 0, 0, 9, 1, {}},                 // both above
      {{2, 2, 8, 8}, 0, 9, 9, 11, {}},                // both below
      // Entering through the left edge at the rounded y of that column:
      // y = 0 + MulDiv(2, 4, 8) = 1.
      {{2, 0, 15, 11}, 0, 0, 8, 4, {{2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {7, 3}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Draw(c.clip, c.x0, c.y0, c.x1, c.y1), c.want) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
}

TEST_F(Lines, RandomLinesStayInsideTheClip) {
  std::mt19937 random(11);
  for (int i = 0; i < 600; ++i) {
    RECT clip = {static_cast<LONG>(random() % 8), static_cast<LONG>(random() % 6), static_cast<LONG>(4 + random() % 14),
                 static_cast<LONG>(3 + random() % 11)};
    auto coordinate = [&] { return static_cast<int>(random() % 40) - 12; };
    for (const auto& [x, y] : Draw(clip, coordinate(), coordinate(), coordinate(), coordinate())) {
      ASSERT_GE(x, clip.left);
      ASSERT_LE(x, clip.right);
      ASSERT_GE(y, clip.top);
      ASSERT_LE(y, clip.bottom);
    }
  }
}

TEST(LineSteps, EveryDepthWritesItsBytesAndOthersNothing) {
  struct Case {
    DWORD bits;
    std::vector<uint8_t> first;  // the bytes of pixel (0, 0) and then the next pixel's first byte
  };
  const Case cases[] = {{8, {0x44, 0x44}}, {16, {0x44, 0x33, 0x44}}, {24, {0x44, 0x33, 0x22, 0x44}},
                        {32, {0x44, 0x33, 0x22, 0x11, 0x44}}, {12, {0, 0}}};
  for (const Case& c : cases) {
    std::vector<uint8_t> pixels(4 * 4 * 4, 0);
    DDSURFACEDESC2 d{};
    d.lpSurface = pixels.data();
    d.lPitch = 16;
    d.dwWidth = 4;
    d.dwHeight = 4;
    d.ddpfPixelFormat.dwRGBBitCount = c.bits;
    StepOriginalSurfaceLine(&d, nullptr, 0, 0, 3, 1, 0x11223344);
    EXPECT_EQ(std::vector<uint8_t>(pixels.begin(), pixels.begin() + c.first.size()), c.first) << c.bits;
  }
}

TEST(LineSteps, MulDivRoundsHalvesAwayFromZero) {
  const int32_t cases[][4] = {{1, 1, 2, 1},  {-1, 1, 2, -1}, {3, 1, 2, 2}, {5, 1, 3, 2},
                              {4, 1, 3, 1},  {7, -1, 2, -4}, {2, 4, 8, 1}, {1, 1, 0, -1}};
  for (const auto& c : cases) EXPECT_EQ(OriginalMulDiv(c[0], c[1], c[2]), c[3]) << c[0] << "*" << c[1] << "/" << c[2];
}

}  // namespace
