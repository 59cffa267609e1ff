// Headings and exact distances between world points: the target comes
// first, the heading points from the start toward it; the axes take the
// shortcuts, off the axes truncation pulls a step toward 128; squares are summed
// in 64 bits.
#include "entity/point_geometry.h"

#include <gtest/gtest.h>

TEST(PointGeometry, ByteHeadingFromTheStartTowardTheTarget) {
  struct Case {
    uint8_t want;
    int32_t x1, y1, x2, y2;
  } cases[] = {{0, 5, 5, 5, 5},      {128, 0, 10, 0, 0},      {64, 10, 0, 0, 0},
               {192, -10, 0, 0, 0},  {0, 0, -10, 0, 0},       {33, 100, -100, 0, 0},
               {97, 100, 100, 0, 0}, {223, -100, -100, 0, 0}, {159, -100, 100, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(CalculateOriginalByteHeading(c.x1, c.y1, c.x2, c.y2), c.want)
        << c.x1 << "," << c.y1 << " from " << c.x2 << "," << c.y2;
}

TEST(PointGeometry, ExactDistanceWithoutOverflow) {
  EXPECT_EQ(CalculateOriginalPointDistance(0, 0, 3, 4), 5);
  EXPECT_EQ(CalculateOriginalPointDistance(3, 4, 0, 0), 5);
  EXPECT_EQ(CalculateOriginalPointDistance(0, 0, 65536, 65536), 92681);
  EXPECT_EQ(CalculateOriginalPointDistance(-200000000, 0, 200000000, 0), 400000000);
}
