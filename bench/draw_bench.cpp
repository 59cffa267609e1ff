// Full-screen RLE frame blits on three sprites written by the RLE fixture
// writer, each against memcpy of the frame's area, and an 800 x 600
// rectangle fill against memset of the same bytes, in the same run.
// Targets: long runs at most 2x the copy, runs of 8 to 32 at most 4x, runs
// of 1 to 3 at most 12x; the fill at most 1.5x its set.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench_buffer.h"
#include "bench_surface.h"
#include "fixtures/rle_writer.h"
#include "gfx/display_context.h"
#include "gfx/fill.h"
#include "gfx/rle_blit.h"
#include "platform/object_pool.h"
#include "platform/shim_create.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr size_t kBytes = static_cast<size_t>(kWidth) * kHeight;

// Long opaque runs (split at 127 by the writer) with gaps of 4: 96 % opaque.
RlePixels LongRuns() {
  RlePixels rows(kHeight, std::vector<int>(kWidth));
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) rows[y][x] = (x + 3 * y) % 97 < 4 ? -1 : ((x * 7 + y) & 0xFF);
  return rows;
}

// Opaque runs of runLow..runHigh pixels between gaps of gapLow..gapHigh,
// lengths drawn from a fixed sequence.
RlePixels ShortRuns(int runLow, int runHigh, int gapLow, int gapHigh) {
  RlePixels rows(kHeight, std::vector<int>(kWidth, -1));
  uint32_t state = 2024;
  auto draw = [&state](int low, int high) {
    state = state * 1664525u + 1013904223u;
    return low + static_cast<int>((state >> 8) % static_cast<uint32_t>(high - low + 1));
  };
  for (int y = 0; y < kHeight; ++y)
    for (int x = draw(0, gapHigh); x < kWidth;) {
      for (int n = draw(runLow, runHigh); n > 0 && x < kWidth; --n, ++x) rows[y][x] = (x * 7 + y) & 0xFF;
      x += draw(gapLow, gapHigh);
    }
  return rows;
}

void RleBlit(benchmark::State& state, RlePixels (*picture)()) {
  std::vector<uint8_t> written = WriteRleStream(picture());
  BenchBuffer<uint8_t> stream = PageCopy(written.data(), written.size());
  BenchBuffer<uint8_t> pixels = PageBuffer<uint8_t>(kBytes);
  OriginalSpriteFrame frame{};
  frame.stream = stream.get();
  frame.width = kWidth;
  frame.height = kHeight;
  DDSURFACEDESC2 d{};
  d.dwSize = sizeof d;
  d.lpSurface = pixels.get();
  d.lPitch = kWidth;
  d.dwWidth = kWidth;
  d.dwHeight = kHeight;
  for (auto _ : state) {
    DrawRleFrameToLockedBuffer(&d, nullptr, &frame, 0, 0);
    benchmark::DoNotOptimize(pixels.get());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kBytes);
}

RlePixels Runs8To32() { return ShortRuns(8, 32, 1, 8); }
RlePixels Runs1To3() { return ShortRuns(1, 3, 1, 8); }

void Copy(benchmark::State& state) {
  BenchBuffer<uint8_t> from = PageBuffer<uint8_t>(kBytes, 1), to = PageBuffer<uint8_t>(kBytes);
  for (auto _ : state) {
    memcpy(to.get(), from.get(), kBytes);
    benchmark::DoNotOptimize(to.get());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kBytes);
}

void Fill(benchmark::State& state) {
  static ShimSurface* s = BenchScreenSurface();
  if (s == nullptr) {
    state.SkipWithError("no surface");
    return;
  }
  uint8_t colour = 0;
  for (auto _ : state) {
    FillOriginalSurfaceRectangle(s, nullptr, 0, 0, kWidth - 1, kHeight - 1, ++colour);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kBytes);
}

void Set(benchmark::State& state) {
  BenchBuffer<uint8_t> to = PageBuffer<uint8_t>(kBytes);
  uint8_t colour = 0;
  for (auto _ : state) {
    memset(to.get(), ++colour, kBytes);
    benchmark::DoNotOptimize(to.get());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kBytes);
}

}  // namespace

BENCHMARK(Copy)->Name("Copy/frame_800x600");
BENCHMARK_CAPTURE(RleBlit, long_runs_93_gaps_4, LongRuns);
BENCHMARK_CAPTURE(RleBlit, runs_8_to_32_gaps_1_to_8, Runs8To32);
BENCHMARK_CAPTURE(RleBlit, runs_1_to_3_gaps_1_to_8, Runs1To3);
BENCHMARK(Set)->Name("Set/frame_800x600");
BENCHMARK(Fill)->Name("Fill/rectangle_800x600");
