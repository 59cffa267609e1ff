// The demo tree's world navigation set, "data/nr/main.nf" and "main.roo",
// drawn from the demo world's nodes and lanes.
#pragma once

#include <filesystem>

bool WriteDemoNavigation(const std::filesystem::path& root);
