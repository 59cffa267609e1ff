#include "hires/shadow_blit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fixtures/png_writer.h"
#include "fixtures/test_surfaces.h"
#include "hires/shadow_cache.h"
#include "hires/shadow_notify_draws.h"
#include "hires/shadow_renderer.h"
#include "hires_fixture.h"
#include "platform/platform_core.h"
#include "platform/shadow.h"
#include "runtime/replay/replay.h"
#include "sprite_bundle_stand_in.h"

namespace {

constexpr uint32_t kArt = 0xFF112233;

// Surfaces on a DirectDraw device, with the renderer registered so the
// platform's transfers and fills reach it.
class SurfaceHooks : public Hires {
 protected:
  void Start(int scale) {
    TurnOn(scale);
    RegisterShadowRenderer();
    void* object = nullptr;
    ASSERT_EQ(DirectDrawCreate(nullptr, &object, nullptr), 0);
    draw_ = static_cast<DrawFace*>(object);
  }
  void TearDown() override {
    for (ShimSurface* s : made_) s->table->Release(s);
    made_.clear();
    if (draw_ != nullptr) draw_->table->Release(draw_);
    draw_ = nullptr;
    SetShadowRendererOps({});
    Hires::TearDown();
  }
  // A surface of one index with its record, its mirror adopted.
  ShadowSurfaceRecord* Make(DWORD width, DWORD height, uint8_t index, ShimSurface** out) {
    ShimSurface* s = CreateTestSurface(draw_, width, height);
    made_.push_back(s);
    PaintTestSurface(s, [index](int32_t, int32_t) { return index; });
    ShadowSurfaceRecord* record = SurfaceFor(s);
    if (record != nullptr) Reconcile(record, s->pixels, s->pitch, 0, 0, 0, 0);
    *out = s;
    return record;
  }
  // Every pixel of the 8-bit pixel (x, y)'s cell.
  static void Cell(ShadowSurfaceRecord* record, int32_t x, int32_t y, uint32_t pixel) {
    int s = g_scale;
    for (int a = 0; a < s; ++a)
      for (int b = 0; b < s; ++b) record->overlay[(size_t{0} + y * s + a) * s * record->width + x * s + b] = pixel;
  }
  static uint32_t At(const ShadowSurfaceRecord* record, int32_t x, int32_t y) {
    int s = g_scale;
    return record->overlay[(size_t{0} + y * s + s - 1) * s * record->width + x * s + s - 1];
  }
  static void Set(ShimSurface* s, int32_t x, int32_t y, uint8_t index) { s->pixels[y * s->pitch + x] = index; }

  DrawFace* draw_ = nullptr;
  std::vector<ShimSurface*> made_;
};

TEST_F(SurfaceHooks, TransfersCarryTheSourceOverlayByTheKeyRules) {
  struct Case {
    const char* name;
    int keyed, keyedOverlay;
    uint32_t source;  // the source cells
    uint32_t keyCell, plainCell;  // the destination cell under a key pixel, under another
  };
  uint32_t mixed = 0xFF000000u | (0x11 * 127 + 0x80 * 128) / 255 << 16 | (0x22 * 127 + 0x40 * 128) / 255 << 8 |
                   (0x33 * 127 + 0x20 * 128) / 255;
  const Case cases[] = {
      {"plain from a transparent overlay", 0, 0, 0, 0, 0},
      {"keyed without keyed overlay", 1, 0, 0x80804020, kArt, 0x80804020},
      {"keyed with keyed overlay", 1, 1, 0x80804020, mixed, 0x80804020},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(2);
    ShimSurface *to = nullptr, *from = nullptr;
    ShadowSurfaceRecord* destination = Make(32, 16, 1, &to);
    ShadowSurfaceRecord* source = Make(16, 16, 2, &from);
    ASSERT_NE(destination, nullptr);
    ASSERT_NE(source, nullptr);
    for (int32_t y = 0; y < 16; ++y)
      for (int32_t x = 0; x < 32; ++x) Cell(destination, x, y, kArt);
    for (int32_t y = 0; y < 16; ++y)
      for (int32_t x = 0; x < 16; ++x) Cell(source, x, y, c.source);
    source->keyedOverlay = static_cast<uint32_t>(c.keyedOverlay);
    Set(from, 0, 0, 0);  // the key pixel
    Reconcile(source, from->pixels, from->pitch, 0, 0, 16, 16);
    Cell(source, 0, 0, c.source);
    from->colorKeySet = 1;
    from->colorKeyLow = 0;
    from->colorKeyHigh = 0;
    RECT rect{0, 0, 10, 10};
    ASSERT_EQ(to->table->BltFast(to, 5, 3, from, &rect, c.keyed ? DDBLTFAST_SRCCOLORKEY : 0), 0);
    EXPECT_EQ(At(destination, 5, 3), c.keyCell);
    EXPECT_EQ(At(destination, 14, 12), c.plainCell);
    EXPECT_EQ(At(destination, 15, 12), kArt);  // outside the rectangle
    EXPECT_EQ(At(destination, 4, 3), kArt);
    EXPECT_EQ(destination->mirror[12 * 32 + 14], 2);
    TearDown();
    SetUp();
  }
}

TEST_F(SurfaceHooks, ASelfCopyMovesEveryCellAndDropsPixelsChangedBehindTheRenderersBack) {
  Start(2);
  ShimSurface* s = nullptr;
  ShadowSurfaceRecord* record = Make(8, 8, 0, &s);
  ASSERT_NE(record, nullptr);
  for (int32_t y = 0; y < 4; ++y) {
    for (int32_t x = 0; x < 4; ++x) {
      Set(s, x, y, static_cast<uint8_t>(10 + y * 4 + x));
      record->mirror[y * 8 + x] = static_cast<uint8_t>(10 + y * 4 + x);
      Cell(record, x, y, 0xFF000000u | static_cast<uint32_t>(y * 4 + x + 1));
    }
  }
  Set(s, 2, 1, 99);  // behind the renderer's back
  RECT rect{0, 0, 4, 4};
  ASSERT_EQ(s->table->BltFast(s, 0, 1, s, &rect, 0), 0);
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 4; ++x)
      EXPECT_EQ(At(record, x, y + 1), x == 2 && y == 1 ? 0u : 0xFF000000u | static_cast<uint32_t>(y * 4 + x + 1))
          << x << "," << y;
  EXPECT_EQ(record->mirror[2 * 8 + 2], 99);
}

