// The demo tree's start-up menu: "gfx/su/su.qxt" with its eight windows,
// "gfx/su/su.spb", the menu's fonts and the start-year descriptions.
#pragma once

#include <filesystem>

#include "fixtures/qxt_writer.h"

bool WriteDemoStartup(const std::filesystem::path& root);
// The layout alone, for the tests that click through it.
QxtLayout DemoStartupLayout();
