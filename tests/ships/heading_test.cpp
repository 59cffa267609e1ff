// Byte headings to direction indices: direction 0 is centred on heading 0,
// the step is a byte (so one step gives 0), and every half step is the
// boundary.
#include "entity/heading.h"

#include <gtest/gtest.h>

TEST(Heading, QuantizesAroundEachDirectionsCentre) {
  struct Case {
    uint8_t want, heading, steps;
  } cases[] = {{0, 0, 8},   {0, 15, 8},  {1, 16, 8},    {1, 47, 8},   {2, 48, 8}, {4, 128, 8},
               {7, 239, 8}, {0, 240, 8}, {0, 255, 8},   {2, 100, 4},  {0, 31, 4}, {1, 32, 4},
               {0, 200, 1}, {0, 0, 0},   {63, 250, 64}, {0, 254, 64}, {1, 2, 64}, {0, 254, 4}};
  for (const Case& c : cases)
    EXPECT_EQ(QuantizeOriginalHeading(c.heading, c.steps), c.want) << int{c.heading} << " in " << int{c.steps};
}
