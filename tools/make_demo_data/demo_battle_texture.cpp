#include "demo_battle_texture.h"

#include "demo_file.h"
#include "fixtures/bmp_writer.h"

namespace {

// First tile row of each block and its colour in the demo palette (sea
// 16-75, sand 76-135, wood 136-195, green 196-255); the blocks follow the
// variant rows of categories 0 to 9, water and the default tile.
struct Block {
  int32_t firstRow;
  uint8_t colour;
};
constexpr Block kBlocks[] = {
    {0, 214},     // 0 open ground
    {640, 236},   // 1
    {1280, 100},  // 2
    {1728, 160},  // 3
    {2048, 180},  // 4 hills
    {2560, 204},  // 5
    {3008, 90},   // 6
    {3456, 150},  // 7
    {3712, 40},   // water (10, 12 to 16)
    {4224, 8},    // 8
    {4864, 12},   // 9 and 11: cliffs
    {5504, 5},    // the default tile and beyond
};

}  // namespace

uint8_t DemoBattleTexel(int32_t x, int32_t y) {
  uint8_t colour = kBlocks[0].colour;
  for (const Block& block : kBlocks)
    if (y >= block.firstRow) colour = block.colour;
  return static_cast<uint8_t>(colour + (((x >> 2) ^ (y >> 2)) & 1) * 2);
}

bool WriteDemoBattleTexture(const std::filesystem::path& root) {
  BmpSpec spec;
  spec.width = kDemoBattleTextureWidth;
  spec.height = -kDemoBattleTextureHeight;
  for (uint32_t i = 0; i < 256; ++i) spec.colours.push_back(i * 0x010101);
  spec.pixels.resize(static_cast<size_t>(kDemoBattleTextureWidth) * kDemoBattleTextureHeight);
  for (int32_t y = 0; y < kDemoBattleTextureHeight; ++y)
    for (int32_t x = 0; x < kDemoBattleTextureWidth; ++x)
      spec.pixels[static_cast<size_t>(y) * kDemoBattleTextureWidth + x] = DemoBattleTexel(x, y);
  return WriteDemoFile(root / "gfx" / "bigtextures.bmp", WriteBmp(spec));
}