TEST_F(SurfaceHooks, TheCurrentAtlasFramesArtLandsAtTheFramesOriginClippedToTheTransfer) {
  std::vector<uint32_t> art;
  for (uint32_t i = 0; i < 8 * 4; ++i) art.push_back(0xFF000000u | (i + 1));
  ReplaySetModeForTest(kReplayRecord);  // the prefetch loads at once
  TurnOn(2, {{AssetPackArtName("gfx/atlas.spb", 2, 0, 0), WritePngArgb(8, 4, art)}});
  RegisterShadowRenderer();
  void* object = nullptr;
  ASSERT_EQ(DirectDrawCreate(nullptr, &object, nullptr), 0);
  draw_ = static_cast<DrawFace*>(object);
  ShimSurface *to = nullptr, *atlas = nullptr;
  ShadowSurfaceRecord* destination = Make(32, 8, 1, &to);
  Make(16, 8, 2, &atlas);
  ASSERT_NE(destination, nullptr);
  StandInBundles bundles;
  OriginalSpriteEntry* entry = bundles.Add(0, "gfx/atlas.spb", 1, 4, 2);
  entry->atlasSurface = atlas;
  OriginalSpriteFrame* frame = bundles.Frame(entry, 0);
  frame->stream = reinterpret_cast<void*>(intptr_t{4});
  frame->top = 2;
  frame->right = 7;
  frame->bottom = 3;
  frame->ownerEntry = entry;
  ShadowSetCurrentFrame(frame, 0, 0);
  RECT rect{5, 2, 8, 4};  // starts inside the frame
  EXPECT_EQ(to->table->BltFast(to, 10, 1, atlas, &rect, 0), 0);
  ShadowSetCurrentFrame(nullptr, 0, 0);
  ReplaySetModeForTest(kReplayOff);
  // The frame's origin is overlay (18, 2); the transfer starts at (20, 2).
  size_t overlayWidth = 64;
  EXPECT_EQ(destination->overlay[2 * overlayWidth + 20], art[2]);
  EXPECT_EQ(destination->overlay[5 * overlayWidth + 25], art[3 * 8 + 7]);
  EXPECT_EQ(destination->overlay[2 * overlayWidth + 19], 0u);
  EXPECT_EQ(destination->overlay[6 * overlayWidth + 20], 0u);
}

