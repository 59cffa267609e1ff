// Page-aligned buffers for every benchmark, baselines included: a copy
// whose destination starts a few bytes into a page can run many times
// slower than an aligned one, and a ratio must not hang on where malloc
// happened to place a block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

constexpr size_t kBenchPage = 4096;

struct BenchFree {
  void operator()(void* p) const { free(p); }
};

template <typename T>
using BenchBuffer = std::unique_ptr<T[], BenchFree>;

// count elements, every byte set to fill.
template <typename T = uint8_t>
BenchBuffer<T> PageBuffer(size_t count, int fill = 0) {
  size_t bytes = (count * sizeof(T) + kBenchPage - 1) / kBenchPage * kBenchPage;
  void* p = aligned_alloc(kBenchPage, bytes > 0 ? bytes : kBenchPage);
  if (p == nullptr) abort();
  memset(p, fill, bytes);
  return BenchBuffer<T>(static_cast<T*>(p));
}

// A page-aligned copy of bytes.
inline BenchBuffer<uint8_t> PageCopy(const void* bytes, size_t count) {
  BenchBuffer<uint8_t> out = PageBuffer<uint8_t>(count);
  memcpy(out.get(), bytes, count);
  return out;
}
