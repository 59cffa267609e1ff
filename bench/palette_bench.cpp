// The palette work of a fade and of the first start, on page-aligned
// buffers and a game-like palette (grey ramp, sea, sand and wood bands).
// Targets: one fade pass at most 20x a memcpy of the 1,024 palette bytes;
// the translucency table built at least 30x faster than the 3,000 ms fade
// deadline it holds up at the first start (counter deadline_over_build).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "runtime/arena.h"
#include "shell/palette_transition.h"
#include "shell/translucency_table.h"

namespace {

PALETTEENTRY GameColour(uint32_t i) {
  if (i < 16) return {static_cast<uint8_t>(i * 17), static_cast<uint8_t>(i * 17), static_cast<uint8_t>(i * 17), 0};
  if (i == 255) return {255, 255, 255, 0};
  uint32_t band = (i - 16) / 60, t = (i - 16) % 60;
  const uint32_t rgb[4][3] = {
      {0, 2 * t, 80 + 2 * t}, {150 + t, 130 + t, 60 + t}, {60 + 2 * t, 40 + t, 20}, {20, 80 + 2 * t, 20 + t}};
  return {static_cast<uint8_t>(rgb[band][0]), static_cast<uint8_t>(rgb[band][1]), static_cast<uint8_t>(rgb[band][2]),
          0};
}

struct Palettes {
  PALETTEENTRY* current;
  PALETTEENTRY* target;
  PALETTEENTRY* steps;
  PALETTEENTRY* copy;
};

// A fade in from black to the game palette, as every view switch makes.
Palettes& Fade() {
  static Palettes p = [] {
    Palettes q;
    q.current = static_cast<PALETTEENTRY*>(aligned_alloc(4096, 4096));
    q.target = static_cast<PALETTEENTRY*>(aligned_alloc(4096, 4096));
    q.steps = static_cast<PALETTEENTRY*>(aligned_alloc(4096, 4096));
    q.copy = static_cast<PALETTEENTRY*>(aligned_alloc(4096, 4096));
    memset(q.current, 0, kPaletteBytes);
    for (uint32_t i = 0; i < 256; ++i) q.target[i] = GameColour(i);
    PreparePaletteTransitionSteps(q.current, q.target, q.steps, kPaletteTransitionDivisor);
    return q;
  }();
  return p;
}

void BM_MemcpyPalette(benchmark::State& state) {
  Palettes& p = Fade();
  for (auto _ : state) {
    memcpy(p.copy, p.target, kPaletteBytes);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyPalette);

void BM_FadePass(benchmark::State& state) {
  Palettes& p = Fade();
  for (auto _ : state) {
    benchmark::DoNotOptimize(AdvancePaletteTowardTarget(p.current, p.target, p.steps));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FadePass);

void BM_TranslucencyTableBuild(benchmark::State& state) {
  PALETTEENTRY palette[256];
  for (uint32_t i = 0; i < 256; ++i) palette[i] = GameColour(i);
  auto started = std::chrono::steady_clock::now();
  for (auto _ : state) {
    uint8_t* table = BuildAveragePaletteLookupTable(palette);
    benchmark::DoNotOptimize(table);
    OriginalFree(table);
  }
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  state.counters["deadline_over_build"] = kPaletteTransitionDeadlineMs * static_cast<double>(state.iterations()) / ms;
}
BENCHMARK(BM_TranslucencyTableBuild)->Unit(benchmark::kMillisecond);

}  // namespace
