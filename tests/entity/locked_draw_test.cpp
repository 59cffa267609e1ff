// Lines and ellipses on a locked description: the pixel sets of the
// rule's cases, the depths, and clipping.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "entity/locked_draw.h"

namespace {

using Points = std::set<std::pair<int, int>>;

struct Locked {
  int bytes;
  std::vector<uint8_t> pixels;
  DDSURFACEDESC2 desc{};
  explicit Locked(int bitsPerPixel, int width = 16, int height = 16)
      : bytes(bitsPerPixel / 8), pixels(static_cast<size_t>(width * height * 4), 0) {
    desc.dwWidth = width;
    desc.dwHeight = height;
    desc.lPitch = width * bytes;
    desc.lpSurface = pixels.data();
    desc.ddpfPixelFormat.dwRGBBitCount = bitsPerPixel;
  }
  uint32_t At(int x, int y) const {
    uint32_t v = 0;
    memcpy(&v, &pixels[y * desc.lPitch + x * bytes], bytes);
    return v;
  }
  Points Set() const {
    Points p;
    for (int y = 0; y < static_cast<int>(desc.dwHeight); ++y)
      for (int x = 0; x < static_cast<int>(desc.dwWidth); ++x)
        if (At(x, y) != 0) p.insert({x, y});
    return p;
  }
};

const RECT kAll = {0, 0, 15, 15};

Points Line(const RECT& clip, int x0, int y0, int x1, int y1) {
  Locked s(8);
  DrawOriginalLockedLine(&s.desc, &clip, x0, y0, x1, y1, 7);
  return s.Set();
}

TEST(LockedLines, TheRulesCasesDrawTheirPixels) {
  Points column;
  for (int y = 3; y <= 10; ++y) column.insert({5, y});
  EXPECT_EQ(Line(kAll, 5, 10, 5, 3), column);
  EXPECT_EQ(Line(kAll, 0, 0, 4, 2), Points({{0, 0}, {1, 0}, {2, 1}, {3, 1}}));
  EXPECT_EQ(Line(kAll, 2, 4, 6, 4), Points({{2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}}));
  EXPECT_EQ(Line({4, 4, 8, 8}, 0, 1, 3, 9), Points());            // entirely left of the clip
  EXPECT_EQ(Line({4, 4, 8, 8}, 6, 0, 6, 20), Points({{6, 4}, {6, 5}, {6, 6}, {6, 7}, {6, 8}}));
  EXPECT_EQ(Line({4, 4, 8, 8}, 0, 6, 15, 6), Points({{4, 6}, {5, 6}, {6, 6}, {7, 6}, {8, 6}}));
  // Cut at the left edge at the rounded y of that column, y = MulDiv(4, 4, 8) = 2.
  EXPECT_EQ(Line({4, 0, 15, 15}, 0, 0, 8, 4), Points({{4, 2}, {5, 2}, {6, 3}, {7, 3}}));
  // A clip larger than the surface writes nothing beside it.
  EXPECT_EQ(Line({-5, -5, 40, 40}, 3, -9, 3, 30).size(), 16u);
}

TEST(LockedLines, DeeperSurfacesDrawStraightLinesOnly) {
  for (int bits : {16, 32}) {
    Locked s(bits);
    DrawOriginalLockedLine(&s.desc, &kAll, 0, 0, 4, 2, 0x12345678);
    EXPECT_TRUE(s.Set().empty()) << bits;
    DrawOriginalLockedLine(&s.desc, &kAll, 1, 1, 1, 3, 0x12345678);
    DrawOriginalLockedLine(&s.desc, &kAll, 3, 5, 2, 5, 0x12345678);
    EXPECT_EQ(s.Set(), Points({{1, 1}, {1, 2}, {1, 3}, {2, 5}, {3, 5}})) << bits;
    EXPECT_EQ(s.At(1, 2), bits == 16 ? 0x5678u : 0x12345678u);
  }
  Locked odd(24);
  DrawOriginalLockedLine(&odd.desc, &kAll, 1, 1, 1, 3, 9);
  EXPECT_TRUE(odd.Set().empty());
}

Points Ellipse(const RECT& clip, int cx, int cy, uint32_t rx, uint32_t ry, int bits = 8) {
  Locked s(bits, 32, 32);
  DrawOriginalLockedEllipse(&s.desc, &clip, cx, cy, rx, ry, 7);
  return s.Set();
}

TEST(LockedEllipses, AClosedSymmetricOutlineThroughTheFourExtremes) {
  const RECT all = {0, 0, 31, 31};
  Points e = Ellipse(all, 15, 12, 9, 5);
  for (auto p : {std::pair{15, 7}, {15, 17}, {6, 12}, {24, 12}}) EXPECT_EQ(e.count(p), 1u) << p.first << "," << p.second;
  for (auto [x, y] : e) {
    EXPECT_EQ(e.count({30 - x, y}), 1u);
    EXPECT_EQ(e.count({x, 24 - y}), 1u);
    EXPECT_LE(x, 24);
    EXPECT_GE(x, 6);
  }
  // Closed: every row between the extremes holds pixels on both sides.
  for (int y = 7; y <= 17; ++y) {
    bool left = false;
    for (auto [px, py] : e) left |= py == y && px < 15;
    EXPECT_TRUE(left) << y;
  }
  EXPECT_TRUE(Ellipse(all, 15, 12, 9, 5, 16).empty());
  // Clipped: exactly the inside pixels of the whole outline.
  RECT clip = {10, 5, 20, 10};
  Points inside;
  for (auto [x, y] : e)
    if (x >= clip.left && x <= clip.right && y >= clip.top && y <= clip.bottom) inside.insert({x, y});
  EXPECT_FALSE(inside.empty());
  EXPECT_EQ(Ellipse(clip, 15, 12, 9, 5), inside);
}

}  // namespace
