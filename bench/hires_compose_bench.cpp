// The HD frame's composition, in the same run: the 800 x 600 menu frame at
// 2x with half the overlay painted, beside a memcpy of the 1,600 x 1,200 x 4
// output. Target: at most 30 % of a 16.7 ms frame; the ratio to the copy is
// reported beside it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_hires.h"
#include "bench_surface.h"
#include "fixtures/asset_pack_files.h"
#include "hires/shadow_compose.h"
#include "hires/shadow_renderer.h"
#include "hires/shadow_surfaces.h"
#include "hires/shadow_switch.h"
#include "platform/shadow.h"
#include "runtime/asset_packs.h"

namespace {

constexpr uint32_t kWidth = 800, kHeight = 600, kScale = 2;
constexpr size_t kOut = size_t{kWidth} * kHeight * kScale * kScale;

struct Scene {
  ShimSurface* surface = nullptr;
  std::vector<uint32_t> palette = std::vector<uint32_t>(256);
  std::vector<uint8_t> snapshot = std::vector<uint8_t>(size_t{kWidth} * kHeight);
  std::vector<uint32_t> output = std::vector<uint32_t>(kOut);
  bool ready = false;
  Scene() {
    if (!BenchHiresOn()) return;
    surface = BenchScreenSurface();
    if (surface == nullptr) return;
    for (uint32_t y = 0; y < kHeight; ++y)
      for (uint32_t x = 0; x < kWidth; ++x) surface->pixels[y * surface->pitch + x] = static_cast<uint8_t>(x + y * 7);
    for (uint32_t i = 0; i < 256; ++i) palette[i] = i * 0x010203u & 0xFFFFFF;
    ShadowSurfaceRecord* record = SurfaceFor(surface);
    if (record == nullptr) return;
    Reconcile(record, surface->pixels, surface->pitch, 0, 0, 0, 0);
    for (size_t i = 0; i < kOut / 2; ++i) record->overlay[i] = 0xFF000000u | static_cast<uint32_t>(i);
    ready = ShadowComposeNow(surface, kWidth, kHeight, palette.data(), nullptr, nullptr, snapshot.data(),
                             output.data()) == 1;
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void BenchCopyOutput(benchmark::State& state) {
  Scene& scene = TheScene();
  std::vector<uint32_t> from(kOut, 7);
  for (auto _ : state) {
    memcpy(scene.output.data(), from.data(), kOut * 4);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BenchCopyOutput)->Unit(benchmark::kMicrosecond);

void BenchComposeMenuAt2x(benchmark::State& state) {
  Scene& scene = TheScene();
  if (!scene.ready) {
    state.SkipWithError("the renderer did not compose");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(ShadowComposeNow(scene.surface, kWidth, kHeight, scene.palette.data(), nullptr, nullptr,
                                              scene.snapshot.data(), scene.output.data()));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BenchComposeMenuAt2x)->Unit(benchmark::kMicrosecond);

}  // namespace
