// The game's formatter against the C library's snprintf on the same mix of
// game-like formats; the target is at most twice the baseline's time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>

#include "runtime/format.h"

namespace {

// The same texts in both dialects: the C library's l is 64 bits, so its
// formats drop the l of the 32-bit values.
const char* const kGameFormats[] = {"%s: %ld gold, %ld crew", "%02d/%02d/%04d", "Ship %s (%d guns) at %lu,%lu",
                                    "%5.1f%%", "%.2f", "%08lX %u", "%g", "%-12s|%6d|"};
const char* const kLibraryFormats[] = {"%s: %d gold, %d crew", "%02d/%02d/%04d", "Ship %s (%d guns) at %u,%u",
                                       "%5.1f%%", "%.2f", "%08X %u", "%g", "%-12s|%6d|"};

template <typename Format>
int FormatMix(Format format, const char* const* f, char* buffer, size_t size, int i) {
  int32_t gold = 12345 + i;
  int total = 0;
  total += format(buffer, size, f[0], "Santa Maria", gold, int32_t{87});
  total += format(buffer, size, f[1], 3, 11, 1660 + (i & 7));
  total += format(buffer, size, f[2], "Sloop", 14, uint32_t{812}, uint32_t{4471});
  total += format(buffer, size, f[3], 37.25 + i % 10);
  total += format(buffer, size, f[4], 1234.5678 * (i % 3 + 1));
  total += format(buffer, size, f[5], static_cast<uint32_t>(0xdead0000u + i), 42u);
  total += format(buffer, size, f[6], 0.375 * i);
  total += format(buffer, size, f[7], "Tortuga", -i);
  return total;
}

void BM_OriginalSnprintf(benchmark::State& state) {
  alignas(4096) char buffer[256];
  int i = 0;
  auto format = [](char* b, size_t n, const char* f, auto... a) { return OriginalSnprintf(b, n, f, a...); };
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatMix(format, kGameFormats, buffer, sizeof buffer, ++i));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_OriginalSnprintf)->Name("OriginalSnprintf/eight_game_formats");

void BM_Snprintf(benchmark::State& state) {
  alignas(4096) char buffer[256];
  int i = 0;
  auto format = [](char* b, size_t n, const char* f, auto... a) { return snprintf(b, n, f, a...); };
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatMix(format, kLibraryFormats, buffer, sizeof buffer, ++i));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Snprintf)->Name("Snprintf/eight_game_formats");

}  // namespace
