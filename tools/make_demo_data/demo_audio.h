// The demo tree's audio: the volume curve, a short tone of its own pitch
// for every effect of the five sound tables, the music (the menu's and
// map's, the sailing view's, the victory's, three in-port tunes, the
// trial's and the execution's) and the sailing view's thunder.
#pragma once

#include <filesystem>

bool WriteDemoAudio(const std::filesystem::path& root);
