// Circle and ellipse outlines: the point sets of small radii, flat ellipses'
// extreme points and clipping.
#include <cstdlib>
#include <set>
#include <utility>

#include "gfx/circle.h"
#include "gfx_fixture.h"

namespace {

using Points = std::set<std::pair<int, int>>;

struct Buffer {
  int width;
  std::vector<uint8_t> pixels;
  DDSURFACEDESC2 desc{};
  explicit Buffer(int w = 16, int h = 16) : width(w), pixels(static_cast<size_t>(w) * h, 0) {
    desc.lpSurface = pixels.data();
    desc.lPitch = w;
    desc.dwWidth = static_cast<uint32_t>(w);
    desc.dwHeight = static_cast<uint32_t>(h);
  }
  Points Set() const {
    Points p;
    for (int i = 0; i < static_cast<int>(pixels.size()); ++i)
      if (pixels[i] != 0) p.insert({i % width, i / width});
    return p;
  }
};

Points Circle(const RECT* clip, int cx, int cy, int r) {
  Buffer b;
  DrawPaletteCircleToLockedBuffer(&b.desc, clip, cx, cy, r, 3);
  return b.Set();
}

Points Offset(const Points& p, int cx, int cy) {
  Points out;
  for (const auto& [x, y] : p) out.insert({x + cx, y + cy});
  return out;
}

TEST(Circles, SmallRadiiPlotTheirPoints) {
  EXPECT_EQ(Circle(nullptr, 5, 5, 0), Points({{5, 5}}));
  EXPECT_EQ(Circle(nullptr, 5, 5, 1), Offset({{0, -1}, {-1, 0}, {1, 0}, {0, 1}}, 5, 5));
  EXPECT_EQ(Circle(nullptr, 5, 5, 2), Offset({{0, -2}, {-2, 0}, {2, 0}, {0, 2}, {-1, -2}, {1, -2}, {-2, -1}, {2, -1},
                                              {-2, 1}, {2, 1}, {-1, 2}, {1, 2}},
                                             5, 5));
}

TEST(Ellipses, FlatOnesTouchTheirFourExtremePointsAndStayInside) {
  const struct {
    int rx, ry;
  } cases[] = {{1, 0}, {6, 0}, {3, 1}, {8, 1}, {20, 1}, {40, 1}, {32, 2}, {40, 2}, {8, 4}, {0, 3}};
  for (const auto& c : cases) {
    Buffer b(96, 16);
    DrawPaletteEllipseToLockedBuffer(&b.desc, nullptr, 48, 8, c.rx, c.ry, 3);
    Points p = b.Set();
    for (const auto& [x, y] : Points({{48 - c.rx, 8}, {48 + c.rx, 8}, {48, 8 - c.ry}, {48, 8 + c.ry}}))
      EXPECT_TRUE(p.count({x, y})) << c.rx << "x" << c.ry << " misses " << x << "," << y;
    for (const auto& [x, y] : p) {
      EXPECT_LE(std::abs(x - 48), c.rx) << c.rx << "x" << c.ry;
      EXPECT_LE(std::abs(y - 8), c.ry) << c.rx << "x" << c.ry;
    }
    if (c.ry == 0) {
      EXPECT_EQ(p.size(), static_cast<size_t>(2 * c.rx + 1)) << "a flat ellipse is one full row";
    }
  }
}

TEST(Circles, ClippingKeepsTheInsidePointsOnly) {
  Points full = Circle(nullptr, 7, 7, 5);
  RECT clip = {4, 3, 9, 8};
  Points inside;
  for (const auto& [x, y] : full)
    if (x >= clip.left && x <= clip.right && y >= clip.top && y <= clip.bottom) inside.insert({x, y});
  EXPECT_FALSE(inside.empty());
  EXPECT_EQ(Circle(&clip, 7, 7, 5), inside);
  RECT below = {0, 13, 15, 15};
  EXPECT_TRUE(Circle(&below, 7, 5, 4).empty());
  // A circle crossing the buffer's edges never writes outside it.
  EXPECT_EQ(Circle(nullptr, 0, 0, 3), Points({{3, 0}, {0, 3}, {3, 1}, {1, 3}, {2, 2}}));
}

class CircleSurface : public GfxTest {};

TEST_F(CircleSurface, OutlineLocksAndDraws) {
  ShimSurface* s = Offscreen(16, 16);
  ASSERT_NE(s, nullptr);
  memset(s->pixels, 0, static_cast<size_t>(s->pitch) * 16);
  DrawPaletteCircleOutline(s, nullptr, 8, 8, 1, 9);
  EXPECT_EQ(Row(s, 7)[8], 9);
  EXPECT_EQ(Row(s, 8)[7], 9);
  EXPECT_EQ(Row(s, 8)[8], 0);
  EXPECT_EQ(s->lockCount, 0);
  s->table->Release(s);
}

}  // namespace
