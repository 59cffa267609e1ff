// The sailing scene into test surfaces (a 96 x 80 back buffer, the 592 x 592
// cache): the cache is copied from the camera's place in its cell, sea
// sparkles are painted in their phase's colour on four pixels dithered by
// the counter, not within two pixels of the right or bottom edge, and the
// near town is ringed only while it is the selection.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "entity/entity.h"
#include "entity/image_vars.h"
#include "gfx/draw_state.h"
#include "gfx/image_vars.h"
#include "gfx/presentation_flags.h"
#include "os/clock.h"
#include "sailing_fixture.h"
#include "screens/sea/image_vars.h"
#include "terrain/image_vars.h"
#include "world/image_vars.h"

namespace {

constexpr int32_t kWidth = 96, kHeight = 80;
constexpr int32_t kPixel = 2560;
// A camera on a cell boundary: 10 cells of 16 sailing pixels.
constexpr int32_t kCameraX = 160 * kPixel, kCameraY = 320 * kPixel;
constexpr RECT kWholeBuffer = {0, 0, kWidth - 1, kHeight - 1};

uint64_t g_counter;
uint64_t CountingClock() { return g_counter++; }

class SailingSceneTest : public SailingTest {
 protected:
  void SetUp() override {
    SailingTest::SetUp();
    back_ = Surface(kWidth, kHeight);
    cache_ = Surface(592, 592);
    Paint(back_, [](int32_t, int32_t) -> uint8_t { return 0; });
    Paint(cache_, [](int32_t x, int32_t y) { return static_cast<uint8_t>(x + 7 * y); });
    g_backBufferSurface = back_;
    g_sailingCacheSurface = cache_;
    g_activeViewId = kViewSailing;
    g_viewportNode = nullptr;
    g_cameraOriginX = kCameraX;
    g_cameraOriginY = kCameraY;
    g_drawClipRect = kWholeBuffer;
    saved_ = g_entityClassSlots[2];
    g_entityClassSlots[2].head = nullptr;
    g_entityClassSlots[2].count = 0;
    g_targetTownIndex = kNoTargetTown;
    OsSetClockSource(CountingClock);
  }
  void TearDown() override {
    OsSetClockSource(nullptr);
    g_entityClassSlots[2] = saved_;
    g_targetTownIndex = kNoTargetTown;
    g_townIconPositionsX[3] = {};
    g_selectedNearbyIndex = g_nearbyEntityCount = 0;
    memset(g_nearbyEntities, 0, sizeof g_nearbyEntities);
    g_backBufferSurface = g_sailingCacheSurface = nullptr;
    g_activeViewId = 0;
    back_->table->Release(back_);
    cache_->table->Release(cache_);
    SailingTest::TearDown();
  }
  // A one-coloured cache, so that only the sparkles stand out.
  void PlainCache() {
    Paint(cache_, [](int32_t, int32_t) -> uint8_t { return 1; });
  }
  // A class-2 effect at the screen point, on the effect list.
  void AddEffect(int32_t x, int32_t y, uint32_t flags, int32_t phase) {
    auto& e = effects_.emplace_back();
    e.header.entityClass = 2;
    e.header.flags = flags;
    e.header.x = static_cast<uint32_t>(kCameraX + x * kPixel);
    e.header.y = static_cast<uint32_t>(kCameraY + y * kPixel);
    e.lifetime = phase;
  }
  void LinkEffects() {
    for (size_t i = 0; i + 1 < effects_.size(); ++i) effects_[i].header.classNext = &effects_[i + 1];
    g_entityClassSlots[2].head = effects_.empty() ? nullptr : &effects_[0];
    g_entityClassSlots[2].count = static_cast<uint32_t>(effects_.size());
  }
  void Render(const RECT& rectangle = kWholeBuffer) { RenderSailingScene(nullptr, &kWholeBuffer, &rectangle); }
  uint8_t At(const std::vector<uint8_t>& pixels, int32_t x, int32_t y) { return pixels[y * kWidth + x]; }

