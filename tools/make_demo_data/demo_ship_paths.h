// The demo tree's ship data: the attack paths "data/normal.path", a few
// records for each attack order, and the class behaviour table
// "data/normal.txt" with its seven sections.
#pragma once

#include <filesystem>

bool WriteDemoShipPaths(const std::filesystem::path& root);
