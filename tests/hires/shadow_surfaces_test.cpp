#include "hires/shadow_surfaces.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures/test_surfaces.h"
#include "hires_fixture.h"
#include "platform/platform_core.h"

namespace {

using Records = Hires;

TEST_F(Records, ASurfaceGetsOneRecordUntilTheTableIsFull) {
  TurnOn(2);
  void* object = nullptr;
  ASSERT_EQ(DirectDrawCreate(nullptr, &object, nullptr), 0);
  auto* draw = static_cast<DrawFace*>(object);
  ShimSurface* surface = CreateTestSurface(draw, 32, 8);
  ShadowSurfaceRecord* record = SurfaceFor(surface);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->width, 32u);
  EXPECT_EQ(record->height, 8u);
  EXPECT_EQ(record->mirrorValid, 0u);
  EXPECT_EQ(SurfaceFor(surface), record);
  EXPECT_EQ(g_surfaceCount, 1);
  ShimSurface stranger{};  // not the platform's: no surface magic
  EXPECT_EQ(SurfaceFor(&stranger), nullptr);
  EXPECT_EQ(SurfaceFor(nullptr), nullptr);
  EXPECT_EQ(ShadowSurfaceForPixels(surface->pixels + 33), surface);
  EXPECT_EQ(ShadowSurfaceForPixels(&stranger), nullptr);
  ShadowReleaseRecord(record);
  --g_surfaceCount;

  // Every slot taken: the 513th surface has none, and the line comes once.
  for (ShadowSurfaceRecord& taken : g_surfaces) {
    taken = {};
    taken.surface = &taken;
    taken.inUse = 1;
  }
  EXPECT_EQ(SurfaceFor(surface), nullptr);
  EXPECT_EQ(SurfaceFor(surface), nullptr);
  EXPECT_EQ(CountLines("shadow: more than 512 surfaces; the rest have no shadow"), 1);
  for (ShadowSurfaceRecord& taken : g_surfaces) taken = {};
  surface->table->Release(surface);
  draw->table->Release(draw);
}

TEST_F(Records, VirtualSurfacesAreBoundedByTheirPitchAnd1200Rows) {
  TurnOn(2);
  struct Case {
    int32_t pitch, width, height;
    uint32_t recordWidth, recordHeight;  // 0 x 0: refused
  } cases[] = {
      {63, 10, 10, 0, 0},     {4097, 10, 10, 0, 0},     {64, 0, 10, 0, 0},   {64, 10, 0, 0, 0},
      {64, 100, 10, 64, 10},  {128, 10, 2000, 10, 1200}, {4096, 4096, 1, 4096, 1},
  };
  std::vector<uint8_t> buffers[std::size(cases)];
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    buffers[i].resize(64);
    ShadowSurfaceRecord* record = VirtualFor(buffers[i].data(), c.pitch, c.width, c.height);
    SCOPED_TRACE(i);
    if (c.recordWidth == 0) {
      EXPECT_EQ(record, nullptr);
      continue;
    }
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->isVirtual, 1u);
    EXPECT_EQ(record->width, c.recordWidth);
    EXPECT_EQ(record->height, c.recordHeight);
  }
  EXPECT_EQ(g_surfaceCount, 3);
}

TEST_F(Records, AVirtualSurfaceGrowsAndStartsAgainClear) {
  TurnOn(2);
  uint8_t buffer[8];
  ShadowSurfaceRecord* record = VirtualFor(buffer, 320, 320, 200);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(CountLines("shadow: game-owned buffer "), 1);
  EXPECT_EQ(CountLines("(pitch 320) shadowed as a virtual surface 320x200"), 1);
  record->overlay[0] = 0xFF123456;
  record->mirrorValid = 1;
  record->matchValid = 1;
  EXPECT_EQ(VirtualFor(buffer, 320, 200, 240), record);
  EXPECT_EQ(record->width, 320u);
  EXPECT_EQ(record->height, 240u);
  EXPECT_EQ(record->overlay[0], 0u);
  EXPECT_EQ(record->mirrorValid, 0u);
  EXPECT_EQ(record->matchValid, 0u);
  EXPECT_EQ(VirtualFor(buffer, 320, 10, 10), record);  // never shrinks
  EXPECT_EQ(record->height, 240u);
  EXPECT_EQ(CountLines("shadow: game-owned buffer "), 1);
}

TEST_F(Records, PlaneSizesThatOverflowAreRefused) {
  EXPECT_EQ(ShadowPlaneBytes(4, 800, 600, 4), size_t{4} * 4 * 800 * 600 * 4);
  EXPECT_EQ(ShadowPlaneBytes(4, 0xFFFFFFFFu, 0xFFFFFFFFu, 4), 0u);
  EXPECT_EQ(ShadowPlaneBytes(1, 0xFFFFFFFFu, 0xFFFFFFFFu, 1), size_t{0xFFFFFFFFu} * 0xFFFFFFFFu);
}

