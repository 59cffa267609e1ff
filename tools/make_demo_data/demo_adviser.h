// The adviser's demo files: the default stills, the demo movie under the
// clip paths the options panels and the battle's attack orders play, and
// captioned movies for the warnings of the crew's loyalty, of the stores
// and of a fleet short of gunners.
#pragma once

#include <filesystem>

// Writes root/gfx/ad/addef.spb and the clips; false (after a message on
// stderr) on failure.
bool WriteDemoAdviser(const std::filesystem::path& root);
