// The demo tree's gameplay tuning file.
#pragma once

#include <filesystem>

// "data/normal.dat": the default scalars with 60 starting sailors, so a new
// career shows the overlay; the tables beyond keep the built-in defaults.
bool WriteDemoTuning(const std::filesystem::path& root);
