#include "runtime/qsort.h"

#include <cstddef>

namespace {

// Each pushed range is the larger part, so the range still being sorted at
// least halves per entry; 30 entries cover more elements than 32-bit counts hold.
constexpr int kStackSize = 30;

struct Range {
  char* lo;
  char* hi;
};

// Partitions lo..hi around its middle element; returns in lo/hi the range to
// go on with, or false when the stack holds the rest.
bool Partition(char*& lo, char*& hi, uint32_t width, OriginalCompare compare, Range* stack, int& depth) {
  size_t size = static_cast<size_t>(hi - lo) / width + 1;
  char* mid = lo + (size / 2) * width;
  vc6_swap(mid, lo, width);
  char* loguy = lo;
  char* higuy = hi + width;
  for (;;) {
    do {
      loguy += width;
    } while (loguy <= hi && compare(loguy, lo) <= 0);
    do {
      higuy -= width;
    } while (higuy > lo && compare(higuy, lo) >= 0);
    if (higuy < loguy) break;
    vc6_swap(loguy, higuy, width);
  }
  vc6_swap(lo, higuy, width);
  if (higuy - 1 - lo >= hi - loguy) {
    if (lo + width < higuy) stack[depth++] = Range{lo, higuy - width};
    if (loguy < hi) {
      lo = loguy;
      return true;
    }
  } else {
    if (loguy < hi) stack[depth++] = Range{loguy, hi};
    if (lo + width < higuy) {
      hi = higuy - width;
      return true;
    }
  }
  return false;
}

}  // namespace

void OriginalQSort(void* base, uint32_t count, uint32_t width, OriginalCompare compare) {
  if (count < 2 || width == 0) return;
  Range stack[kStackSize];
  int depth = 0;
  char* lo = static_cast<char*>(base);
  char* hi = lo + static_cast<size_t>(width) * (count - 1);
  for (;;) {
    size_t size = static_cast<size_t>(hi - lo) / width + 1;
    bool more = false;
    if (size <= 8) vc6_shortsort(lo, hi, width, compare);
    else more = Partition(lo, hi, width, compare, stack, depth);
    if (more) continue;
    if (depth == 0) return;
    --depth;
    lo = stack[depth].lo;
    hi = stack[depth].hi;
  }
}

void vc6_shortsort(char* lo, char* hi, uint32_t width, OriginalCompare compare) {
  while (hi > lo) {
    char* max = lo;
    for (char* p = lo + width; p <= hi; p += width) {
      if (compare(p, max) > 0) max = p;
    }
    vc6_swap(max, hi, width);
    hi -= width;
  }
}

void vc6_swap(char* a, char* b, uint32_t width) {
  if (a == b) return;
  for (uint32_t i = 0; i < width; ++i) {
    char t = a[i];
    a[i] = b[i];
    b[i] = t;
  }
}
