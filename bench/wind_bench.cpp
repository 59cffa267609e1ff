// The wind at 1,000 ships spread over the world, on the demo's smooth field,
// against reading each ship's own cell without interpolation. Target: the
// 1,000 samples take at most 1 % of a 20 fps frame (50 ms); "frame_pct" is
// the share of a frame one run takes.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench_buffer.h"

#include "fixtures/wind_supply_writer.h"
#include "shell/image_vars.h"
#include "world/image_vars.h"

namespace {

constexpr int kShips = 1000;
constexpr uint32_t kWorldWidth = 245760000;
constexpr uint32_t kWorldHeight = 163840000;
constexpr double kFramesPerSecondTimesPercent = 20.0 * 100.0;

struct Fleets {
  BenchBuffer<int32_t> xy = PageBuffer<int32_t>(2 * kShips);
  BenchBuffer<uint8_t> out = PageBuffer<uint8_t>(2 * kShips);
  Fleets() {
    if (g_sinCosineTable == nullptr) g_sinCosineTable = LoadOriginalSinCosineTable("none");
    std::vector<uint8_t> banks = WriteSmoothWindBanks();
    memcpy(g_activeWindBank, banks.data() + 7 * kWindBankBytes, kWindBankBytes);
    uint64_t r = 0x9e3779b97f4a7c15ull;
    for (int i = 0; i < kShips; ++i) {
      r = r * 6364136223846793005ull + 1442695040888963407ull;
      xy[2 * i] = static_cast<int32_t>((r >> 33) % kWorldWidth);
      xy[2 * i + 1] = static_cast<int32_t>((r >> 7) % kWorldHeight);
    }
  }
};

void BM_SampleWindFor1000Ships(benchmark::State& state) {
  Fleets f;
  for (auto _ : state) {
    for (int i = 0; i < kShips; ++i) SampleOriginalWindAtWorld(f.xy[2 * i], f.xy[2 * i + 1], &f.out[2 * i], &f.out[2 * i + 1]);
    benchmark::DoNotOptimize(f.out.get());
    benchmark::ClobberMemory();
  }
  state.counters["frame_pct"] = benchmark::Counter(state.iterations() / kFramesPerSecondTimesPercent,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SampleWindFor1000Ships);

void BM_OwnCellFor1000Ships(benchmark::State& state) {
  Fleets f;
  for (auto _ : state) {
    for (int i = 0; i < kShips; ++i) {
      uint32_t cell = og_alias_g_activeWindCells[(f.xy[2 * i + 1] >> kWindCellShift) * kWindColumns +
                                                 (f.xy[2 * i] >> kWindCellShift)];
      f.out[2 * i] = static_cast<uint8_t>(cell >> 8);
      f.out[2 * i + 1] = static_cast<uint8_t>(cell);
    }
    benchmark::DoNotOptimize(f.out.get());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_OwnCellFor1000Ships);

}  // namespace
