// The approximate distance: the rule's examples, symmetry and the 32-bit sum.
#include <gtest/gtest.h>

#include <cstdint>

#include "entity/point_distance.h"

TEST(PointDistance, TwiceTheLongerPlusTheShorterHalved) {
  struct Row { uint32_t distance; int32_t x1, y1, x2, y2; };
  const Row rows[] = {
      {5, 0, 0, 3, 4},
      {10, 0, 0, 10, 0},
      {0, -7, 9, -7, 9},
      {0x640000, 0, 0, -0x640000, 0},
      {8, -2, -2, 2, 4},
      {0x7fffffff, 0, 0, INT32_MAX, 0},
      {1, INT32_MIN, 0, INT32_MAX, 0},        // the difference wraps in 32 bits
      {1, 0, 0, INT32_MIN, 2},                // 2 x 0x80000000 wraps to 0 before the halving
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ApproximatePointDistance(row.x1, row.y1, row.x2, row.y2), row.distance) << row.x2 << " " << row.y2;
    EXPECT_EQ(ApproximatePointDistance(row.x2, row.y2, row.x1, row.y1), row.distance);
  }
}
