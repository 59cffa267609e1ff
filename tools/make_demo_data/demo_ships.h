// The demo tree's ship bundles: "gfx/ships/<type>.spb" and ".anb" for the
// seven ship types, a flat-coloured hull in 64 directions each.
#pragma once

#include <filesystem>

bool WriteDemoShips(const std::filesystem::path& root);
