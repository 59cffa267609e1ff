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

TEST(PointGeometry, PointHeadingHasNoShortcuts) {
  struct Case {
    int32_t want;
    int32_t x1, y1;  // the target, from (0, 0)
  } cases[] = {{255, 0, -10}, {65, 10, 0}, {128, 0, 10}, {191, -10, 0}, {128, 0, 0}, {33, 1, -1}};
  for (const Case& c : cases) EXPECT_EQ(CalculateOriginalPointHeading(c.x1, c.y1, 0, 0), c.want) << c.x1 << "," << c.y1;
}

TEST(PointGeometry, ByteHeadingDistanceIsTheShortWayRound) {
  struct Case {
    uint8_t want, a, b;
  } cases[] = {{11, 250, 5}, {11, 5, 250}, {128, 0, 128}, {128, 128, 0}, {0, 77, 77}, {1, 255, 0}};
  for (const Case& c : cases) EXPECT_EQ(OriginalByteHeadingDistance(c.a, c.b), c.want) << +c.a << "," << +c.b;
}

TEST(PointGeometry, CyclicDirectionStepsTheShortWayAndWraps) {
  struct Case {
    uint32_t want, target, current, count;
  } cases[] = {
      {0, 1, 15, 16},  {0, 14, 1, 16},  {15, 15, 0, 16}, {4, 3, 3, 16},  {11, 12, 12, 16},  // wraps; equal moves anyway
      {6, 2, 7, 16},   {11, 12, 10, 16}, {5, 4, 6, 16},   {13, 14, 12, 16},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StepOriginalCyclicDirection(c.target, c.current, c.count), c.want) << c.target << " from " << c.current;
}