TEST_F(Records, ReconcileAdoptsFirstThenClearsTheCellsOfChangedPixels) {
  for (int scale : {2, 4}) {
    SCOPED_TRACE(scale);
    TurnOn(scale);
    std::vector<uint8_t> pixels(64 * 4);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7);
    ShadowSurfaceRecord* record = VirtualFor(pixels.data(), 64, 8, 4);
    ASSERT_NE(record, nullptr);
    size_t overlayPixels = size_t{8} * 4 * scale * scale;
    std::fill(record->overlay, record->overlay + overlayPixels, 0xFFFFFFFFu);
    Reconcile(record, pixels.data(), 64, 0, 0, 0, 0);
    EXPECT_EQ(record->mirrorValid, 1u);
    for (int y = 0; y < 4; ++y) EXPECT_EQ(memcmp(record->mirror + y * 8, &pixels[y * 64], 8), 0);
    EXPECT_EQ(std::count(record->overlay, record->overlay + overlayPixels, 0u), 0);

    pixels[2 * 64 + 5] ^= 0xFF;
    Reconcile(record, pixels.data(), 64, -5, -5, 100, 100);
    EXPECT_EQ(record->mirror[2 * 8 + 5], pixels[2 * 64 + 5]);
    int cleared = 0;
    for (int y = 0; y < 4 * scale; ++y)
      for (int x = 0; x < 8 * scale; ++x) {
        bool inCell = x / scale == 5 && y / scale == 2;
        uint32_t pixel = record->overlay[y * 8 * scale + x];
        EXPECT_EQ(pixel, inCell ? 0u : 0xFFFFFFFFu) << x << "," << y;
        cleared += pixel == 0;
      }
    EXPECT_EQ(cleared, scale * scale);
    ShadowReleaseRecord(record);
    g_surfaceCount = 0;
  }
}

TEST_F(Records, BlendFrameMixesStraightAlphaInsideTheClip) {
  TurnOn(2);
  uint8_t buffer[8];
  ShadowSurfaceRecord* record = VirtualFor(buffer, 64, 4, 1);  // overlay 8 x 2
  ASSERT_NE(record, nullptr);
  struct Case {
    uint32_t expected, art, under;
  } cases[] = {
      {0x80102030, 0x80102030, 0x00000000},  // over nothing: stored as it is
      {0xFF878F97, 0x80102030, 0xFFFFFFFF},  // over opaque white: (255 x 127 + c x 128) / 255
      {0xFFFFFFFF, 0x00102030, 0xFFFFFFFF},  // alpha 0 paints nothing
      {0xFF102030, 0xFF102030, 0x80FFFFFF},  // opaque replaces
  };
  for (const Case& c : cases) {
    record->overlay[0] = c.under;
    BlendFrame(record, &c.art, 1, 1, 0, 0, 0, 0, 8, 2, 0, 0);
    EXPECT_EQ(record->overlay[0], c.expected) << std::hex << c.art << " over " << c.under;
  }
  // Mirrored in x and in y, and cut by the clip.
  std::fill(record->overlay, record->overlay + 16, 0u);
  const uint32_t art[] = {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005, 0xFF000006};
  BlendFrame(record, art, 3, 2, 1, 0, 0, 0, 8, 2, 1, 0);
  EXPECT_EQ(std::vector<uint32_t>(record->overlay, record->overlay + 4),
            (std::vector<uint32_t>{0, 0xFF000003, 0xFF000002, 0xFF000001}));
  BlendFrame(record, art, 3, 2, 5, 0, 0, 0, 7, 1, 0, 1);
  EXPECT_EQ(std::vector<uint32_t>(record->overlay + 4, record->overlay + 8),
            (std::vector<uint32_t>{0, 0xFF000004, 0xFF000005, 0}));
  EXPECT_EQ(record->overlay[8 + 5], 0u);  // row 1 lies outside the clip
}

TEST_F(Records, AVirtualBufferIsFoundAgainBySampledRows) {
  TurnOn(2);
  constexpr int32_t kPitch = 256;
  std::vector<uint8_t> source(kPitch * 40), destination(kPitch * 60);
  for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint8_t>(i * 13 + i / kPitch);
  ShadowSurfaceRecord* own = VirtualFor(source.data(), kPitch, kPitch, 40);
  ShadowSurfaceRecord* there = VirtualFor(destination.data(), kPitch, kPitch, 60);
  ASSERT_NE(own, nullptr);
  ASSERT_NE(there, nullptr);
  auto place = [&](int32_t x, int32_t y, int32_t width, int32_t height) {
    for (int32_t r = 0; r < height; ++r)
      memcpy(&destination[(y + r) * kPitch + x], &source[r * kPitch], static_cast<size_t>(width));
  };
  struct Case {
    int expected;
    int32_t x, y, width, height;
    int32_t changedColumn;  // of every row, -1 none
  } cases[] = {
      {1, 0, 5, 150, 30, -1},  {0, 0, 5, 150, 7, -1},   {1, 0, 5, 150, 8, -1},   {1, 0, 5, 150, 30, 100},
      {0, 0, 5, 150, 30, 10},  {0, 0, 5, 250, 30, 125}, {1, 0, 5, 192, 30, 100}, {0, -1, 5, 150, 30, -1},
      {0, 0, 40, 150, 30, -1},
  };
  for (const Case& c : cases) {
    std::fill(destination.begin(), destination.end(), 0);
    place(c.x < 0 ? 0 : c.x, c.y, c.width, std::min({c.height, 40, 60 - c.y}));
    if (c.changedColumn >= 0)
      for (int32_t r = 0; r < c.height && c.y + r < 60; ++r) destination[(c.y + r) * kPitch + c.changedColumn] ^= 1;
    EXPECT_EQ(VirtualMatchesAt(own, there, destination.data(), kPitch, c.x, c.y, c.width, c.height), c.expected)
        << c.x << "," << c.y << " " << c.width << "x" << c.height << " changed " << c.changedColumn;
  }
}

}  // namespace
