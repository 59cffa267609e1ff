// A full-screen RLE frame blit against memcpy of the same bytes, and an
// 800 x 600 rectangle fill against memset of the same bytes, in the same
// run. Targets: the blit at most 4x its copy, the fill at most 1.5x its set.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "gfx/display_context.h"
#include "gfx/fill.h"
#include "gfx/rle_blit.h"
#include "platform/object_pool.h"
#include "platform/shim_create.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr size_t kBytes = static_cast<size_t>(kWidth) * kHeight;

// A screen-sized sprite: long opaque runs (split at 127) with short
// transparent gaps, every row ended by 128.
std::vector<uint8_t> ScreenStream() {
  std::vector<uint8_t> out;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth;) {
      bool gap = (x + 3 * y) % 97 < 4;
      int n = 0;
      while (x + n < kWidth && n < 127 && ((x + n + 3 * y) % 97 < 4) == gap) ++n;
      out.push_back(static_cast<uint8_t>(gap ? 128 + n : n));
      for (int i = 0; !gap && i < n; ++i) out.push_back(static_cast<uint8_t>((x + i) * 7 + y));
      x += n;
    }
    out.push_back(128);
  }
  out.push_back(0);
  return out;
}

void RleBlit(benchmark::State& state) {
  std::vector<uint8_t> stream = ScreenStream();
  std::vector<uint8_t> pixels(kBytes);
  OriginalSpriteFrame frame{};
  frame.stream = stream.data();
  frame.width = kWidth;
  frame.height = kHeight;
  DDSURFACEDESC2 d{};
  d.dwSize = sizeof d;
  d.lpSurface = pixels.data();
  d.lPitch = kWidth;
  d.dwWidth = kWidth;
  d.dwHeight = kHeight;
  for (auto _ : state) {
    DrawRleFrameToLockedBuffer(&d, nullptr, &frame, 0, 0);
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kBytes);
}

void Copy(benchmark::State& state) {
  std::vector<uint8_t> from(kBytes, 1), to(kBytes);
  for (auto _ : state) {
    memcpy(to.data(), from.data(), kBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kBytes);
}

ShimSurface* ScreenSurface() {
  PlatformPoolReset();
  InitializeOriginalSurfaceLock();
  void* out = nullptr;
  if (ShimDirectDrawCreate(nullptr, &out, nullptr) != 0) return nullptr;
  auto* draw1 = static_cast<DrawFace*>(out);
  if (draw1->table->QueryInterface(draw1, &IID_IDirectDraw4, &out) != 0) return nullptr;
  auto* draw = static_cast<DrawFace*>(out);
  DDSURFACEDESC2 desc{};
  desc.dwSize = sizeof desc;
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
  desc.dwWidth = kWidth;
  desc.dwHeight = kHeight;
  ShimSurface* s = nullptr;
  draw->table->CreateSurface(draw, &desc, &s, nullptr);
  return s;
}

void Fill(benchmark::State& state) {
  static ShimSurface* s = ScreenSurface();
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
  std::vector<uint8_t> to(kBytes);
  uint8_t colour = 0;
  for (auto _ : state) {
    memset(to.data(), ++colour, kBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kBytes);
}

}  // namespace

BENCHMARK(Copy);
BENCHMARK(RleBlit);
BENCHMARK(Set);
BENCHMARK(Fill);
