// Polygon fills through a memory DC: which pixels an outline covers and
// which palette index the brush writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "os/memory_dc.h"

namespace {

constexpr COLORREF kInk = 0x00102030;

// A width x height 8-bit DIB selected into a DC whose palette is grey
// ramp (entry i = i, i, i), with kInk at entries 9 and 3.
class PolygonFill : public ::testing::Test {
 protected:
  void Make(int width, int height) {
    BITMAPINFO256 info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 8, BI_RGB, 0, 0, 0, 256, 0};
    for (int i = 0; i < 256; ++i)
      info.bmiColors[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i), 0};
    info.bmiColors[9] = info.bmiColors[3] = {0x10, 0x20, 0x30, 0};
    pitch_ = (width + 3) & ~3;
    width_ = width;
    height_ = height;
    section_ = OsCreateSection(static_cast<uint64_t>(pitch_) * height);
    bitmap_ = OsCreateDibSection(&info, section_, reinterpret_cast<void**>(&bits_));
    ASSERT_NE(bitmap_, nullptr);
    dc_ = CreateCompatibleDC(nullptr);
    SelectObject(dc_, bitmap_);
  }
  void TearDown() override {
    DeleteDC(dc_);
    DeleteObject(bitmap_);
    OsCloseSection(section_);
  }
  // Fills with a null pen and a kInk brush, the way the terrain draws.
  void Fill(const std::vector<POINT>& points) {
    HPEN pen = CreatePen(PS_NULL, 0, 0);
    HBRUSH brush = CreateSolidBrush(kInk);
    void* oldPen = SelectObject(dc_, pen);
    void* oldBrush = SelectObject(dc_, brush);
    EXPECT_EQ(Polygon(dc_, points.data(), static_cast<int>(points.size())), kTrue);
    SelectObject(dc_, oldBrush);
    SelectObject(dc_, oldPen);
    EXPECT_EQ(DeleteObject(brush), kTrue);
    EXPECT_EQ(DeleteObject(pen), kTrue);
  }
  // '#' for the ink's lowest index, '.' for untouched 0, '?' otherwise.
  std::vector<std::string> Picture() const {
    std::vector<std::string> rows;
    for (int y = 0; y < height_; ++y) {
      std::string row;
      for (int x = 0; x < width_; ++x) {
        uint8_t pixel = bits_[y * pitch_ + x];
        row += pixel == 3 ? '#' : pixel == 0 ? '.' : '?';
      }
      rows.push_back(row);
    }
    return rows;
  }

  int section_ = -1, width_ = 0, height_ = 0, pitch_ = 0;
  HBITMAP bitmap_ = nullptr;
  HDC dc_ = nullptr;
  uint8_t* bits_ = nullptr;
};

TEST_F(PolygonFill, SquareCoversItsInteriorWithoutRightAndBottomEdges) {
  Make(6, 6);
  Fill({{1, 1}, {5, 1}, {5, 5}, {1, 5}});
  EXPECT_EQ(Picture(), (std::vector<std::string>{"......", ".####.", ".####.", ".####.", ".####.", "......"}));
}

// The hypotenuse runs through pixel centres: a centre on a right edge stays out.
TEST_F(PolygonFill, TriangleKeepsCentresOnItsLeftEdgeOnly) {
  Make(6, 5);
  Fill({{0, 0}, {4, 0}, {0, 4}});
  EXPECT_EQ(Picture(), (std::vector<std::string>{"###...", "##....", "#.....", "......", "......"}));
}

// Even-odd: the pentagon where the star's arms overlap stays empty.
TEST_F(PolygonFill, SelfIntersectingStarLeavesItsCentreHollow) {
  Make(16, 16);
  Fill({{8, 0}, {13, 15}, {0, 5}, {16, 5}, {3, 15}});
  EXPECT_EQ(Picture(), (std::vector<std::string>{
                           "................", ".......#........", ".......##.......", ".......##.......",
                           "......###.......", ".#####....#####.", "..####....####..", "...##.....###...",
                           "................", ".....#....#.....", "....###..##.....", "....########....",
                           "....##....##....", "...##......#....", "...#........#...", "................"}));
}

// Points beyond the bitmap are fine; nothing outside it (the row padding
// included) is written.
TEST_F(PolygonFill, OutlineReachingPastTheBitmapFillsOnlyInside) {
  Make(6, 3);
  Fill({{-100, -100}, {4, -100}, {4, 100}, {-100, 100}});
  EXPECT_EQ(Picture(), (std::vector<std::string>{"####..", "####..", "####.."}));
  Fill({{-3, 1}, {40, 1}, {40, 2}, {-3, 2}});
  EXPECT_EQ(Picture(), (std::vector<std::string>{"####..", "######", "####.."}));
  for (int y = 0; y < 3; ++y) EXPECT_EQ(bits_[y * pitch_ + 6] | bits_[y * pitch_ + 7], 0) << y;
}

TEST_F(PolygonFill, DegenerateOutlinesDrawNothing) {
  Make(4, 4);
  Fill({{0, 2}, {4, 2}, {4, 2}});   // flat
  Fill({{1, 0}, {1, 4}, {1, 2}});   // a line
  EXPECT_EQ(Picture(), (std::vector<std::string>{"....", "....", "....", "...."}));
  POINT one{1, 1};
  EXPECT_EQ(Polygon(dc_, &one, 1), kFalse);
  EXPECT_EQ(Polygon(nullptr, &one, 1), kFalse);
}

TEST_F(PolygonFill, PensAndBrushesSwapAndStockObjectsStay) {
  Make(4, 4);
  HBRUSH brush = CreateSolidBrush(0x000000FF);
  void* stockBrush = SelectObject(dc_, brush);
  ASSERT_NE(stockBrush, nullptr);
  EXPECT_EQ(SelectObject(dc_, stockBrush), brush);
  EXPECT_EQ(DeleteObject(stockBrush), kFalse);
  HPEN pen = CreatePen(PS_NULL, 0, 0);
  void* stockPen = SelectObject(dc_, pen);
  EXPECT_EQ(DeleteObject(stockPen), kFalse);
  EXPECT_EQ(SelectObject(dc_, stockPen), pen);
  EXPECT_EQ(DeleteObject(pen), kTrue);
  EXPECT_EQ(DeleteObject(brush), kTrue);
  EXPECT_EQ(DeleteObject(dc_), kFalse);  // a DC is no object to delete
}

}  // namespace
