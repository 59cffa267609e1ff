// The demo tree's battle terrain texture "gfx/bigtextures.bmp": 384 x 5,632
// texels of 32 x 64 tiles, each tile row in the flat colour of the
// category whose variants and pairs lie there, with a light checker.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

constexpr int32_t kDemoBattleTextureWidth = 384;
constexpr int32_t kDemoBattleTextureHeight = 5632;

// The palette index of texel (x, y), top row first.
uint8_t DemoBattleTexel(int32_t x, int32_t y);
bool WriteDemoBattleTexture(const std::filesystem::path& root);
