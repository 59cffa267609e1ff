#include "runtime/math_entries.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(OriginalFtolFromX87, TruncatesToSixtyFourBitsAndKeepsTheLowHalf) {
  struct Case {
    double x;
    int32_t expected;
  };
  const Case cases[] = {
      {NAN, 0},
      {9.3e18, 0},
      {-9.3e18, 0},
      {9223372036854775808.0, 0},                      // 2^63
      {-9223372036854775808.0, 0},                     // -2^63: low half of 0x8000000000000000
      {-1.9, -1},
      {1.9, 1},
      {-0.5, 0},
      {4294967296.5, 0},                                 // 2^32
      {3e9, static_cast<int32_t>(3000000000u)},          // negative as a signed value
      {4294967297.0, 1},
      {-2147483649.0, 2147483647},
      {HUGE_VAL, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(OriginalFtolFromX87(c.x), c.expected) << c.x;
}

TEST(OriginalAllShl, ReadsOnlyTheLowByteOfTheCount) {
  const uint64_t value = 0x8000000000000003ull;
  EXPECT_EQ(OriginalAllShl(value, 0), value);
  EXPECT_EQ(OriginalAllShl(value, 2), 0xcull);
  EXPECT_EQ(OriginalAllShl(value, 258), 0xcull);
  EXPECT_EQ(OriginalAllShl(1, 63), 0x8000000000000000ull);
  EXPECT_EQ(OriginalAllShl(value, 64), 0u);
  EXPECT_EQ(OriginalAllShl(value, 255), 0u);
  EXPECT_EQ(OriginalAllShl(value, 320), 0u);
}

TEST(OriginalMath, QuadrantsAndFloor) {
  EXPECT_DOUBLE_EQ(OriginalFpatan(1.0, -1.0), 3 * M_PI / 4);
  EXPECT_DOUBLE_EQ(OriginalFpatan(-1.0, -1.0), -3 * M_PI / 4);
  EXPECT_DOUBLE_EQ(OriginalAcosFromX87(-1.0), M_PI);
  EXPECT_EQ(OriginalFunction004f642c(-0.5), -1.0);
  EXPECT_EQ(OriginalFunction004f642c(2.999), 2.0);
  EXPECT_EQ(X87_FSqrt(2.25), 1.5);
  EXPECT_EQ(OriginalFsqrt(16.0), 4.0);
}
