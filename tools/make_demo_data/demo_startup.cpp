#include "demo_startup.h"

#include "demo_file.h"
#include "fixtures/bmp_writer.h"
#include "fixtures/sprite_bundle_writer.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kGridWidth = 1600;
constexpr int32_t kGridHeight = 1054;

// 1 bit a cell: clear sea with one block of set cells in the middle.
BmpSpec WorldMapGrid() {
  BmpSpec spec;
  spec.width = kGridWidth;
  spec.height = kGridHeight;
  spec.bitsPerPixel = 1;
  spec.colours = {0x000000, 0xffffff};
  const int32_t rowBytes = kGridWidth / 8;
  spec.pixels.assign(static_cast<size_t>(rowBytes) * kGridHeight, 0);
  for (int32_t y = 400; y < 600; ++y)
    for (int32_t x = 80; x < 120; ++x) spec.pixels[static_cast<size_t>(y) * rowBytes + x] = 0xff;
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
