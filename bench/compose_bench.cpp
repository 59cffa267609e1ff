// Composition of an 800 x 600 frame at each scale on three pictures (flat,
// UI-like with panels and edges, noise), against memcpy of the same output
// bytes in the same run. Each case also copies, between its frames, as many
// bytes as the composition just wrote, and its "of_copy" counter is the
// composition's time over that copy's. Targets on the UI-like picture: none
// at most 3x its copy, scale2x and scale3x at most 5x the copy of their
// outputs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "bench_buffer.h"
#include "platform/scaler.h"

namespace {

constexpr uint32_t kWidth = 800;
constexpr uint32_t kHeight = 600;

enum Picture { kFlat, kUiLike, kNoise };

BenchBuffer<uint8_t> MakePicture(Picture kind) {
  BenchBuffer<uint8_t> p = PageBuffer<uint8_t>(kWidth * kHeight);
  uint32_t state = 99;
  for (uint32_t y = 0; y < kHeight; ++y)
    for (uint32_t x = 0; x < kWidth; ++x) {
      uint8_t v = 17;
      if (kind == kUiLike) {
        // Panels with frames, text-like speckle and a few gradients.
        v = static_cast<uint8_t>((x / 160 + y / 120) * 16 + ((x % 160 < 2 || y % 120 < 2) ? 200 : 0) +
                                 ((x * 7 + y * 13) % 23 == 0 ? 5 : 0) + (y / 120 == 4 ? x / 50 : 0));
      } else if (kind == kNoise) {
        state = state * 1664525u + 1013904223u;
        v = static_cast<uint8_t>(state >> 24);
      }
      p.get()[y * kWidth + x] = v;
    }
  return p;
}

void Compose(benchmark::State& state, const char* scaler, Picture kind) {
  using Clock = std::chrono::steady_clock;
  setenv("SALTMARROW_SCALER", scaler, 1);
  ComposeResetScaler();
  BenchBuffer<uint8_t> picture = MakePicture(kind);
  BenchBuffer<uint8_t> colours = PageBuffer<uint8_t>(1024);
  for (int i = 0; i < 1024; ++i) colours.get()[i] = static_cast<uint8_t>(i * 37);
  PresentBuffers buffers{};
  uint32_t width = 0, height = 0;
  if (!ComposeFrame(&buffers, nullptr, picture.get(), kWidth, kWidth, kHeight, colours.get(), &width, &height)) {
    state.SkipWithError("the composition failed");
    return;
  }
  size_t bytes = static_cast<size_t>(width) * height * 4;
  BenchBuffer<uint8_t> from = PageBuffer<uint8_t>(bytes, 1), to = PageBuffer<uint8_t>(bytes);
  std::chrono::duration<double> composing{0}, copying{0};
  for (auto _ : state) {
    auto started = Clock::now();
    ComposeFrame(&buffers, nullptr, picture.get(), kWidth, kWidth, kHeight, colours.get(), &width, &height);
    benchmark::DoNotOptimize(buffers.pixels);
    benchmark::ClobberMemory();
    auto composed = Clock::now();
    state.PauseTiming();
    auto copyStarted = Clock::now();
    memcpy(to.get(), from.get(), bytes);
    benchmark::DoNotOptimize(to.get());
    benchmark::ClobberMemory();
    copying += Clock::now() - copyStarted;
    composing += composed - started;
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
  if (copying.count() > 0) state.counters["of_copy"] = composing.count() / copying.count();
  FreeBuffers(&buffers);
}

void Copy(benchmark::State& state, int factor) {
  size_t bytes = static_cast<size_t>(kWidth) * factor * kHeight * factor * 4;
  BenchBuffer<uint8_t> from = PageBuffer<uint8_t>(bytes, 1), to = PageBuffer<uint8_t>(bytes);
  for (auto _ : state) {
    memcpy(to.get(), from.get(), bytes);
    benchmark::DoNotOptimize(to.get());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
}

}  // namespace

BENCHMARK_CAPTURE(Copy, output_800x600_1x, 1);
BENCHMARK_CAPTURE(Compose, none_flat, "none", kFlat);
BENCHMARK_CAPTURE(Compose, none_ui_like, "none", kUiLike);
BENCHMARK_CAPTURE(Compose, none_noise, "none", kNoise);
BENCHMARK_CAPTURE(Copy, output_1600x1200_2x, 2);
BENCHMARK_CAPTURE(Compose, scale2x_flat, "scale2x", kFlat);
BENCHMARK_CAPTURE(Compose, scale2x_ui_like, "scale2x", kUiLike);
BENCHMARK_CAPTURE(Compose, scale2x_noise, "scale2x", kNoise);
BENCHMARK_CAPTURE(Copy, output_2400x1800_3x, 3);
BENCHMARK_CAPTURE(Compose, scale3x_flat, "scale3x", kFlat);
BENCHMARK_CAPTURE(Compose, scale3x_ui_like, "scale3x", kUiLike);
BENCHMARK_CAPTURE(Compose, scale3x_noise, "scale3x", kNoise);
