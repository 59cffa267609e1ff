// The demo tree's palette picture, the game palette and its first sprite bundle.
#pragma once

#include <filesystem>

bool WriteDemoGraphics(const std::filesystem::path& root);
