// The demo tree's sailing terrain files: the 30 transition-tile atlases
// "gfx/ss/tiles/*.bmp" (a tile for every ring pattern, drawn toward the
// ring positions in flat grass, jungle, rock and sand tones, water left as
// key 0 for the base to show), the water texture "gfx/watertextures.bmp"
// (128 pixels a row, a blue ramp) and the fade table "data/fade.dat" (each
// colour's ramp from dark to full by shade).
#pragma once

#include <filesystem>

bool WriteDemoSailingTerrain(const std::filesystem::path& root);
