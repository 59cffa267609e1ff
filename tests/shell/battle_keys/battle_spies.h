// Spies in place of the battle screen's services that the game's shortcuts
// call: every unit group cycled is noted.
#pragma once

#include <cstdint>
#include <vector>

std::vector<uint32_t>& CycledGroups();
