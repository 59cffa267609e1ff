// The demo towns' scenes: for each demo town an object file
// "Data/TownData/<town name>_1625.sf4" with a small town drawn on the land
// inland of its landing beach and its land graph "Data/NR/<town name>_1625.nf"
// (with its ".roo"), the outlines "Data/Bases/<kind>.vf" of every kind those
// towns use, with the four nations' church and governor files, and the
// kinds' flat-coloured art under "Graphics/Buildings/" as the town scene's
// art list names it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "fixtures/town_files.h"

constexpr int16_t kDemoTownObjectYear = 1625;

// The objects of a demo town (by town record index).
std::vector<TownObjectSpec> DemoTownObjects(uint8_t town);
// The outline files the demo towns' kinds need, relative to the tree's root.
std::vector<std::filesystem::path> DemoTownOutlinePaths();
// The sprite bundles of the kinds' art (each with its ".AnB" beside it).
std::vector<std::filesystem::path> DemoTownArtPaths();

bool WriteDemoTown(const std::filesystem::path& root);
