// The demo tree's small economy: the text tables of "Data/Econ/", the beach
// sites of "Data/Beaches.dat" and a few NPC ship tables (the others keep
// their built-in contents).
#pragma once

#include <filesystem>

bool WriteDemoEconomy(const std::filesystem::path& root);
