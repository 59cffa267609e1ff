// Writes one file of the demo data tree, making its directories.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// False, with a line on stderr, when the file cannot be written.
bool WriteDemoFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
