// The strip renderer, into a frame buffer: flat nodes, the stepped span of
// a sloping node, the triangles of split nodes, rows outside the viewport,
// the strip's extent, and a golden image of hills and splits.
#include <gtest/gtest.h>

#include <vector>

#include "gfx/golden_image.h"
#include "screens/battle/image_vars.h"
#include "terrain/battle_mesh.h"
#include "terrain/image_vars.h"
#include "terrain/terrain_strip.h"

namespace {

constexpr int kFrameRows = 581;

class Strip : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_.assign(kTerrainFrameWidth * kFrameRows, 0);
    work_.resize(kTerrainWorkWidth * kTerrainWorkHeight);
    // Texel t of any work row reads 1 + t, so 0 marks an unwritten pixel.
    for (int row = 0; row < kTerrainWorkHeight; ++row)
      for (int t = 0; t < kTerrainWorkWidth; ++t) work_[row * kTerrainWorkWidth + t] = static_cast<uint8_t>(1 + t % 32);
    g_softwareFrameBuffer = frame_.data();
    g_terrainStripWork = work_.data();
    g_terrainStripX = 0;
    g_terrainStripYFixed8 = 0;
    Nodes(11);
  }
  void TearDown() override {
    g_softwareFrameBuffer = nullptr;
    g_terrainStripWork = nullptr;
    g_terrainStripNode = nullptr;
  }
  void Nodes(int count) {
    nodes_.assign(static_cast<size_t>(count), OriginalTerrainNode{});
    for (int i = 0; i + 1 < count; ++i) nodes_[i].right = &nodes_[i + 1];
  }
  void Render(int32_t x, int32_t rowY) {
    g_terrainStripNode = nodes_.data();
    g_terrainStripX = x;
    g_terrainStripYFixed8 = rowY * 256;
    RenderOriginalTerrainStrip();
  }
  // The pixel of screen row r (-2 to 578), column c; 0: not written.
  uint8_t Pixel(int r, int c) const { return frame_[(r + 2) * kTerrainFrameWidth + c]; }
  // The texels of one column from row first, count rows (texel + 1 each).
  std::vector<int> Column(int c, int first, int count) const {
    std::vector<int> out;
    for (int r = first; r < first + count; ++r) out.push_back(Pixel(r, c));
    return out;
  }
  std::vector<uint8_t> frame_, work_;
  std::vector<OriginalTerrainNode> nodes_;
};

std::vector<int> Texels(int first, int last) {
  std::vector<int> out;
  for (int t = first; t <= last; ++t) out.push_back(1 + t);
  return out;
}

TEST_F(Strip, FlatNodesCopyTexelsToTheirRowsAcrossTheStrip) {
  Render(0, 0);
  for (int c : {0, 63, 64, 639}) EXPECT_EQ(Column(c, 0, 32), Texels(0, 31)) << c;
  EXPECT_EQ(Pixel(32, 0), 0);
  EXPECT_EQ(Pixel(0, 640), 0);  // ten nodes from column 0
  frame_.assign(frame_.size(), 0);
  Render(-1, 0);  // eleven nodes from column -1
  EXPECT_EQ(Column(702, 0, 32), Texels(0, 31));
  EXPECT_EQ(Pixel(0, 703), 0);
  EXPECT_EQ(frame_[2 * kTerrainFrameWidth - 1], 0);  // column -1 is not the margin of the row above
}

// A canary in the last columns of every row: a strip that starts up to 63
// columns left of the screen draws none of its left-hand columns there.
TEST_F(Strip, AStripLeftOfTheScreenLeavesTheRowAboveAlone) {
  for (int32_t x : {-1, -32, -63}) {
    frame_.assign(frame_.size(), 0);
    for (int r = -2; r < 40; ++r)
      for (int c = kTerrainFrameWidth - 64; c < kTerrainFrameWidth; ++c)
        frame_[(r + 2) * kTerrainFrameWidth + c] = 0xee;
    Render(x, 0);
    for (int r = -2; r < 40; ++r)
      for (int c = kTerrainFrameWidth - 64; c < kTerrainFrameWidth; ++c)
        ASSERT_EQ(Pixel(r, c), 0xee) << x << ": " << r << "," << c;
    EXPECT_EQ(Column(0, 0, 32), Texels(0, 31)) << "column 0 is the node's column " << -x;
  }
}

// The south edge 10 rows below flat: 43 rows of texels 0, 0, 1, 2, 2, 3,
// ... 31 (n = 43, s = 344).
TEST_F(Strip, ASlopingNodeStretchesItsTexelsOverItsRows) {
  nodes_[0].heightSW = nodes_[0].heightSE = 2560;
  Render(0, 0);
  std::vector<int> column = Column(0, 0, 44);
  EXPECT_EQ(std::vector<int>(column.begin(), column.begin() + 9), (std::vector<int>{1, 1, 2, 3, 3, 4, 5, 6, 6}));
  EXPECT_EQ(column[42], 32);
  EXPECT_EQ(column[43], 0);
  EXPECT_EQ(Column(63, 0, 44), column);
}

