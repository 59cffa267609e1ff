// Keyed block transfers from the demo tree's window sprites onto an
// 800 x 600 back buffer, each against memcpy of the same bytes in the same
// run:
// - 2,000 keyed 16 x 16 BltFasts of the tile behind every root, placed as a
//   root's background places them: at most 3x the copy of 2,000 x 256 bytes;
// - the background of an 800 x 600 root, drawn as the game draws it each
//   frame (1,900 tiles through the sprite front end, the edges cut): at most
//   3x the copy of the 800 x 600 frame;
// - 2,000 keyed BltFasts of the 32 x 8 window-part sheet, a quarter of it
//   transparent: at most 4x the copy of 2,000 x 256 bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "bench_buffer.h"
#include "bench_surface.h"
#include "fixtures/process_runner.h"
#include "frontend/game_assets.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/render.h"
#include "gfx/sprite_bundle.h"
#include "gfx/template.h"
#include "gfx/ui_root_types.h"
#include "os/critical_section.h"

namespace {

constexpr int kBlits = 2000;
constexpr int kTile = 16;
constexpr size_t kBlitBytes = static_cast<size_t>(kBlits) * kTile * kTile;
constexpr size_t kFrameBytes = static_cast<size_t>(kDisplayWidth) * kDisplayHeight;

struct Sheets {
  ShimSurface* back = nullptr;
  DirectDrawContext context{};
  std::string error;
};

// The demo tree's template sprites bound as the game binds them: entry 0
// the window parts, entry 1 the tile behind every root.
Sheets* LoadSheets() {
  static Sheets sheets;
  static bool tried = false;
  if (tried) return &sheets;
  tried = true;
  std::string tree = MakeTempDirectory();
  ProcessResult made = MakeDemoTree(SM_BINARY_PATH, tree);
  std::string path = tree + "/" + kTemplateSpritesPath;
  sheets.back = BenchScreenSurface();
  if (sheets.back == nullptr) {
    sheets.error = "no 800 x 600 surface";
    return &sheets;
  }
  InitializeCriticalSection(OriginalUiCriticalSection());
  sheets.context.backBuffer = sheets.back;
  sheets.context.clipRect = {0, 0, kDisplayWidth - 1, kDisplayHeight - 1};
  g_uiRenderContext = &sheets.context;
  if (!made.exited || made.exitCode != 0 || !ReplaceOriginalTemplateSprites(path.c_str()) ||
      sheets.context.templateFrameEntry == nullptr || sheets.context.templateTileEntry == nullptr ||
      sheets.context.templateFrameEntry->atlasSurface == nullptr ||
      sheets.context.templateTileEntry->atlasSurface == nullptr)
    sheets.error = "the demo tree's template sprites " + path +
                   " are missing or hold no window parts and tile: make_demo_data beside " SM_BINARY_PATH
                   " must write them";
  return &sheets;
}

ShimSurface* Sheet(benchmark::State& state, int entry) {
  Sheets* sheets = LoadSheets();
  if (!sheets->error.empty()) {
    state.SkipWithError(sheets->error.c_str());
    return nullptr;
  }
  const OriginalSpriteEntry* e = entry == 0 ? sheets->context.templateFrameEntry : sheets->context.templateTileEntry;
  return static_cast<ShimSurface*>(e->atlasSurface);
}

// The copies walk the screen in rows of tiles, 37 whole rows deep.
void KeyedBlits(benchmark::State& state, int entry) {
  ShimSurface* sheet = Sheet(state, entry);
  if (sheet == nullptr) return;
  ShimSurface* back = LoadSheets()->back;
  RECT whole{0, 0, sheet->width, sheet->height};
  const int across = kDisplayWidth / sheet->width, down = kDisplayHeight / sheet->height;
  for (auto _ : state) {
    for (int i = 0; i < kBlits; ++i) {
      auto x = static_cast<DWORD>(i % across * sheet->width), y = static_cast<DWORD>(i / across % down * sheet->height);
      back->table->BltFast(back, x, y, sheet, &whole, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT);
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kBlitBytes));
}

void RootBackground(benchmark::State& state) {
  if (Sheet(state, 1) == nullptr) return;
  OriginalUiRoot root{};
  root.right = kDisplayWidth - 1;
  root.bottom = kDisplayHeight - 1;
  RECT clip = LoadSheets()->context.clipRect;
  for (auto _ : state) {
    RenderControlRoot(LoadSheets()->back, &root, &clip, &clip);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFrameBytes));
}

void Copy(benchmark::State& state, size_t bytes) {
  BenchBuffer<uint8_t> from = PageBuffer<uint8_t>(bytes, 1), to = PageBuffer<uint8_t>(bytes);
  for (auto _ : state) {
    memcpy(to.get(), from.get(), bytes);
    benchmark::DoNotOptimize(to.get());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}

}  // namespace

BENCHMARK_CAPTURE(Copy, blits_2000x256, kBlitBytes);
BENCHMARK_CAPTURE(KeyedBlits, tile_16x16_x2000, 1);
BENCHMARK_CAPTURE(KeyedBlits, window_parts_32x8_x2000, 0);
BENCHMARK_CAPTURE(Copy, frame_800x600, kFrameBytes);
BENCHMARK(RootBackground)->Name("RootBackground/800x600");
