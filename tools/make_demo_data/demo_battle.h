// The demo tree's battle view files under "gfx/bs/": the layout "bs.qxt",
// the panels' sprites "bs.spb", the fonts "fonts.spb" and "bs.fst", the
// art of the seven animation rows (".spb" and ".anb"), and the battle music
// (short and silent). The people and buildings rows stay missing: the view
// counts and skips them.
#pragma once

#include <filesystem>

bool WriteDemoBattle(const std::filesystem::path& root);
