// The demo tree's end-game view: "gfx/eg/eg.qxt" with its twelve windows,
// "gfx/eg/eg.spb" and the view's fonts "gfx/eg/eg.fst" and "gfx/eg/fonts.spb".
#pragma once

#include <filesystem>

bool WriteDemoEndgame(const std::filesystem::path& root);
