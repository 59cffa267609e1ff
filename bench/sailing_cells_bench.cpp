// Composing the 37 cells of one exposed column of the sailing cache from a
// source whose coast wanders across it, against 37 plain keyed 16 x 16
// blits of the same tiles into the same cache. Target: "compose_over_blit"
// at most 6.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "bench_buffer.h"

#include "gfx/display_context.h"
#include "platform/object_pool.h"
#include "platform/shim_create.h"
#include "runtime/random.h"
#include "shell/image_vars.h"
#include "terrain/image_vars.h"

namespace {

constexpr int32_t kCells = kSailingCacheCells;
constexpr int32_t kColumnX = 592, kColumnY = 288;

struct Bench {
  DrawFace* draw = nullptr;
  ShimSurface* source = nullptr;
  ShimSurface* cache = nullptr;
  BenchBuffer<uint8_t> fade = PageBuffer(65536);
  BenchBuffer<uint8_t> texture = PageBuffer(kSailingWaterTextureWidth * kSailingWaterTextureRows);
  int32_t atlas[kCells] = {};
  RECT tile[kCells] = {};

  ShimSurface* Surface(DWORD width, DWORD height) {
    DDSURFACEDESC2 desc{};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
    desc.dwWidth = width;
    desc.dwHeight = height;
    ShimSurface* s = nullptr;
    draw->table->CreateSurface(draw, &desc, &s, nullptr);
    return s;
  }
  static DDSURFACEDESC2 Lock(ShimSurface* s) {
    DDSURFACEDESC2 d{};
    d.dwSize = sizeof d;
    s->table->Lock(s, nullptr, &d, 0x801, nullptr);
    return d;
  }

  // Land where x lies beyond a coast that wanders across the column; the
  // sea deepens away from it.
  static uint8_t SourcePixel(int32_t x, int32_t y) {
    double coast = kColumnX + 8 + 24 * std::sin(y / 23.0);
    if (x > coast) return y % 200 < 100 ? 41 : 65;
    auto depth = static_cast<int32_t>((coast - x) / 6);
    return static_cast<uint8_t>((depth < 4 ? depth : 4) * 8 + 2);
  }

  Bench() {
    PlatformPoolReset();
    InitializeOriginalSurfaceLock();
    void* out = nullptr;
    ShimDirectDrawCreate(nullptr, &out, nullptr);
    auto* draw1 = static_cast<DrawFace*>(out);
    draw1->table->QueryInterface(draw1, &IID_IDirectDraw4, &out);
    draw = static_cast<DrawFace*>(out);
    source = Surface(kSailingSourcePixels, kSailingSourcePixels);
    g_terrainSourceSurface = source;
    g_terrainSourceDesc = Lock(source);
    auto* bits = static_cast<uint8_t*>(g_terrainSourceDesc.lpSurface);
    for (int32_t y = 0; y < kSailingSourcePixels; ++y)
      for (int32_t x = 0; x < kSailingSourcePixels; ++x) bits[y * g_terrainSourceDesc.lPitch + x] = SourcePixel(x, y);
    cache = Surface(kSailingCachePixels, kSailingCachePixels);
    for (ShimSurface*& a : g_terrainAtlases) {
      a = Surface(9 * 16, 68 * 16);
      DDSURFACEDESC2 d = Lock(a);
      for (DWORD y = 0; y < d.dwHeight; ++y)
        for (DWORD x = 0; x < d.dwWidth; ++x)
          static_cast<uint8_t*>(d.lpSurface)[y * d.lPitch + x] = (x + y) % 3 == 0 ? 0 : static_cast<uint8_t>(100 + x % 16);
      a->table->Unlock(a, nullptr);
      DDCOLORKEY key = {0, 0};
      a->table->SetColorKey(a, DDCKEY_SRCBLT, &key);
    }
    for (int32_t i = 0; i < 65536; ++i) fade[i] = static_cast<uint8_t>((i >> 8) * (i & 255) >> 8);
    for (uint32_t i = 0; i < kSailingWaterTextureWidth * kSailingWaterTextureRows; ++i)
      texture[i] = static_cast<uint8_t>(16 + i % 40);
    g_terrainShadeTable = fade.get();
    g_terrainTexturePixels = texture.get();
    ChooseTiles();
  }
  // The tile each cell takes; a cell with none blits atlas 15's plain tile.
  void ChooseTiles() {
    uint32_t state = g_holdrand;
    for (int32_t j = 0; j < kCells; ++j) {
      SailingTileChoice choice = {kSailingTileNone, kSailingTileNone};
      SelectSailingTerrainCell(&g_terrainSourceDesc, &choice, kColumnX + 8, kColumnY + 16 * j + 8);
      if (choice.column < 0) choice = {1, 0}, g_selectedTerrainAtlas = 15;
      atlas[j] = g_selectedTerrainAtlas;
      tile[j] = {16 * choice.column, 16 * choice.row, 16 * choice.column + 16, 16 * choice.row + 16};
    }
    g_holdrand = state;
  }
  ~Bench() {
    for (ShimSurface*& a : g_terrainAtlases) a = nullptr;
    g_terrainSourceSurface = nullptr;
    g_terrainSourceDesc = {};
    g_terrainShadeTable = nullptr;
    g_terrainTexturePixels = nullptr;
    PlatformPoolReset();
  }
};

void BM_ComposeColumnAgainstKeyedBlits(benchmark::State& state) {
  Bench b;
  using Clock = std::chrono::steady_clock;
  Clock::duration composed{}, blitted{};
  for (auto _ : state) {
    auto started = Clock::now();
    for (int32_t j = 0; j < kCells; ++j) ComposeSailingTerrainCell(b.cache, kColumnX, kColumnY + 16 * j, 0, 16 * j);
    auto between = Clock::now();
    for (int32_t j = 0; j < kCells; ++j)
      b.cache->table->BltFast(b.cache, 0, static_cast<DWORD>(16 * j), g_terrainAtlases[b.atlas[j]], &b.tile[j],
                              DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT);
    auto ended = Clock::now();
    composed += between - started;
    blitted += ended - between;
  }
  state.counters["compose_over_blit"] =
      blitted.count() > 0 ? static_cast<double>(composed.count()) / static_cast<double>(blitted.count()) : 0.0;
  state.counters["target"] = 6;
}
BENCHMARK(BM_ComposeColumnAgainstKeyedBlits);

}  // namespace
