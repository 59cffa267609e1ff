// The sailing cell cache around the camera, on a chunk file of water
// depths: a scroll equals a full compose at the new camera, and which
// cache columns a move composes.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "fixtures/test_surfaces.h"
#include "os/clock.h"
#include "terrain/sailing_cells.h"
#include "view_cache_fixture.h"

namespace {

constexpr int32_t kCamera = 2000000;
constexpr int32_t kCell = 40960;
constexpr uint8_t kMarker = 0xee;

uint64_t FixedCounter() { return 0x20; }

// Squares of three cells, of the five depths in turn, on open water.
MapBitsFileSpec Depths() {
  MapBitsFileSpec file;
  int i = 0;
  for (int32_t y = 1100000; y < 4400000; y += 3 * kCell)
    for (int32_t x = 1100000; x < 4400000; x += 3 * kCell, ++i)
      file.polygons.push_back({MapBitsRectangle(x, y, x + 3 * kCell, y + 3 * kCell), static_cast<uint16_t>(8 * (i % 5))});
  return file;
}

class SailingCache : public ViewCacheTest {
 protected:
  void SetUp() override {
    ViewCacheTest::SetUp();
    OsSetClockSource(FixedCounter);
    WriteChunkFile("MapChunk0.VF", Depths());
    g_activeViewId = kViewSailing;
    g_worldRectLeft = g_worldRectTop = 0;
    g_worldRectRight = g_worldRectBottom = kSailingSourcePixels;
    MakeSource(Surface(kSailingSourcePixels, kSailingSourcePixels, g_terrainPaletteColors));
    g_sailingCacheSurface = Surface(kSailingCachePixels, kSailingCachePixels, g_terrainPaletteColors);
  }
  void TearDown() override {
    OsSetClockSource(nullptr);
    g_sailingCacheSurface = nullptr;
    g_sailingCacheSurfaceDesc = {};
    ViewCacheTest::TearDown();
  }
  std::vector<uint8_t> Cache() { return Pixels(g_sailingCacheSurface); }
  void FillCache(uint8_t value) {
    DDSURFACEDESC2 d{};
    d.dwSize = sizeof d;
    ASSERT_EQ(g_sailingCacheSurface->table->Lock(g_sailingCacheSurface, nullptr, &d, 1, nullptr), 0);
    for (DWORD y = 0; y < d.dwHeight; ++y) memset(static_cast<uint8_t*>(d.lpSurface) + y * d.lPitch, value, d.dwWidth);
    g_sailingCacheSurface->table->Unlock(g_sailingCacheSurface, nullptr);
  }
  // The cache after a move from a full compose at kCamera, and a full
  // compose at the new camera.
  void MoveFromFull(int32_t dx, int32_t dy, std::vector<uint8_t>* moved, std::vector<uint8_t>* full, bool mark) {
    CameraAt(kCamera, kCamera);
    UpdateWorldViewCaches(1);
    if (mark) FillCache(kMarker);
    CameraAt(kCamera + dx, kCamera + dy);
    UpdateWorldViewCaches(0);
    *moved = Cache();
    UpdateWorldViewCaches(1);
    *full = Cache();
  }
};

int FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return static_cast<int>(i);
  return -1;
}

TEST_F(SailingCache, ScrollEqualsAFullComposeAtTheNewCamera) {
  struct Move {
    int32_t dx, dy;
  };
  const Move moves[] = {{kCell, 0},         {-kCell, 0},           {0, kCell},          {0, -kCell},
                        {2 * kCell + 900, -3 * kCell}, {-5 * kCell, 7 * kCell}, {36 * kCell, 0}, {0, -36 * kCell}};
  for (const Move& m : moves) {
    SCOPED_TRACE(testing::Message() << "move " << m.dx << ", " << m.dy);
    std::vector<uint8_t> moved, full;
    MoveFromFull(m.dx, m.dy, &moved, &full, false);
    EXPECT_EQ(FirstDifference(moved, full), -1);
    EXPECT_EQ(g_previousCacheCameraX, kCamera + m.dx);
  }
  std::vector<uint8_t> cache = Cache();
  std::set<uint8_t> values(cache.begin(), cache.end());
  EXPECT_GE(values.size(), 5u) << "the depths must show in the cache";
}

TEST_F(SailingCache, MovesComposeTheExposedColumnsAndOneMoreLeftward) {
  struct Case {
    const char* name;
    int32_t cells;
    std::function<bool(int32_t)> composed;  // by cache column
  };
  const Case cases[] = {
      {"one cell left", -1, [](int32_t x) { return x < 32; }},
      {"one cell right", 1, [](int32_t x) { return x >= 576; }},
      {"36 cells right", 36, [](int32_t x) { return x >= 16; }},
      {"36 cells left", -36, [](int32_t) { return true; }},
      {"37 cells right", 37, [](int32_t) { return true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> moved, full;
    MoveFromFull(c.cells * kCell, 0, &moved, &full, true);
    int wrong = 0;
    for (int32_t y = 0; y < kSailingCachePixels; ++y)
      for (int32_t x = 0; x < kSailingCachePixels; ++x) {
        uint8_t expected = c.composed(x) ? full[y * kSailingCachePixels + x] : kMarker;
        wrong += moved[y * kSailingCachePixels + x] != expected;
      }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(SailingCache, WithoutTheCacheNothingMoves) {
  g_sailingCacheSurface = nullptr;
  g_terrainSourceLeft = 0;
  CameraAt(kCamera, kCamera);
  UpdateWorldViewCaches(1);
  EXPECT_EQ(g_previousCacheCameraX, 0);
  EXPECT_EQ(g_terrainSourceLeft, 0);
}

}  // namespace
