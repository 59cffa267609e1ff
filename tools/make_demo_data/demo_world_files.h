// The demo tree's world data files.
#pragma once

#include <filesystem>

// The 16 officer-name files (a few words each, in a directory spelled in
// another case than the game asks for), "Data/MapYearData.dat",
// "Data/SinTable.dat" and "gfx/officers.spb" (three portraits).
bool WriteDemoWorldFiles(const std::filesystem::path& root);
