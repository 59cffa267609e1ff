// The demo tree's asset pack "packs/demo". The program mounts no pack; the
// tests mount this one to run the high-resolution layer.
#pragma once

#include <filesystem>

bool WriteDemoAssetPack(const std::filesystem::path& root);
