// The demo tree's log book: "gfx/lb/lb.qxt" with its twelve windows,
// "gfx/lb/lb.spb" (the slider thumb at entry 3) and the log book's fonts
// "gfx/lb/fonts.spb" and "gfx/lb/lb.fst".
#pragma once

#include <filesystem>

bool WriteDemoLogBook(const std::filesystem::path& root);
