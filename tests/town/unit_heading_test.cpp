// Headings on a wheel of steps: 0 up the screen, a quarter toward larger x.
#include "entity/unit_heading.h"

#include <gtest/gtest.h>

TEST(UnitHeading, QuartersOfTheWheelAndRounding) {
  struct Row {
    uint32_t heading;
    int32_t x2, y2;
    uint32_t n;
  } rows[] = {
      {0, 0, -10, 256},  {64, 10, 0, 256}, {128, 0, 10, 256}, {192, -10, 0, 256},
      {32, 10, -10, 256}, {0, -1, -1000, 256},  // just left of up wraps to 0, not 256
      {2, 10, 0, 8},     {0, 0, 0, 256},   {0, 5, 5, 0},
  };
  for (const Row& r : rows) EXPECT_EQ(CalculateOriginalScaledHeading(0, 0, r.x2, r.y2, r.n), r.heading) << r.x2 << "," << r.y2;
  EXPECT_EQ(CalculateOriginalScaledHeading(400, 300, 784, 300, 256), 64u);
}
