#include "runtime/random.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

std::vector<int32_t> Draw(int count) {
  std::vector<int32_t> values;
  for (int i = 0; i < count; ++i) values.push_back(OriginalRand());
  return values;
}

}  // namespace

TEST(OriginalRand, NewThreadStartsAtOneAndSrandRestarts) {
  std::vector<int32_t> fresh;
  std::thread([&] { fresh = Draw(3); }).join();
  EXPECT_EQ(fresh, (std::vector<int32_t>{41, 18467, 6334}));

  OriginalSrand(1);
  EXPECT_EQ(Draw(3), (std::vector<int32_t>{41, 18467, 6334}));
  OriginalSrand(0x12345678u);
  EXPECT_EQ(OriginalRandState(), 0x12345678u);
  OriginalRand();
  EXPECT_EQ(OriginalRandState(), 0x12345678u * 214013u + 2531011u);
}

TEST(OriginalRand, ThreadsDrawIndependently) {
  OriginalSrand(1);
  std::vector<int32_t> expected = Draw(1000);
  OriginalSrand(99);
  uint32_t mainState = OriginalRandState();
  std::vector<int32_t> a, b;
  std::thread first([&] {
    OriginalSrand(1);
    a = Draw(1000);
  });
  std::thread second([&] {
    OriginalSrand(1);
    b = Draw(1000);
  });
  first.join();
  second.join();
  EXPECT_EQ(a, expected);
  EXPECT_EQ(b, expected);
  EXPECT_EQ(OriginalRandState(), mainState);
}

TEST(OriginalRand, OnlyOriginalRandIsCountedAllStepTheSameGenerator) {
  OriginalSrand(7);
  std::vector<int32_t> expected = Draw(3);
  OriginalSrand(7);
  uint32_t before = g_originalRandCalls;
  std::vector<int32_t> mixed = {OriginalRandom(), _rand(), OriginalRand()};
  EXPECT_EQ(mixed, expected);
  EXPECT_EQ(g_originalRandCalls, before + 1);
}
