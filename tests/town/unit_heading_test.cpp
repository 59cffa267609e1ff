// Headings on a wheel of steps, from the second point toward the first: 0
// toward smaller y, a quarter toward larger x; the axes take the exact
// quarters, off them truncation.
#include "entity/unit_heading.h"

#include <gtest/gtest.h>

TEST(UnitHeading, QuartersOfTheWheelAndTruncation) {
  struct Row {
    uint32_t heading;
    int32_t x1, y1;  // the target, from (0, 0)
    uint32_t steps;
  } rows[] = {
      {4, 10, 0, 16},      {12, -10, 0, 16},    {8, 0, 10, 16},    {3, 1, -1, 16},  // the quarters, up-right truncated
      {0, 0, -10, 256},    {64, 10, 0, 256},    {128, 0, 10, 256}, {192, -10, 0, 256},
      {0, 0, 0, 256},      {33, 10, -10, 256},  {223, -10, -10, 256},
      {2, 10, 0, 8},       {255, -1, -1000, 256},  // just left of up stays below a whole turn
  };
  for (const Row& r : rows)
    EXPECT_EQ(CalculateOriginalScaledHeading(r.x1, r.y1, 0, 0, r.steps), r.heading) << r.x1 << "," << r.y1;
  EXPECT_EQ(CalculateOriginalScaledHeading(784, 300, 400, 300, 256), 64u);
}
