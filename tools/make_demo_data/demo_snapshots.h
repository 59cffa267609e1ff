// The demo tree's yearly town and governor files for a few towns (the start
// towns of the eras among them) and the town and ship snapshots of 1660.
#pragma once

#include <filesystem>

bool WriteDemoSnapshots(const std::filesystem::path& root);
