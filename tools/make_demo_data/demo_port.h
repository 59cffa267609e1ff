// The port's files of the demo tree: its layout, sprites and fonts
// (tests/fixtures/port_files.h), and the speech of the governors'
// greetings and farewells.
#pragma once

#include <filesystem>

bool WriteDemoPort(const std::filesystem::path& root);