  ShimSurface* back_ = nullptr;
  ShimSurface* cache_ = nullptr;
  OriginalEntityClassSlot saved_{};
  std::vector<OriginalBuildingMarkerEffect> effects_ = std::vector<OriginalBuildingMarkerEffect>();
};

TEST_F(SailingSceneTest, CacheIsCopiedFromTheCamerasPlaceInItsCell) {
  const struct {
    int32_t cameraX, cameraY, left, top;
  } cases[] = {
      {kCameraX, kCameraY, 16, 16},
      {kCameraX + kPixel, kCameraY, 17, 16},
      {kCameraX + kPixel - 1, kCameraY + 15 * kPixel, 16, 31},
  };
  const RECT area = {4, 2, 35, 21};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left * 100 + c.top);
    Paint(back_, [](int32_t, int32_t) -> uint8_t { return 0; });
    g_cameraOriginX = c.cameraX;
    g_cameraOriginY = c.cameraY;
    Render(area);
    std::vector<uint8_t> pixels = Pixels(back_);
    for (int32_t y = area.top; y <= area.bottom; ++y)
      for (int32_t x = area.left; x <= area.right; ++x)
        ASSERT_EQ(At(pixels, x, y), static_cast<uint8_t>(c.left + x - 4 + 7 * (c.top + y - 2))) << x << ", " << y;
    EXPECT_EQ(At(pixels, 36, 2), 0);
    EXPECT_EQ(At(pixels, 4, 22), 0);
  }
}

TEST_F(SailingSceneTest, SparkleOfPhaseThreePaintsFourPixels) {
  PlainCache();
  AddEffect(10, 20, 0x1, 3);
  LinkEffects();
  Render();
  std::vector<uint8_t> pixels = Pixels(back_);
  for (int32_t y = 20; y <= 21; ++y)
    for (int32_t x = 10; x <= 11; ++x) EXPECT_EQ(At(pixels, x, y), 202) << x << ", " << y;
  EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 202), 4);
}

TEST_F(SailingSceneTest, SparklesNearTheRightAndBottomEdgesAndPlainEffectsAreSkipped) {
  PlainCache();
  const struct {
    int32_t x, y;
    uint32_t flags;
    bool painted;
  } cases[] = {
      {kWidth - 3, 5, 0x1, true},   {kWidth - 2, 5, 0x1, false}, {5, kHeight - 3, 0x1, true},
      {5, kHeight - 2, 0x1, false}, {-1, 5, 0x1, false},         {30, 30, 0x2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    effects_.clear();
    AddEffect(c.x, c.y, c.flags, 0);
    LinkEffects();
    Paint(back_, [](int32_t, int32_t) -> uint8_t { return 0; });
    Render();
    std::vector<uint8_t> pixels = Pixels(back_);
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 185), c.painted ? 4 : 0);
  }
}

TEST_F(SailingSceneTest, NearTownIsRingedOnlyWhileSelected) {
  PlainCache();
  OriginalEntity fleet{};
  g_nearbyEntities[0] = &fleet;
  g_nearbyEntityCount = 1;
  g_townIconPositionsX[3].x = static_cast<uint32_t>(kCameraX + 48 * kPixel);
  g_townIconPositionsX[3].y = static_cast<uint32_t>(kCameraY + 40 * kPixel);
  const struct {
    uint8_t town;
    uint32_t selection;
    bool ringed;
  } cases[] = {{3, 1, true}, {3, 0, false}, {kNoTargetTown, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int{c.town} * 10 + static_cast<int>(c.selection));
    g_targetTownIndex = c.town;
    g_selectedNearbyIndex = c.selection;
    Paint(back_, [](int32_t, int32_t) -> uint8_t { return 0; });
    Render();
    std::vector<uint8_t> pixels = Pixels(back_);
    EXPECT_EQ(At(pixels, 48 + 27, 40) == kTownRingColour, c.ringed);
    EXPECT_EQ(At(pixels, 48 - 28, 40) == kTownRingColour, c.ringed);
    EXPECT_EQ(At(pixels, 48, 40 + 26), 1);  // inside the ring: the cache
  }
}

}  // namespace
