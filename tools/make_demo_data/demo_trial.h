// The demo tree's trial view: "gfx/ts/ts.qxt" with its five windows,
// "gfx/ts/ts.spb" and the view's fonts "gfx/ts/fonts.fst" and
// "gfx/ts/fonts.spb".
#pragma once

#include <filesystem>

bool WriteDemoTrial(const std::filesystem::path& root);
