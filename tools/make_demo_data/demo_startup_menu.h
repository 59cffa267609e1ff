// The demo tree's start-up menu: "gfx/su/su.qxt" with its eight windows,
// "gfx/su/su.spb", the menu's fonts and the start-year descriptions.
#pragma once

#include <filesystem>

bool WriteDemoStartupMenu(const std::filesystem::path& root);
