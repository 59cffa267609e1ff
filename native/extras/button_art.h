// Button art from asset packs, one of the switched-off extensions.
#pragma once

#include <cstdint>

void ButtonArtInitialize();
// The record naming a sprite frame, with its rectangle's size, or -1. The
// table stays empty until the packs' button art is read, so every frame
// answers -1.
int ButtonArtFind(const char* path, uint32_t entry, uint32_t frame, uint32_t* width, uint32_t* height);
// A record's pixels at the scale, or null (always, while the table is empty).
const uint32_t* ButtonArtPixels(int index, int scale, uint32_t* width, uint32_t* height);
