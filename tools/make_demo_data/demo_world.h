// The demo tree's world data files.
#pragma once

#include <filesystem>

// The 16 officer-name files (a few words each; one directory spelled in
// another case than the game asks for) and "Data/MapYearData.dat".
bool WriteDemoWorld(const std::filesystem::path& root);
