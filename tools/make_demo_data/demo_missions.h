// The demo tree's governor missions and town routes.
#pragma once

#include <filesystem>

// Under "data/" (the game finds it in any case): "Missions/MainMissionList.txt"
// (one mission), "MissionTownList.txt" (Andross offers it), the mission file
// "CourierRun.mis" with its four texts, and ".hed"/".pat" route tables for
// Andross and Cap Francais under "Routes/".
bool WriteDemoMissions(const std::filesystem::path& root);
