#include "hires/shadow_notify_draws.h"

#include <gtest/gtest.h>

#include "fixtures/png_writer.h"
#include "fixtures/test_surfaces.h"
#include "hires_fixture.h"
#include "platform/platform_core.h"
#include "runtime/replay/replay.h"
#include "sprite_bundle_stand_in.h"

namespace {

constexpr char kBundle[] = "gfx/art.spb";
constexpr int32_t kPitch = 128;

// Record mode: prefetches load at once, so no worker runs beside the test.
class Drawn : public Hires {
 protected:
  void SetUp() override {
    Hires::SetUp();
    ReplaySetModeForTest(kReplayRecord);
  }
  void TearDown() override {
    ReplaySetModeForTest(kReplayOff);
    SetShadowButtonArt({});
    Hires::TearDown();
  }
  std::vector<uint8_t> buffer_ = std::vector<uint8_t>(kPitch * 32, 7);
  RECT all_ = {0, 0, kPitch - 1, 31};
};

std::vector<uint32_t> Gradient(uint32_t width, uint32_t height) {
  std::vector<uint32_t> pixels;
  for (uint32_t i = 0; i < width * height; ++i) pixels.push_back(0xFF000000u | i);
  return pixels;
}

TEST_F(Drawn, TheMirrorIsRefreshedOverTheDrawnRectangleInsideTheBuffer) {
  TurnOn(2);
  StandInBundles bundles;
  const OriginalSpriteFrame* frame = bundles.Frame(bundles.Add(0, kBundle, 1, 32, 4), 0);
  ShadowSpriteDrawnToMemory(buffer_.data(), kPitch, frame, -10, 5, &all_, 0, 0);
  ShadowSurfaceRecord* record = VirtualFor(buffer_.data(), kPitch, kPitch, 32);
  ASSERT_NE(record, nullptr);
  for (int32_t y = 5; y < 9; ++y)
    for (int32_t x = 0; x < 40; ++x) buffer_[y * kPitch + x] = 9;  // the game's next draw
  ShadowSpriteDrawnToMemory(buffer_.data(), kPitch, frame, -10, 5, &all_, 0, 0);
  for (int32_t x = 0; x < 40; ++x) EXPECT_EQ(record->mirror[6 * kPitch + x], x <= 21 ? 9 : 7) << x;
  EXPECT_EQ(record->dirty, 1u);
  // A frame cut from an atlas is never handled.
  OriginalSpriteFrame atlas = *frame;
  atlas.ownerEntry = &atlas;
  std::vector<uint8_t> other(kPitch * 32);
  ShadowSpriteDrawnToMemory(other.data(), kPitch, &atlas, 0, 0, &all_, 0, 0);
  EXPECT_EQ(g_surfaceCount, 1);
}

TEST_F(Drawn, CachedArtIsBlendedAtTheScaledPlaceAndMirroredInItsRectangle) {
  TurnOn(2, {{AssetPackArtName(kBundle, 2, 0, 0), WritePngArgb(8, 4, Gradient(8, 4))}});
  StandInBundles bundles;
  const OriginalSpriteFrame* frame = bundles.Frame(bundles.Add(0, kBundle, 1, 4, 2), 0);
  ShadowSpriteDrawnToMemory(buffer_.data(), kPitch, frame, 1, 0, &all_, 1, 0);
  ShadowSurfaceRecord* record = VirtualFor(buffer_.data(), kPitch, kPitch, 32);
  ASSERT_NE(record, nullptr);
  std::vector<uint32_t> art = Gradient(8, 4);
  size_t overlayWidth = 2 * kPitch;
  for (uint32_t y = 0; y < 4; ++y)
    for (uint32_t x = 0; x < 10; ++x)
      EXPECT_EQ(record->overlay[y * overlayWidth + x], x < 2 ? 0 : art[y * 8 + (7 - (x - 2))]) << x << "," << y;
  EXPECT_EQ(record->overlay[4 * overlayWidth + 2], 0u);
}

TEST_F(Drawn, ButtonArtIsCentredOnTheFrameAndNeverMirrored) {
  TurnOn(2);
  static const std::vector<uint32_t> button(100 * 40, 0xFF112233);
  SetShadowButtonArt({[](const char*, uint32_t, uint32_t, uint32_t* w, uint32_t* h) {
                        *w = 40, *h = 20;
                        return 0;
                      },
                      [](int, int, uint32_t* w, uint32_t* h) -> const uint32_t* {
                        *w = 100, *h = 40;
                        return button.data();
                      }});
  StandInBundles bundles;
  const OriginalSpriteFrame* frame = bundles.Frame(bundles.Add(0, kBundle, 1, 40, 20), 0);
  ShadowSpriteDrawnToMemory(buffer_.data(), kPitch, frame, 20, 3, &all_, 1, 1);
  ShadowSurfaceRecord* record = VirtualFor(buffer_.data(), kPitch, kPitch, 32);
  ASSERT_NE(record, nullptr);
  size_t overlayWidth = 2 * kPitch;
  EXPECT_EQ(record->overlay[6 * overlayWidth + 30], 0xFF112233u);  // (80 - 100) / 2 = 10 left of 2 x 20
  EXPECT_EQ(record->overlay[6 * overlayWidth + 29], 0u);
  EXPECT_EQ(record->overlay[6 * overlayWidth + 129], 0xFF112233u);
  EXPECT_EQ(record->overlay[6 * overlayWidth + 130], 0u);
  EXPECT_EQ(record->overlay[5 * overlayWidth + 30], 0u);
}

TEST_F(Drawn, OrdinaryDrawsAreTracedOneInFiveHundredAndAtMostFourThousand) {
  TurnOn(2);
  g_trace = 2;
  StandInBundles bundles;
  const OriginalSpriteFrame* frame = bundles.Frame(bundles.Add(0, kBundle, 1, 4, 4), 0);
  for (int draw = 0; draw < 2001; ++draw) ShadowSpriteDrawnToMemory(buffer_.data(), kPitch, frame, 2, 3, &all_, 0, 0);
  EXPECT_EQ(CountLines("shadow: draw without pack frame at (2,3) 4x4 onto surface "), 5);
  g_blendTraces = kShadowBlendTraceLimit - 1;
  g_blendCount = 0;
  for (int draw = 0; draw < 1001; ++draw) ShadowSpriteDrawnToMemory(buffer_.data(), kPitch, frame, 2, 3, &all_, 0, 0);
  EXPECT_EQ(CountLines("shadow: draw without pack frame at (2,3) 4x4 onto surface "), 6);
}

TEST_F(Drawn, APlateIsSeededOnceItsArtIsDecodedAndOnlyAtItsOwnSize) {
  TurnOn(2);
  void* object = nullptr;
  ASSERT_EQ(DirectDrawCreate(nullptr, &object, nullptr), 0);
  auto* draw = static_cast<DrawFace*>(object);
  StandInBundles bundles;
  const OriginalSpriteFrame* frame = bundles.Frame(bundles.Add(0, kBundle, 1, 2, 2), 0);
  struct Case {
    uint32_t artWidth;  // of the decoded plate; the surface is 8 x 4
    uint32_t plateState;
  } cases[] = {{16, 2}, {8, 1}};
  for (const Case& c : cases) {
    ShimSurface* surface = CreateTestSurface(draw, 8, 4);
    OriginalSpriteEntry* plate = bundles.Add(0, "gfx/plate.spb", 0);
    plate->atlasSurface = surface;
    plate->atlasRowBytes = 8;
    plate->atlasRows = 4;
    ShadowIdentity identity{};
    ASSERT_EQ(IdentifyWholeAtlas(surface, &identity), 1);
    char key[kShadowKeySize];
    ShadowIdentityKey(identity, key, sizeof key);
    ShadowCacheEntry* decoding = CacheInsert(key, identity);
    decoding->pending = 1;
    ShadowSpriteDrawn(surface, frame, 0, 0, nullptr, 0, 0);
    ShadowSurfaceRecord* record = SurfaceFor(surface);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->plateState, 0u);
    auto* art = static_cast<uint32_t*>(malloc(c.artWidth * 8 * 4));
    for (uint32_t i = 0; i < c.artWidth * 8; ++i) art[i] = 0xFF000000u | i;
    CacheStorePixels(decoding, art, c.artWidth, 8);
    decoding->pending = 0;
    ShadowSpriteDrawn(surface, frame, 0, 0, nullptr, 0, 0);
    EXPECT_EQ(record->plateState, c.plateState);
    EXPECT_EQ(record->overlay[17], c.plateState == 2 ? 0xFF000011u : 0u);
    surface->table->Release(surface);
    ShadowReleaseRecord(record);
    --g_surfaceCount;
  }
  draw->table->Release(draw);
}

}  // namespace
