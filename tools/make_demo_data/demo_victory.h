// The demo tree's victory screen: "gfx/vs/vs.qxt" with its ten windows,
// "gfx/vs/vs.spb", the screen's fonts "gfx/vs/vs.fst" and
// "gfx/vs/fonts.spb", and the adviser's movies of the screen.
#pragma once

#include <filesystem>

bool WriteDemoVictory(const std::filesystem::path& root);
