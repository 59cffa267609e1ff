#include "demo_graphics.h"

#include "demo_file.h"
#include "fixtures/bmp_writer.h"
#include "fixtures/byte_writer.h"
#include "fixtures/raw_table_writer.h"
#include "fixtures/sprite_bundle_writer.h"

namespace fs = std::filesystem;

namespace {

// The built-in palette: a grey ramp in the first 16 entries, then sea,
// sand and wood tones; 0 stays black and 255 white (the atlas key).
uint32_t PaletteColour(uint32_t i) {
  if (i < 16) return i * 0x111111;
  if (i == 255) return 0xFFFFFF;
  uint32_t band = (i - 16) / 60;
  uint32_t t = (i - 16) % 60;
  uint32_t rgb[4][3] = {{0, 2 * t, 80 + 2 * t}, {150 + t, 130 + t, 60 + t}, {60 + 2 * t, 40 + t, 20}, {20, 80 + 2 * t, 20 + t}};
  return rgb[band][0] << 16 | rgb[band][1] << 8 | rgb[band][2];
}

std::vector<uint32_t> DemoPalette() {
  std::vector<uint32_t> colours;
  for (uint32_t i = 0; i < 256; ++i) colours.push_back(PaletteColour(i));
  return colours;
}

// A 16 x 16 swatch of every palette index, carrying the palette.
BmpSpec PaletteSwatch() {
  BmpSpec spec;
  spec.width = 16;
  spec.height = 16;
  spec.colours = DemoPalette();
  for (uint32_t row = 0; row < 16; ++row)
    for (uint32_t x = 0; x < 16; ++x) spec.pixels.push_back(static_cast<uint8_t>((15 - row) * 16 + x));
  return spec;
}

// Flat-coloured window parts in an atlas, and a tile behind client areas.
SpbBundle Components() {
  SpbEntry parts;
  parts.name = "frame";
  parts.atlasRowBytes = 32;
  parts.atlasRows = 8;
  for (uint32_t y = 0; y < 8; ++y)
    for (uint32_t x = 0; x < 32; ++x) parts.atlas.push_back(static_cast<uint8_t>(x / 8 == 3 ? 255 : 20 + x / 8));
  for (int32_t i = 0; i < 4; ++i) parts.frames.push_back({8 * i, 0, 8, 8});
  SpbEntry tile;
  tile.name = "tile";
  tile.atlasRowBytes = 16;
  tile.atlasRows = 16;
  for (uint32_t i = 0; i < 256; ++i) tile.atlas.push_back(static_cast<uint8_t>(140 + (i / 16 + i % 16) % 4));
  tile.frames.push_back({0, 0, 16, 16});
  SpbEntry marker;
  marker.name = "marker";
  marker.rle = true;
  marker.frames.push_back({0, 0, 3, 3});
  marker.streams.push_back(EncodeRleFrame({{-1, 200, -1}, {200, 201, 200}, {-1, 200, -1}}));
  SpbBundle bundle;
  bundle.entries = {parts, tile, marker};
  return bundle;
}

}  // namespace

bool WriteDemoGraphics(const fs::path& root) {
  // Spelled in another case than the game asks for them: the game's path
  // mapping must find them all the same.
  // The game palette; the game writes its translucency table "data/trans.dat" itself.
  return WriteDemoFile(root / "gfx" / "Palette.BMP", WriteBmp(PaletteSwatch())) &&
         WriteDemoFile(root / "data" / "Palette.DAT", WriteRawPalette(DemoPalette())) &&
         WriteDemoFile(root / "data" / "Components.SPB", WriteSpriteBundle(Components()));
}
