// The demo tree's sailing view files: the six sprite bundles and five
// animation bundles under "gfx/ss/", the layout "gfx/ss/ss.qxt", the fonts
// "gfx/ss/fonts.spb" and "gfx/ss/ss.fst", the scenery placements
// "Data/Mountains.dat" (one mountain inside each island) and
// "Data/Towns.dat" (an icon at each demo town), the music and the three
// thunder sounds (short and silent).
#pragma once

#include <filesystem>

bool WriteDemoSailingView(const std::filesystem::path& root);
