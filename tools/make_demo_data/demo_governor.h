// The demo tree's governor files: the 22 text files, the eight movies of
// every variant the demo governors show, and short silent speech for the
// demo governors' nations and kinds.
#pragma once

#include <filesystem>

bool WriteDemoGovernor(const std::filesystem::path& root);