// Split along NE-SW with the NW corner sunk below the SW one: only the
// lower-right triangle is drawn, flat, and its column 0 has no texel.
TEST_F(Strip, TheLowerRightTriangleLeavesColumnZeroUnwritten) {
  nodes_[0].flags = kTerrainSplitNESW;
  nodes_[0].heightNW = 0x3000;
  Render(0, 0);
  EXPECT_EQ(Column(0, 0, 48), std::vector<int>(48, 0));
  EXPECT_EQ(Column(1, 0, 31), std::vector<int>(31, 0));
  EXPECT_EQ(Pixel(31, 1), 32);
  EXPECT_EQ(Column(63, 0, 32), Texels(0, 31));
  EXPECT_EQ(Column(32, 16, 16), Texels(16, 31));
  EXPECT_EQ(Pixel(15, 32), 0);
}

TEST_F(Strip, RowsOutsideTheViewportAreNotWrittenNorShiftTheOthers) {
  Render(0, -10);
  EXPECT_EQ(Column(5, 0, 22), Texels(10, 31));
  EXPECT_EQ(Pixel(-1, 5), 0);
  EXPECT_EQ(Pixel(-2, 5), 0);
  frame_.assign(frame_.size(), 0);
  Render(0, 560);
  EXPECT_EQ(Column(5, 560, 16), Texels(0, 15));
  for (int r = 576; r <= 578; ++r) EXPECT_EQ(Pixel(r, 5), 0) << r;

  // A sloping node cut at the top by 20 and 10 rows and at the bottom: the
  // rows each shows are the same slices of one texel sequence.
  nodes_[0].heightSW = nodes_[0].heightSE = 2560;
  auto slice = [&](int rowY, int first, int count) {
    frame_.assign(frame_.size(), 0);
    Render(0, rowY);
    return Column(7, first, count);
  };
  std::vector<int> cut20 = slice(-20, 0, 23), cut10 = slice(-10, 0, 33), bottom = slice(556, 556, 20);
  EXPECT_EQ(std::vector<int>(cut10.begin() + 10, cut10.end()), cut20);
  EXPECT_EQ(std::vector<int>(bottom.begin() + 10, bottom.end()), std::vector<int>(cut10.begin(), cut10.begin() + 10));
  EXPECT_EQ(bottom[0], 1);
  EXPECT_EQ(Pixel(576, 7), 0);
}

TEST_F(Strip, NothingIsDrawnWithoutANodeWorkOrFrameBuffer) {
  g_terrainStripWork = nullptr;
  Render(0, 0);
  g_terrainStripWork = work_.data();
  g_softwareFrameBuffer = nullptr;
  Render(0, 0);
  EXPECT_EQ(Pixel(0, 0), 0);
}

// Two strips of hills and splits, the second's nodes drawn over the first.
TEST_F(Strip, HillsAndSplitsMatchTheGoldenImage) {
  for (int row = 0; row < kTerrainWorkHeight; ++row)
    for (int t = 0; t < kTerrainWorkWidth; ++t)
      work_[row * kTerrainWorkWidth + t] = static_cast<uint8_t>(16 + (t % 32) * 3 + (row / 8) % 8 + (t / 32) * 40);
  std::vector<OriginalTerrainNode> mesh(2 * 11);
  auto level = [](int i, int j) { return -256 * ((i * 13 + j * 29 + i * j * 7) % 41); };
  const uint32_t flags[4] = {0, kTerrainSplitNESW, kTerrainSplitNWSE, kTerrainSplitNESW | kTerrainSplitNWSE};
  for (int r = 0; r < 2; ++r)
    for (int i = 0; i < 11; ++i) {
      OriginalTerrainNode& n = mesh[r * 11 + i];
      n.right = i < 10 ? &n + 1 : nullptr;
      n.heightNW = level(i, r), n.heightNE = level(i + 1, r);
      n.heightSW = level(i, r + 1), n.heightSE = level(i + 1, r + 1);
      n.flags = flags[(i + r) % 4];
    }
  mesh[2].heightNW = mesh[2].heightNE = mesh[2].heightSW = mesh[2].heightSE = 0;  // one flat node
  for (int r = 0; r < 2; ++r) {
    g_terrainStripNode = &mesh[r * 11];
    g_terrainStripWork = work_.data() + 32 * r;
    g_terrainStripX = -17;
    g_terrainStripYFixed8 = (40 + 32 * r) * 256;
    RenderOriginalTerrainStrip();
  }
  const int width = 352, height = 120;
  std::vector<uint8_t> image;
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c) image.push_back(Pixel(r, c));
  ExpectGoldenImage("terrain_strips", width, height, image);
}

}  // namespace
