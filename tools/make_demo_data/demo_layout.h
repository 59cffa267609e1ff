// The demo tree's custom-controls layout and a small animation bundle.
#pragma once

#include <filesystem>

bool WriteDemoLayout(const std::filesystem::path& root);
