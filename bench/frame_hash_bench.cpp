// The frame hash over the hashed image against a plain pass that sums the
// same 64-bit words of the same variables; target: at most 3x the plain pass.
#include <benchmark/benchmark.h>

#include <cstring>

#include "app/image_tables.h"
#include "platform/replay/frame_hash.h"
#include "runtime/image.h"
#include "runtime/image_state.h"

namespace {

void Ready() {
  static bool ready = [] {
    char message[256];
    GlobalsImageInitialize(message, sizeof message);
    BuildHashMask();
    return true;
  }();
  (void)ready;
}

uint64_t PlainSum() {
  const OriginalImageTables& tables = ActiveImageTables();
  uint32_t first = 0, end = 0;
  GlobalsHashedEntryRange(&first, &end);
  uint64_t sum = 0;
  for (uint32_t row = first; row < end; ++row) {
    const OriginalGlobalEntry& entry = tables.globals[row];
    if (MaskTouches(entry.imageAddress, GlobalsOriginalExtent(row))) continue;
    const auto* bytes = reinterpret_cast<const uint8_t*>(entry.nativeAddress);
    for (uint32_t a = 0; a + 8 <= entry.naturalSize; a += 8) {
      uint64_t word;
      memcpy(&word, bytes + a, 8);
      sum += word;
    }
  }
  return sum;
}

void BM_PlainWordSum(benchmark::State& state) {
  Ready();
  for (auto _ : state) benchmark::DoNotOptimize(PlainSum());
}
BENCHMARK(BM_PlainWordSum)->Unit(benchmark::kMicrosecond);

void BM_FrameHash(benchmark::State& state) {
  Ready();
  for (auto _ : state) benchmark::DoNotOptimize(FrameHash(12345));
}
BENCHMARK(BM_FrameHash)->Unit(benchmark::kMicrosecond);

}  // namespace
