// The demo tree's yearly town and governor files for a few towns (the start
// towns of the eras among them) and the town and ship snapshots of 1660.
#pragma once

#include <filesystem>
#include <vector>

#include "runtime/records.h"

bool WriteDemoSnapshots(const std::filesystem::path& root);
// The governors of every demo town and year, as their files hold them.
std::vector<OriginalGovernorYearRecord> DemoGovernorRecords();
