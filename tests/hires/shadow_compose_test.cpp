#include "hires/shadow_compose.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "fixtures/test_surfaces.h"
#include "hires_fixture.h"
#include "platform/platform_core.h"

namespace {

constexpr uint32_t kGrey = 0x00C8C8C8;  // 200, 200, 200
constexpr uint32_t kRed = 0x00FF0000;

class Compose : public Hires {
 protected:
  void Start(int scale, DWORD width = 4, DWORD height = 4) {
    TurnOn(scale);
    void* object = nullptr;
    ASSERT_EQ(DirectDrawCreate(nullptr, &object, nullptr), 0);
    draw_ = static_cast<DrawFace*>(object);
    surface_ = CreateTestSurface(draw_, width, height);
    // Index 5 at (0, 0), 100 at (1, 0), 9 at (1, 1), 0 elsewhere.
    PaintTestSurface(surface_, [](int32_t x, int32_t y) { return y == 0 ? (x == 0 ? 5 : x == 1 ? 100 : 0) : x == 1 && y == 1 ? 9 : 0; });
    record_ = SurfaceFor(surface_);
    ASSERT_NE(record_, nullptr);
    snapshot_.resize(width * height);
    output_.resize(size_t{width} * height * scale * scale);
  }
  void TearDown() override {
    g_baseValid = 0;
    memset(g_paletteAnimatedIndex, 0, sizeof g_paletteAnimatedIndex);
    g_composeCount = 0;
    g_composeTraces = 0;
    if (surface_ != nullptr) surface_->table->Release(surface_);
    if (draw_ != nullptr) draw_->table->Release(draw_);
    surface_ = nullptr;
    draw_ = nullptr;
    Hires::TearDown();
  }
  // Paints the first cell of the 8-bit pixel (x, y).
  void Paint(int32_t x, int32_t y, uint32_t pixel) {
    int s = g_scale;
    record_->overlay[static_cast<size_t>(y) * s * s * record_->width + static_cast<size_t>(x) * s] = pixel;
  }
  int Run(const std::vector<uint32_t>& palette, uint32_t width = 4, uint32_t height = 4) {
    return ShadowComposeNow(surface_, width, height, palette.data(), nullptr, nullptr, snapshot_.data(),
                            output_.data());
  }
  uint32_t Out(int32_t x, int32_t y) const { return output_[static_cast<size_t>(y) * g_scale * 4 + x]; }

  DrawFace* draw_ = nullptr;
  ShimSurface* surface_ = nullptr;
  ShadowSurfaceRecord* record_ = nullptr;
  std::vector<uint8_t> snapshot_;
  std::vector<uint32_t> output_;
};

std::vector<uint32_t> Flat(uint32_t colour) { return std::vector<uint32_t>(256, colour); }

TEST_F(Compose, FadesOfTheBasePaletteApplyToTheArt) {
  struct Case {
    const char* name;
    std::vector<uint32_t> base, next;
    uint32_t art, expected;  // the art at (1, 0) and its composed colour
  };
  std::vector<uint32_t> white = Flat(0x00FFFFFF);
  const Case cases[] = {
      {"equal palette", Flat(kGrey), Flat(kGrey), 0xFFC86432, 0xFFC86432},
      {"halved", Flat(kGrey), Flat(0x00646464), 0xFFC8C8C8, 0xFF646464},
      {"full white", Flat(kGrey), white, 0xFF102030, 0xFFFFFFFF},
      {"all-black base", Flat(0), Flat(0x00010101), 0xFFC8C8C8, 0xFFC8C8C8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(2);
    Paint(1, 0, c.art);
    ASSERT_EQ(Run(c.base), 1);
    EXPECT_EQ(g_baseValid, 1);
    EXPECT_EQ(memcmp(g_basePalette, c.base.data(), 1024), 0);
    EXPECT_EQ(Out(2, 0), 0xFF000000u | c.art);  // the first frame shows the art as painted
    ASSERT_EQ(Run(c.next), 1);
    EXPECT_EQ(Out(2, 0), c.expected);
    EXPECT_EQ(Out(3, 0), 0xFF000000u | c.next[100]);  // an unpainted pixel of the cell
    EXPECT_EQ(memcmp(g_basePalette, c.base.data(), 1024), 0) << "a fade keeps the base";
    TearDown();
    SetUp();
  }
}

TEST_F(Compose, AChangeNoFadeExplainsMarksExactlyTheChangedEntriesUntilTheNextEqualFrame) {
  Start(2);
  Paint(0, 0, 0xFF0000FF);  // index 5
  Paint(1, 0, 0xFF00FF00);  // index 100
  ASSERT_EQ(Run(Flat(kGrey)), 1);
  std::vector<uint32_t> next = Flat(kGrey);
  for (int i = 0; i < 40; ++i) next[i] = kRed;
  ASSERT_EQ(Run(next), 1);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(g_paletteAnimatedIndex[i], i < 40 ? 1 : 0) << i;
  EXPECT_EQ(memcmp(g_basePalette, next.data(), 1024), 0);
  EXPECT_EQ(Out(0, 0), 0xFF000000u | kRed);  // the game's colour, not the art
  EXPECT_EQ(Out(2, 0), 0xFF00FF00u);
  ASSERT_EQ(Run(next), 1);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(g_paletteAnimatedIndex[i], 0) << i;
  EXPECT_EQ(Out(0, 0), 0xFF0000FFu);
}

TEST_F(Compose, TranslucentArtMixesWithThePaletteColour) {
  Start(2);
  Paint(1, 0, 0x80C86432);
  std::vector<uint32_t> palette = Flat(0);
  ASSERT_EQ(Run(palette), 1);
  EXPECT_EQ(Out(2, 0), 0xFF000000u | (200 * 128 / 255) << 16 | (100 * 128 / 255) << 8 | (50 * 128 / 255));
}

TEST_F(Compose, AtFourTimesEachOutputPixelTakesItsEightBitPixel) {
  Start(4);
  std::vector<uint32_t> palette = Flat(0);
  palette[9] = 0x00123456;
  ASSERT_EQ(Run(palette), 1);
  EXPECT_EQ(Out(7, 5), 0xFF123456u);
  EXPECT_EQ(Out(8, 5), 0xFF000000u);
  EXPECT_EQ(Out(7, 8), 0xFF000000u);
}

TEST_F(Compose, ASizeOtherThanTheRecordsOrAnUnknownSurfaceDeclines) {
  Start(2);
  output_.assign(output_.size() * 4, 0x5A5A5A5A);
  EXPECT_EQ(Run(Flat(kGrey), 8, 4), 0);
  EXPECT_EQ(Run(Flat(kGrey), 4, 2), 0);
  ShimSurface stranger{};
  EXPECT_EQ(ShadowComposeNow(&stranger, 4, 4, Flat(kGrey).data(), nullptr, nullptr, snapshot_.data(), output_.data()),
            0);
  EXPECT_EQ(g_baseValid, 0);
  EXPECT_EQ(output_[0], 0x5A5A5A5Au);
  HiresScaleReset();
  Decide({});
  EXPECT_EQ(Run(Flat(kGrey)), 0);  // the renderer off
}

}  // namespace
