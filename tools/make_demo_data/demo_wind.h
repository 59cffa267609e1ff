// The demo tree's wind banks and fleet rations.
#pragma once

#include <filesystem>

// "data/winds.wmp" (60 banks of a smooth field, each month's weights
// summing to 100) and "Data/Econ/PlayConsum.txt" (food, fruit, livestock
// and rum rations of 1 per person and day).
bool WriteDemoWindAndRations(const std::filesystem::path& root);
