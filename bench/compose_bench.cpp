// Composition of an 800 x 600 frame at each scale, against memcpy of the
// same output bytes in the same run. Targets: none at most 3x its copy,
// scale2x and scale3x at most 5x the copy of their outputs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/scaler.h"

namespace {

constexpr uint32_t kWidth = 800;
constexpr uint32_t kHeight = 600;

// A picture with runs and edges, like a game screen more than noise.
std::vector<uint8_t> Picture() {
  std::vector<uint8_t> p(kWidth * kHeight);
  for (uint32_t y = 0; y < kHeight; ++y)
    for (uint32_t x = 0; x < kWidth; ++x) p[y * kWidth + x] = static_cast<uint8_t>((x / 7) ^ (y / 5) ^ (x * y % 3));
  return p;
}

void Compose(benchmark::State& state, const char* scaler) {
  setenv("SALTMARROW_SCALER", scaler, 1);
  ComposeResetScaler();
  std::vector<uint8_t> picture = Picture();
  std::vector<uint8_t> colours(1024);
  for (int i = 0; i < 1024; ++i) colours[i] = static_cast<uint8_t>(i * 37);
  PresentBuffers buffers{};
  uint32_t width = 0, height = 0;
  for (auto _ : state) {
    ComposeFrame(&buffers, nullptr, picture.data(), kWidth, kWidth, kHeight, colours.data(), &width, &height);
    benchmark::DoNotOptimize(buffers.pixels);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * width * height * 4);
  FreeBuffers(&buffers);
}

void Copy(benchmark::State& state, int factor) {
  size_t bytes = static_cast<size_t>(kWidth) * factor * kHeight * factor * 4;
  std::vector<uint8_t> from(bytes, 1), to(bytes);
  for (auto _ : state) {
    memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
}

}  // namespace

BENCHMARK_CAPTURE(Copy, output_1x, 1);
BENCHMARK_CAPTURE(Compose, none, "none");
BENCHMARK_CAPTURE(Copy, output_2x, 2);
BENCHMARK_CAPTURE(Compose, scale2x, "scale2x");
BENCHMARK_CAPTURE(Copy, output_3x, 3);
BENCHMARK_CAPTURE(Compose, scale3x, "scale3x");
