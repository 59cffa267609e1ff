#include "runtime/qsort.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace {

struct Item {
  int32_t key;
  int32_t id;
};

int g_compares;

int32_t CompareKeys(const void* a, const void* b) {
  ++g_compares;
  int32_t x = static_cast<const Item*>(a)->key;
  int32_t y = static_cast<const Item*>(b)->key;
  return x < y ? -1 : x > y ? 1 : 0;
}

std::vector<int32_t> Ids(const std::vector<Item>& items) {
  std::vector<int32_t> ids;
  for (const Item& item : items) ids.push_back(item.id);
  return ids;
}

std::vector<Item> Numbered(const std::vector<int32_t>& keys) {
  std::vector<Item> items;
  for (size_t i = 0; i < keys.size(); ++i) items.push_back({keys[i], static_cast<int32_t>(i)});
  return items;
}

std::vector<int32_t> SortedIds(std::vector<int32_t> keys) {
  std::vector<Item> items = Numbered(keys);
  OriginalQSort(items.data(), static_cast<uint32_t>(items.size()), sizeof(Item), CompareKeys);
  return Ids(items);
}

// The runtime's quicksort written out on indices, step by step.
void ReferenceSort(std::vector<Item>& a) {
  auto less = [&](int i, int j) { return a[i].key < a[j].key; };
  auto shortsort = [&](int lo, int hi) {
    for (; hi > lo; --hi) {
      int max = lo;
      for (int p = lo + 1; p <= hi; ++p)
        if (less(max, p)) max = p;
      std::swap(a[max], a[hi]);
    }
  };
  if (a.size() < 2) return;
  std::vector<std::pair<int, int>> stack;
  int lo = 0, hi = static_cast<int>(a.size()) - 1;
  for (;;) {
    int size = hi - lo + 1;
    bool next = false;
    if (size <= 8) {
      shortsort(lo, hi);
    } else {
      std::swap(a[lo + size / 2], a[lo]);
      int l = lo, h = hi + 1;
      for (;;) {
        do ++l; while (l <= hi && !less(lo, l));
        do --h; while (h > lo && !less(h, lo));
        if (h < l) break;
        std::swap(a[l], a[h]);
      }
      std::swap(a[lo], a[h]);
      if (h - 1 - lo >= hi - l) {
        if (lo + 1 < h) stack.push_back({lo, h - 1});
        if (l < hi) lo = l, next = true;
      } else {
        if (l < hi) stack.push_back({l, hi});
        if (lo + 1 < h) hi = h - 1, next = true;
      }
    }
    if (next) continue;
    if (stack.empty()) return;
    lo = stack.back().first, hi = stack.back().second;
    stack.pop_back();
  }
}

}  // namespace

TEST(OriginalQSort, EqualKeysComeOutInTheRuntimesOrder) {
  // Up to 8 elements the selection sort moves the first of equal maxima to the end.
  for (int n = 2; n <= 8; ++n) {
    std::vector<int32_t> expected;
    for (int i = 1; i < n; ++i) expected.push_back(i);
    expected.push_back(0);
    EXPECT_EQ(SortedIds(std::vector<int32_t>(n, 5)), expected) << n << " equal keys";
  }
  // From 9 on the middle element becomes the pivot at the front; equal keys then stay put.
  EXPECT_EQ(SortedIds(std::vector<int32_t>(9, 5)), (std::vector<int32_t>{4, 1, 2, 3, 0, 5, 6, 7, 8}));
  EXPECT_EQ(SortedIds(std::vector<int32_t>(12, 5)), (std::vector<int32_t>{6, 1, 2, 3, 4, 5, 0, 7, 8, 9, 10, 11}));
  EXPECT_EQ(SortedIds({2, 2, 1}), (std::vector<int32_t>{2, 1, 0}));
  // Partition: pivot 3 (index 4), nothing smaller after it; both halves end by selection sort.
  EXPECT_EQ(SortedIds({1, 1, 1, 1, 3, 1, 1, 1, 1}), (std::vector<int32_t>{1, 2, 3, 0, 5, 6, 7, 8, 4}));
}

TEST(OriginalQSort, MatchesTheStepsOnArraysWithManyEqualKeys) {
  std::mt19937 random(11);
  for (int round = 0; round < 400; ++round) {
    int n = static_cast<int>(random() % 300);
    int keys = 1 + static_cast<int>(random() % 6);
    std::vector<int32_t> values(n);
    for (int32_t& v : values) v = static_cast<int32_t>(random() % keys);
    std::vector<Item> ours = Numbered(values);
    std::vector<Item> expected = ours;
    OriginalQSort(ours.data(), static_cast<uint32_t>(n), sizeof(Item), CompareKeys);
    ReferenceSort(expected);
    ASSERT_EQ(Ids(ours), Ids(expected)) << "round " << round << ", " << n << " elements";
    for (int i = 1; i < n; ++i) ASSERT_LE(ours[i - 1].key, ours[i].key);
  }
}

TEST(OriginalQSort, NothingHappensBelowTwoElementsOrWithWidthZero) {
  Item items[2] = {{2, 0}, {1, 1}};
  g_compares = 0;
  OriginalQSort(items, 1, sizeof(Item), CompareKeys);
  OriginalQSort(items, 0, sizeof(Item), CompareKeys);
  OriginalQSort(items, 2, 0, CompareKeys);
  EXPECT_EQ(g_compares, 0);
  EXPECT_EQ(items[0].key, 2);
}
