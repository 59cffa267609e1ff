// The demo tree's voyage view: "gfx/voy/voy.spb", "gfx/voy/voy.qxt" and
// the fonts "gfx/ts/fonts.fst" and "gfx/ts/fonts.spb".
#pragma once

#include <filesystem>

bool WriteDemoVoyage(const std::filesystem::path& root);
