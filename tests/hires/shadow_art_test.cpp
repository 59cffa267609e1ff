#include "hires/shadow_art.h"

#include <gtest/gtest.h>

#include "fixtures/png_writer.h"
#include "hires_fixture.h"

namespace {

using Art = Hires;

std::vector<uint32_t> Pixels(uint32_t* pixels, uint32_t width, uint32_t height) {
  std::vector<uint32_t> out;
  if (pixels != nullptr) out.assign(pixels, pixels + size_t{width} * height);
  ShadowFreePixels(pixels);
  return out;
}

TEST_F(Art, EachChannelCountDecodesByItsOwnRule) {
  struct Case {
    uint32_t expected;
    uint32_t channels;
    PngKind kind;
    std::vector<uint8_t> sample;
  } cases[] = {{0x00000040, 1, PngKind::Grey, {0x40}},  // data, not art: alpha 0
               {0x80404040, 2, PngKind::GreyAlpha, {0x40, 0x80}},
               {0xFF102030, 3, PngKind::Rgb, {0x10, 0x20, 0x30}},
               {0x40102030, 4, PngKind::Rgba, {0x10, 0x20, 0x30, 0x40}}};
  std::vector<AssetPackFile> files;
  for (const Case& c : cases) {
    std::vector<uint8_t> samples;
    for (int n = 0; n < 6; ++n) samples.insert(samples.end(), c.sample.begin(), c.sample.end());
    files.push_back({"art/" + std::to_string(c.channels) + ".png", WritePng(c.kind, 3, 2, samples)});
  }
  files.push_back({"art/broken.png", {0x89, 'P', 'N', 'G', 0, 0}});
  files.push_back({"art/portable.png", {'P', '6', ' ', '1', ' ', '1', ' ', '2', '5', '5', '\n', 1, 2, 3}});
  TurnOn(2, files);
  for (const Case& c : cases) {
    uint32_t width = 0, height = 0, channels = 0;
    std::string path = "ART\\" + std::to_string(c.channels) + ".png";
    uint32_t* pixels = ShadowLoadPng(path.c_str(), &width, &height, &channels);
    EXPECT_EQ(channels, c.channels);
    EXPECT_EQ(width, 3u);
    EXPECT_EQ(height, 2u);
    EXPECT_EQ(Pixels(pixels, width, height), std::vector<uint32_t>(6, c.expected)) << c.channels;
  }
  uint32_t width = 7, height = 7;
  EXPECT_EQ(ShadowLoadPng("art/broken.png", &width, &height, nullptr), nullptr);
  EXPECT_EQ(width, 0u);
  EXPECT_EQ(CountLines("/demo\\art/broken.png does not decode: "), 1);
  // Another format the decoder would read is no art.
  EXPECT_EQ(ShadowLoadPng("art/portable.png", &width, &height, nullptr), nullptr);
  EXPECT_EQ(CountLines("/demo\\art/portable.png does not decode: not a PNG file"), 1);
  EXPECT_EQ(ShadowLoadPng("art/absent.png", &width, &height, nullptr), nullptr);
  EXPECT_EQ(LogLines().size(), 3u);  // the switch's line and the two refused files'
}

TEST_F(Art, TwoTimesArtFromTheFirstPackIsDoubledForFour) {
  std::vector<uint32_t> source;
  for (uint32_t i = 0; i < 60; ++i) source.push_back(0xFF000000u | i);
  Mount({{"a", {{"art/2x/f.png", WritePngArgb(10, 6, source)}}}, {"b", {{"art/4x/f.png", SolidArtPng(20, 12, ~0u)}}}});
  ASSERT_EQ(Decide({{"SALTMARROW_HIRES_SCALE", "4"}, {"SALTMARROW_HIRES_TRACE", "1"}}), 4);
  uint32_t width = 0, height = 0;
  std::vector<uint32_t> art =
      Pixels(ShadowLoadScaledPng("art/4x/f.png", "art/2x/f.png", 4, &width, &height, nullptr), 20, 12);
  ASSERT_EQ(width, 20u);
  ASSERT_EQ(height, 12u);
  ASSERT_EQ(art.size(), 240u);
  for (uint32_t y = 0; y < 12; ++y)
    for (uint32_t x = 0; x < 20; ++x) EXPECT_EQ(art[y * 20 + x], source[(y / 2) * 10 + x / 2]) << x << "," << y;
  EXPECT_EQ(CountLines("/a\\art/2x/f.png uses 2x direct art enlarged for 4x"), 1);
  // Without a fallback, or at 2x, only the path itself counts.
  EXPECT_EQ(Pixels(ShadowLoadScaledPng("art/4x/f.png", nullptr, 4, &width, &height, nullptr), width, height).size(),
            240u);
  EXPECT_EQ(ShadowLoadScaledPng("art/2x/g.png", "art/2x/f.png", 2, &width, &height, nullptr), nullptr);
}

}  // namespace
