// The demo tree's cursor bundles: the fixture's nine one-cel animations.
#pragma once

#include <filesystem>

bool WriteDemoCursor(const std::filesystem::path& root);
