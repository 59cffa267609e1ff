// The overlay's reconcile of an unchanged 800 x 600 surface against a
// memcmp of the same rows, in the same run. Target: at most 1.5x.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "hires/shadow_surfaces.h"
#include "hires/shadow_switch.h"

namespace {

constexpr int32_t kWidth = 800, kHeight = 600;

struct Frame {
  std::vector<uint8_t> pixels = std::vector<uint8_t>(size_t{kWidth} * kHeight);
  ShadowSurfaceRecord* record = nullptr;
  Frame() {
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 31 + i / kWidth);
    g_scale = 2;
    record = VirtualFor(pixels.data(), kWidth, kWidth, kHeight);
    if (record != nullptr) Reconcile(record, pixels.data(), kWidth, 0, 0, kWidth, kHeight);  // adopts
  }
};

Frame& TheFrame() {
  static Frame frame;
  return frame;
}

void BenchMemcmpRows(benchmark::State& state) {
  Frame& frame = TheFrame();
  std::vector<uint8_t> mirror = frame.pixels;
  for (auto _ : state) {
    int differ = 0;
    for (int32_t y = 0; y < kHeight; ++y)
      differ |= memcmp(&frame.pixels[size_t{kWidth} * y], &mirror[size_t{kWidth} * y], kWidth);
    benchmark::DoNotOptimize(differ);
  }
}
BENCHMARK(BenchMemcmpRows);

void BenchReconcileUnchanged(benchmark::State& state) {
  Frame& frame = TheFrame();
  if (frame.record == nullptr) {
    state.SkipWithError("no record");
    return;
  }
  for (auto _ : state) {
    Reconcile(frame.record, frame.pixels.data(), kWidth, 0, 0, kWidth, kHeight);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BenchReconcileUnchanged);

}  // namespace
