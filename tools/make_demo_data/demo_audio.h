// The demo tree's audio: the volume curve and a short tone of its own pitch
// for every effect of the five sound tables.
#pragma once

#include <filesystem>

bool WriteDemoAudio(const std::filesystem::path& root);
