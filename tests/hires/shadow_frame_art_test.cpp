#include "hires/shadow_frame_art.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "fixtures/png_writer.h"
#include "hires_fixture.h"

namespace {

using FrameArt = Hires;

constexpr char kBundle[] = "gfx/su/su.spb";

ShadowIdentity IdentityOf(const char* path, uint32_t entry, uint32_t width, uint32_t height) {
  ShadowIdentity identity{};
  strcpy(identity.path, path);
  identity.entry = entry;
  identity.width = width;
  identity.height = height;
  return identity;
}

// Distinct pixels, so every enlarged block can be told apart.
std::vector<uint32_t> Gradient(uint32_t width, uint32_t height) {
  std::vector<uint32_t> pixels;
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x) pixels.push_back(0xFF000000u | y << 8 | x);
  return pixels;
}

struct Art {
  std::vector<uint32_t> pixels;
  uint32_t width = 0, height = 0;
};

Art Load(const ShadowIdentity& identity, int scale) {
  Art art;
  uint32_t* pixels = LoadFramePng(&identity, scale, &art.width, &art.height);
  if (pixels != nullptr) art.pixels.assign(pixels, pixels + size_t{art.width} * art.height);
  free(pixels);
  return art;
}

TEST_F(FrameArt, PngKindsDecodeToArgb) {
  struct Case {
    uint32_t expected;
    PngKind kind;
    std::vector<uint8_t> sample;
  } cases[] = {{0xFF404040, PngKind::Grey, {0x40}},
               {0x80404040, PngKind::GreyAlpha, {0x40, 0x80}},
               {0xFF102030, PngKind::Rgb, {0x10, 0x20, 0x30}},
               {0x40102030, PngKind::Rgba, {0x10, 0x20, 0x30, 0x40}}};
  std::vector<AssetPackFile> files;
  for (size_t i = 0; i < std::size(cases); ++i) {
    std::vector<uint8_t> samples;
    for (int n = 0; n < 4; ++n) samples.insert(samples.end(), cases[i].sample.begin(), cases[i].sample.end());
    files.push_back({AssetPackArtName(kBundle, 2, static_cast<uint32_t>(i), 0), WritePng(cases[i].kind, 2, 2, samples)});
  }
  TurnOn(2, files);
  for (size_t i = 0; i < std::size(cases); ++i) {
    Art art = Load(IdentityOf(kBundle, static_cast<uint32_t>(i), 1, 1), 2);
    EXPECT_EQ(art.pixels, std::vector<uint32_t>(4, cases[i].expected)) << i;
  }
}

TEST_F(FrameArt, TwoTimesArtIsDoubledForFourAndWinsOverALaterPack) {
  Mount({{"first", {{AssetPackArtName(kBundle, 2, 1, 0), WritePngArgb(4, 2, Gradient(4, 2))}}},
         {"second", {{AssetPackArtName(kBundle, 4, 1, 0), SolidArtPng(8, 4, 0xFF00FF00)}}}});
  ASSERT_EQ(Decide({{"SALTMARROW_HIRES_SCALE", "4"}, {"SALTMARROW_HIRES_TRACE", "1"}}), 4);
  Art art = Load(IdentityOf(kBundle, 1, 2, 1), 4);
  ASSERT_EQ(art.width, 8u);
  ASSERT_EQ(art.height, 4u);
  std::vector<uint32_t> source = Gradient(4, 2);
  for (uint32_t y = 0; y < 4; ++y)
    for (uint32_t x = 0; x < 8; ++x) EXPECT_EQ(art.pixels[y * 8 + x], source[(y / 2) * 4 + x / 2]) << x << "," << y;
  EXPECT_EQ(CountLines("/first\\gfx/su/su.spb/2x/e01_f000.png uses 2x art enlarged for 4x"), 1);
}

TEST_F(FrameArt, NamesSizesAndTheLaunchFallback) {
  std::vector<AssetPackFile> files = {
      {AssetPackArtName(kBundle, 4, 1, 0), SolidArtPng(8, 4, 0xFF000001)},
      {AssetPackArtName(kBundle, 0, 2, 0), SolidArtPng(8, 4, 0xFF000002)},       // flat name
      {AssetPackArtName(kBundle, 4, 0, 0), SolidArtPng(8, 4, 0xFF000003)},       // the menu plate
      {AssetPackArtName(kBundle, 4, 3, 0), SolidArtPng(5, 5, 0xFF000004)},       // the wrong size
      {AssetPackArtName(kBundle, 4, 4, 0), SolidArtPng(12, 8, 0xFF000005)},      // the atlas rectangle
      {AssetPackArtName(kBundle, 4, 5, 0), {0x89, 'P', 'N', 'G', 1, 2, 3, 4}},  // no PNG
  };
  TurnOn(4, files);
  struct Case {
    uint32_t colour;  // 0: no art
    const char* path;
    uint32_t entry;
  } cases[] = {{0xFF000001, kBundle, 1}, {0xFF000002, kBundle, 2}, {0xFF000003, "gfx/su/su.spb/launch", 0},
               {0, "gfx/su/su.spb/other", 0}, {0, kBundle, 3}, {0xFF000005, kBundle, 4}, {0, kBundle, 5},
               {0, kBundle, 9}};
  for (const Case& c : cases) {
    ShadowIdentity identity = IdentityOf(c.path, c.entry, 2, 1);
    if (c.entry == 4) {
      identity.atlasWidth = 3;
      identity.atlasHeight = 2;
    }
    Art art = Load(identity, 4);
    SCOPED_TRACE(std::string(c.path) + " entry " + std::to_string(c.entry));
    EXPECT_EQ(art.pixels.empty(), c.colour == 0);
    if (c.colour != 0) {
      EXPECT_EQ(art.pixels[0], c.colour);
    }
  }
  EXPECT_EQ(CountLines("/demo\\gfx/su/su.spb/4x/e03_f000.png is 5x5, expected 8x4 (2x1 at 4x); ignored"), 1);
  EXPECT_EQ(CountLines("/demo\\gfx/su/su.spb/4x/e05_f000.png does not decode: "), 1);
  EXPECT_EQ(LogLines().size(), 3u);  // the switch's line and these two
}

}  // namespace