TEST_F(SurfaceHooks, APlateIsPaintedUnlessItsSurfaceWasSeededThenItsOverlayIsCopied) {
  for (uint32_t plateState : {1u, 2u}) {
    SCOPED_TRACE(plateState);
    Start(2);
    ShimSurface *to = nullptr, *from = nullptr;
    ShadowSurfaceRecord* destination = Make(16, 8, 1, &to);
    ShadowSurfaceRecord* source = Make(8, 4, 2, &from);
    ASSERT_NE(destination, nullptr);
    ASSERT_NE(source, nullptr);
    StandInBundles bundles;
    OriginalSpriteEntry* plate = bundles.Add(0, "gfx/plate.spb", 0);
    plate->atlasSurface = from;
    plate->atlasRowBytes = 8;
    plate->atlasRows = 4;
    ShadowIdentity identity{};
    ASSERT_EQ(IdentifyWholeAtlas(from, &identity), 1);
    char key[kShadowKeySize];
    ShadowIdentityKey(identity, key, sizeof key);
    auto* art = static_cast<uint32_t*>(malloc(16 * 8 * 4));
    for (int i = 0; i < 16 * 8; ++i) art[i] = 0xFF00AAAAu;
    CacheStorePixels(CacheInsert(key, identity), art, 16, 8);
    source->plateState = plateState;
    for (int32_t y = 0; y < 4; ++y)
      for (int32_t x = 0; x < 8; ++x) Cell(source, x, y, 0xFF0000BB);
    RECT rect{0, 0, 8, 4};
    ASSERT_EQ(to->table->BltFast(to, 2, 1, from, &rect, 0), 0);
    EXPECT_EQ(At(destination, 2, 1), plateState == 2 ? 0xFF0000BBu : 0xFF00AAAAu);
    EXPECT_EQ(At(destination, 9, 4), plateState == 2 ? 0xFF0000BBu : 0xFF00AAAAu);
    EXPECT_EQ(At(destination, 10, 4), 0u);
    TearDown();
    SetUp();
  }
}

TEST_F(SurfaceHooks, AFillClampsAndClearsItsCells) {
  Start(2);
  ShimSurface* s = nullptr;
  ShadowSurfaceRecord* record = Make(16, 16, 3, &s);
  ASSERT_NE(record, nullptr);
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = 0; x < 16; ++x) Cell(record, x, y, kArt);
  PaintTestSurface(s, [](int32_t x, int32_t y) { return x < 10 && y < 10 ? 4 : 3; });
  ShadowColorFillNow(s, -5, -5, 10, 10);
  int cleared = 0;
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = 0; x < 16; ++x) {
      cleared += At(record, x, y) == 0;
      EXPECT_EQ(At(record, x, y), x < 10 && y < 10 ? 0u : kArt);
    }
  EXPECT_EQ(cleared, 100);
  EXPECT_EQ(record->mirror[9 * 16 + 9], 4);
}

TEST_F(SurfaceHooks, ABitmapTakesItsArtOnlyAtTheScaledSize) {
  struct Case {
    const char* name;
    uint32_t height;
    PngKind kind;
    bool placed;
  };
  const Case cases[] = {
      {"640 x 400 grey", 400, PngKind::Grey, true},
      {"640 x 401", 401, PngKind::Grey, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> samples(640 * c.height, 64);
    TurnOn(2, {{"gfx/ld/def.bmp.2x.png", WritePng(c.kind, 640, c.height, samples)}});
    RegisterShadowRenderer();
    void* object = nullptr;
    ASSERT_EQ(DirectDrawCreate(nullptr, &object, nullptr), 0);
    draw_ = static_cast<DrawFace*>(object);
    ShimSurface* s = nullptr;
    ShadowSurfaceRecord* record = Make(320, 200, 5, &s);
    ASSERT_NE(record, nullptr);
    ShadowBitmapSurfaceLoaded(s, "gfx/ld/def.bmp");
    EXPECT_EQ(record->overlay[641], c.placed ? 0xFF404040u : 0u);
    EXPECT_EQ(record->keyedOverlay, c.placed ? 1u : 0u);
    EXPECT_EQ(CountLines("shadow: gfx/ld/def.bmp.2x.png is 640x401, the surface 320x200 at 2x; ignored"),
              c.placed ? 0 : 1);
    TearDown();
    SetUp();
  }
}

TEST_F(SurfaceHooks, AVirtualSurfaceIsSearchedUpTo256By64) {
  struct Case {
    int32_t x, y;
    bool found;
  };
  for (const Case& c : {Case{256, 64, true}, Case{257, 64, false}, Case{256, 65, false}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Start(2);
    ShimSurface* s = nullptr;
    ShadowSurfaceRecord* record = Make(400, 100, 0, &s);
    std::vector<uint8_t> buffer(64 * 8);
    for (size_t i = 0; i < buffer.size(); ++i) buffer[i] = static_cast<uint8_t>(1 + i % 200);
    ShadowSurfaceRecord* virt = VirtualFor(buffer.data(), 64, 64, 8);
    ASSERT_NE(virt, nullptr);
    ASSERT_NE(virt->overlay, nullptr);
    Reconcile(virt, buffer.data(), 64, 0, 0, 0, 0);
    Cell(virt, 3, 2, kArt);
    virt->dirty = 1;
    for (int32_t y = 0; y < 8; ++y)
      for (int32_t x = 0; x < 64; ++x) Set(s, c.x + x, c.y + y, buffer[y * 64 + x]);
    TransferVirtuals(record, s->pixels, s->pitch);
    EXPECT_EQ(virt->matchValid, c.found ? 1u : 0u);
    EXPECT_EQ(At(record, c.x + 3, c.y + 2), c.found ? kArt : 0u);
    TearDown();
    SetUp();
  }
}

}  // namespace
