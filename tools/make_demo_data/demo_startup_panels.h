// The demo tree's files behind the start-up menu's panels: two slot
// headers (the one in slot 4 without a description), a hall of fame, and
// the credits view's window, pictures and palette.
#pragma once

#include <filesystem>

bool WriteDemoStartupPanels(const std::filesystem::path& root);
