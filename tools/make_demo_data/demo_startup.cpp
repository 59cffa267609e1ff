#include "demo_startup.h"

#include "demo_file.h"
#include "demo_world.h"
#include "fixtures/bmp_writer.h"
#include "fixtures/sprite_bundle_writer.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kGridWidth = 1600;
constexpr int32_t kGridColumns = 1580;
constexpr int32_t kGridHeight = 1054;
constexpr int64_t kWorldWidth = 245760000;
constexpr int64_t kWorldHeight = 163840000;

// 1 bit a cell, 1 for open water: the demo world's islands cleared, each
// cell by its centre (the game rounds a point to the nearest cell).
BmpSpec WorldMapGrid() {
  BmpSpec spec;
  spec.width = kGridWidth;
  spec.height = -kGridHeight;
  spec.bitsPerPixel = 1;
  spec.colours = {0x000000, 0xffffff};
  const int32_t rowBytes = kGridWidth / 8;
  spec.pixels.assign(static_cast<size_t>(rowBytes) * kGridHeight, 0xff);
  for (int32_t row = 0; row < kGridHeight; ++row)
    for (int32_t column = 0; column < kGridColumns; ++column)
      if (DemoPointIsLand(column * kWorldWidth / kGridColumns, row * kWorldHeight / kGridHeight))
        spec.pixels[static_cast<size_t>(row) * rowBytes + column / 8] &= static_cast<uint8_t>(~(0x80 >> (column % 8)));
  return spec;
}

// One small frame of sky blue.
SpbBundle Sky() {
  SpbEntry sky;
  sky.name = "sky";
  sky.rle = true;
  sky.frames.push_back({0, 0, 4, 2});
  sky.streams.push_back(EncodeRleFrame({{130, 130, 131, 131}, {131, 131, 130, 130}}));
  SpbBundle bundle;
  bundle.entries = {sky};
  return bundle;
}

}  // namespace

bool WriteDemoStartupPictures(const fs::path& root) {
  return WriteDemoFile(root / "gfx" / "ms2" / "cm.bmp", WriteBmp(WorldMapGrid())) &&
         WriteDemoFile(root / "gfx" / "Sky.SPB", WriteSpriteBundle(Sky()));
}
