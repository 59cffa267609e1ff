// The demo tree's movie: a short Smacker file under video/.
#pragma once

#include <filesystem>

// Writes root/video/demo.smk; false (after a message on stderr) on failure.
bool WriteDemoMovie(const std::filesystem::path& root);
