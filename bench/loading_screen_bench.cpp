// The loading screen's box on an 800 x 600 picture: the translucent fill,
// the "WindowBorder" frame built from the custom-controls layout and
// rendered, the four wrapped lines of the small font and "Loading..." in
// the big one, against memcpy of the picture's bytes in the same run.
// Target: the box at most a fifth of a 60 fps frame (3.33 ms); the
// "of_frame" counter gives the box's share of 1/60 s.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench_buffer.h"
#include "bench_surface.h"
#include "fixtures/glyph_font_entry.h"
#include "fixtures/qxt_writer.h"
#include "frontend/loading_screen.h"
#include "gfx/display_context.h"
#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "gfx/sprite_bundle.h"
#include "runtime/arena.h"
#include "shell/image_vars.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr size_t kBytes = static_cast<size_t>(kWidth) * kHeight;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr uint8_t kFrameColour = 15;
constexpr const char* kText =
    "\x95 Afternoon of September 14, 1663\n\x95 42 miles South West of Port Royal.\n"
    "\x95 North easterly Strong Breeze.\n\x95 You're flying the Spanish flag.";

ShimSurface* PictureSurface() {
  ShimSurface* s = BenchScreenSurface();
  if (s == nullptr) return nullptr;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) s->pixels[y * s->pitch + x] = static_cast<uint8_t>(16 + (y / 40) * 5 + x / 200);
  return s;
}

// The custom-controls layout with the frame template, in the game heap as
// the game reads it.
uint8_t* WindowBorderLayout() {
  QxtLayout layout;
  layout.windows.push_back({"WindowBorder", "", 0, 0, 0, 99, 49, 100, 50, 0, 4});
  auto edge = [](int32_t id, int32_t l, int32_t t, int32_t r, int32_t b) {
    QxtControl c;
    c.id = id, c.left = l, c.top = t, c.right = r, c.bottom = b;
    for (int i = 0; i < 4; ++i) c.kinds[i] = 5, c.refs[i] = kFrameColour;
    return c;
  };
  layout.pool = {edge(1, 0, 0, -1, 0), edge(2, 0, -1, -1, -1), edge(3, 0, 0, 0, -1), edge(4, -1, 0, -1, -1)};
  std::vector<uint8_t> bytes = WriteQxtLayout(layout);
  auto* buffer = static_cast<uint8_t*>(OriginalAllocate(static_cast<uint32_t>(bytes.size())));
  if (buffer != nullptr) memcpy(buffer, bytes.data(), bytes.size());
  return buffer;
}

void LoadingBoxOnPicture(benchmark::State& state) {
  static ShimSurface* surface = PictureSurface();
  if (surface == nullptr) {
    state.SkipWithError("no surface");
    return;
  }
  static LoadedGlyphFont small(GlyphFontShape{120, 7});
  static LoadedGlyphFont big(GlyphFontShape{96, 12});
  uint8_t* smallSpacing = BuildGlyphRowSpacing(&small.entry);
  uint8_t* bigSpacing = BuildGlyphRowSpacing(&big.entry);
  BenchBuffer<uint8_t> blend = PageBuffer<uint8_t>(65536);
  for (int i = 0; i < 65536; ++i) blend.get()[i] = static_cast<uint8_t>((i >> 8) / 2 + (i & 0xff) / 2);
  g_transparencyRemapTable = blend.get();
  static DirectDrawContext context{};
  context.customControlsLayout = WindowBorderLayout();
  g_uiRenderContext = &context;
  BenchBuffer<uint8_t> picture = PageBuffer<uint8_t>(kBytes);
  memcpy(picture.get(), surface->pixels, kBytes);
  // The frame's left edge must be drawn, or the figure leaves it out.
  ComposeOriginalLoadingBox(surface, 3, kText, &small.entry, smallSpacing, &big.entry, bigSpacing);
  LoadingBox box = OriginalLoadingBoxFor(MeasureOriginalLoadingTextWidth(&small.entry, kText, smallSpacing), 28);
  if (surface->pixels[570 * surface->pitch + box.left] != kFrameColour) state.SkipWithError("no frame drawn");
  memcpy(surface->pixels, picture.get(), kBytes);
  for (auto _ : state) {
    ComposeOriginalLoadingBox(surface, 3, kText, &small.entry, smallSpacing, &big.entry, bigSpacing);
    benchmark::ClobberMemory();
    state.PauseTiming();
    memcpy(surface->pixels, picture.get(), kBytes);
    state.ResumeTiming();
  }
  state.counters["of_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFrameSeconds,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  g_uiRenderContext = nullptr;
  g_transparencyRemapTable = nullptr;
  OriginalFree(context.customControlsLayout);
  OriginalFree(smallSpacing);
  OriginalFree(bigSpacing);
}

void Copy(benchmark::State& state) {
  BenchBuffer<uint8_t> from = PageBuffer<uint8_t>(kBytes, 1), to = PageBuffer<uint8_t>(kBytes);
  for (auto _ : state) {
    memcpy(to.get(), from.get(), kBytes);
    benchmark::DoNotOptimize(to.get());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kBytes);
}

}  // namespace

BENCHMARK(Copy)->Name("Copy/picture_800x600");
BENCHMARK(LoadingBoxOnPicture)->Name("LoadingBox/sailing_four_lines");
