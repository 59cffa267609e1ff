// The demo tree's Caribbean map: "gfx/ms2/fonts.spb", "ms.fst", "ms2.spb"
// (the two map pictures of the demo islands, markers, bars, wind arrows,
// filter looks, legend), "ms2Animation.spb" and ".anb" (an icon per ship
// type, the five flag animations), "ms2.qxt" (the main window and the eight
// panels) and short silent sounds for the map.
#pragma once

#include <filesystem>

bool WriteDemoMap(const std::filesystem::path& root);
