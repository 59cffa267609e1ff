// The demo tree's world map grid.
#pragma once

#include <filesystem>

// "gfx/ms2/cm.bmp": a 1-bit 1600 x 1054 grid, open water (bits set) with a
// few blocks of land (bits clear).
bool WriteDemoWorldGrid(const std::filesystem::path& root);
