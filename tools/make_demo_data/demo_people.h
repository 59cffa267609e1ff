// The land units' pictures of the demo tree: flat-coloured figures under
// "Graphics/People/" for the rows the demo's town people and landing party
// use (soldiers, townsmen, officers, pirates and the land cannon); the
// other rows of the people table stay missing.
#pragma once

#include <filesystem>

bool WriteDemoPeople(const std::filesystem::path& root);
