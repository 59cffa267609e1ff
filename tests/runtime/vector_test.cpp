// The game vector: its growth rule, inserts and erases in place, and the
// growth it refuses. Blocks come from the game heap, so each case runs in a
// fresh child.
#include <gtest/gtest.h>

#include <vector>

#include "arena_child.h"
#include "runtime/vector.h"

namespace {

uint32_t Capacity(const OriginalVector& v) { return (v.capacityEnd - v.begin) / 4; }

std::vector<uint32_t> Elements(const OriginalVector& v) {
  std::vector<uint32_t> out;
  for (uint32_t at = v.begin; at != v.end; at += 4) out.push_back(*reinterpret_cast<uint32_t*>(uintptr_t{at}));
  return out;
}

void Append(OriginalVector& v, uint32_t value, uint32_t n = 1) {
  InsertOriginalVectorElements(&v, v.end, n, &value);
}

}  // namespace

TEST(Vector, GrowsBySizePlusMaxOfSizeAndCount) {
  RunInFreshChild([] {
    UseFreshLog();
    OriginalVector v{};
    EXPECT_EQ(QueryOriginalVectorElementCount(&v), 0);
    std::vector<uint32_t> capacities;
    for (uint32_t i = 0; i < 5; ++i) {
      uint32_t value = i;
      uint32_t inserted = InsertOriginalPointerVectorElement(&v, v.end, &value);
      EXPECT_EQ(inserted, v.end - 4);
      capacities.push_back(Capacity(v));
    }
    EXPECT_EQ(capacities, (std::vector<uint32_t>{1, 2, 4, 4, 8}));
    EXPECT_EQ(Elements(v), (std::vector<uint32_t>{0, 1, 2, 3, 4}));

    OriginalVector three{};
    Append(three, 7, 3);
    EXPECT_EQ(Capacity(three), 3u);
    Append(three, 8);
    EXPECT_EQ(Capacity(three), 6u);
    EXPECT_EQ(Elements(three), (std::vector<uint32_t>{7, 7, 7, 8}));

    OriginalVector two{};
    Append(two, 1, 2);
    Append(two, 9, 5);
    EXPECT_EQ(Capacity(two), 7u);

    // Inserting nothing never allocates or moves.
    OriginalVector empty{};
    Append(empty, 1, 0);
    EXPECT_EQ(empty.begin, 0u);
    uint32_t begin = two.begin;
    Append(two, 1, 0);
    EXPECT_EQ(two.begin, begin);
    EXPECT_EQ(QueryOriginalVectorElementCount(&two), 7);
    DestroyOriginalVector(&v);
    DestroyOriginalVector(&three);
    DestroyOriginalVector(&two);
  });
}

TEST(Vector, InsertsAndErasesInPlace) {
  RunInFreshChild([] {
    OriginalVector v{};
    Append(v, 5);
    Append(v, 6);
    Append(v, 7);  // capacity 4: one free slot
    uint32_t value = 1;
    uint32_t at = InsertOriginalPointerVectorElement(&v, v.begin, &value);
    EXPECT_EQ(at, v.begin);
    EXPECT_EQ(Elements(v), (std::vector<uint32_t>{1, 5, 6, 7}));
    value = 2;
    InsertOriginalVectorElements(&v, v.begin + 8, 2, &value);
    EXPECT_EQ(Elements(v), (std::vector<uint32_t>{1, 5, 2, 2, 6, 7}));

    uint32_t capacity = Capacity(v);
    EXPECT_EQ(EraseOriginalPointerVectorElement(&v, v.begin + 4), v.begin + 4);
    EXPECT_EQ(Elements(v), (std::vector<uint32_t>{1, 2, 2, 6, 7}));
    EraseOriginalPointerVectorElement(&v, v.end - 4);
    EXPECT_EQ(Elements(v), (std::vector<uint32_t>{1, 2, 2, 6}));
    EXPECT_EQ(EraseOriginalPointerVectorRange(&v, v.begin + 4, v.begin + 4), v.begin + 4);
    EXPECT_EQ(EraseOriginalPointerVectorRange(&v, v.begin + 4, v.begin + 12), v.begin + 4);
    EXPECT_EQ(Elements(v), (std::vector<uint32_t>{1, 6}));
    EXPECT_EQ(Capacity(v), capacity);
    EXPECT_EQ(GetOriginalPointerVectorElement(&v, 2), GetOriginalPointerVectorEnd(&v));
    EXPECT_EQ(GetOriginalPointerVectorBegin(&v), v.begin);

    OriginalVector stray{0, 0, 16, 16};
    EXPECT_EQ(QueryOriginalVectorElementCount(&stray), 0);
    DestroyOriginalVector(&v);
    EXPECT_EQ(v.begin | v.end | v.capacityEnd, 0u);
  });
}

TEST(Vector, ASelfReferencingInsertReadsItsValueFirst) {
  RunInFreshChild([] {
    OriginalVector full{};
    Append(full, 1);
    Append(full, 2);  // capacity 2, full: the insert grows and frees the old block
    InsertOriginalVectorElements(&full, full.begin, 3, reinterpret_cast<uint32_t*>(uintptr_t{full.begin + 4}));
    EXPECT_EQ(Elements(full), (std::vector<uint32_t>{2, 2, 2, 1, 2}));

    OriginalVector roomy{};
    Append(roomy, 0, 8);
    EraseOriginalPointerVectorRange(&roomy, roomy.begin + 8, roomy.end);
    *reinterpret_cast<uint32_t*>(uintptr_t{roomy.begin}) = 4;
    // The element at begin moves up before the copies are written.
    InsertOriginalVectorElements(&roomy, roomy.begin, 2, reinterpret_cast<uint32_t*>(uintptr_t{roomy.begin}));
    EXPECT_EQ(Elements(roomy), (std::vector<uint32_t>{4, 4, 4, 0}));
    DestroyOriginalVector(&full);
    DestroyOriginalVector(&roomy);
  });
}

TEST(Vector, GrowthThatOverflowsOrFindsNoMemoryLeavesTheVectorUnchanged) {
  RunInFreshChild([] {
    std::string log = UseFreshLog();
    OriginalVector v{};
    Append(v, 1, 2);
    Append(v, 1);  // capacity 4, one slot free
    OriginalVector before = v;
    uint32_t value = 9;
    InsertOriginalVectorElements(&v, v.end, 0xffffffffu, &value);  // size + n overflows 32 bits
    InsertOriginalVectorElements(&v, v.end, 0x40000000u, &value);  // 4 x c overflows 32 bits
    InsertOriginalVectorElements(&v, v.end, 0x3ffffff0u, &value);  // no arena holds 4 GB
    EXPECT_EQ(std::memcmp(&v, &before, sizeof v), 0);
    uint32_t end = v.end;
    EXPECT_EQ(InsertOriginalPointerVectorElement(&v, end, &value), end);  // the free slot still takes one
    EXPECT_EQ(Elements(v), (std::vector<uint32_t>{1, 1, 1, 9}));
    EXPECT_EQ(InsertOriginalPointerVectorElement(&v, v.end, &value) != 0, true);
    std::vector<std::string> lines = ReadLines(log);
    EXPECT_EQ(CountLines(lines, "vector: growth to "), 1);
    DestroyOriginalVector(&v);
  });
}
