// The demo tree's other start-up files: the world map grid bitmap and the
// sky bundle.
#pragma once

#include <filesystem>

bool WriteDemoStartupPictures(const std::filesystem::path& root);
