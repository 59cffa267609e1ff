// A move of the software cursor on the primary surface (the pointer worker's
// draw: the kept block put back, the new one kept, the arrow drawn, under
// the surface lock) against two 32 x 32 block copies on the same 800 x 600
// surface, in the same run. Target: the move at most 10x the copies.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench_buffer.h"
#include "bench_surface.h"
#include "fixtures/cursor_writer.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "platform/object_pool.h"
#include "platform/shim_create.h"
#include "runtime/path_map.h"
#include "shell/image_vars.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kBlock = 32;

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* file = fopen(path.c_str(), "wb");
  if (file == nullptr) abort();
  fwrite(bytes.data(), 1, bytes.size(), file);
  fclose(file);
}

// The fixture's cursor bundles from a scratch directory, the arrow selected.
bool LoadArrow() {
  static DirectDrawContext context;
  char directory[] = "/tmp/cursor-bench-XXXXXX";
  if (mkdtemp(directory) == nullptr) return false;
  CursorFiles files = WriteCursorFiles();
  std::string stem = std::string(directory) + "/cursors";
  WriteFile(stem + ".spb", files.sprites);
  WriteFile(stem + ".AnB", files.animations);
  PathMapReset();
  g_uiRenderContext = &context;
  LoadOriginalCursorResources((stem + ".spb").c_str());
  SelectOriginalCursor(kCursorNormal);
  unlink((stem + ".spb").c_str());
  unlink((stem + ".AnB").c_str());
  rmdir(directory);
  return context.cursorStep != nullptr;
}

void CursorMove(benchmark::State& state) {
  static ShimSurface* surface = BenchScreenSurface();
  static bool loaded = surface != nullptr && LoadArrow();
  if (!loaded) {
    state.SkipWithError("no surface or no cursor");
    return;
  }
  int32_t step = 0;
  for (auto _ : state) {
    g_pointerPositionX = 300 + (step & 1) * 40;
    g_pointerPositionY = 300 + (step & 1) * 20;
    ++step;
    DrawOriginalSoftwareCursor(surface, 0);
    benchmark::ClobberMemory();
  }
}

// Put back one block and keep another, as the move must at the least.
void TwoBlockCopies(benchmark::State& state) {
  BenchBuffer<uint8_t> screen = PageBuffer<uint8_t>(static_cast<size_t>(kWidth) * kHeight, 1);
  BenchBuffer<uint8_t> kept = PageBuffer<uint8_t>(kBlock * kBlock);
  for (auto _ : state) {
    uint8_t* at = screen.get() + 300 * kWidth + 300;
    for (int r = 0; r < kBlock; ++r) memcpy(at + r * kWidth, kept.get() + r * kBlock, kBlock);
    at = screen.get() + 320 * kWidth + 340;
    for (int r = 0; r < kBlock; ++r) memcpy(kept.get() + r * kBlock, at + r * kWidth, kBlock);
    benchmark::DoNotOptimize(screen.get());
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(TwoBlockCopies)->Name("Copy/two_32x32_blocks");
BENCHMARK(CursorMove)->Name("Cursor/move_on_primary");
