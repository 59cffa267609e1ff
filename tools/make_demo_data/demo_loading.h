// The demo tree's loading screen and script fleets.
#pragma once

#include <filesystem>

struct QxtLayout;

// "gfx/ld/fonts.spb" (a small font reaching the 0x95 bullet and a big one),
// "gfx/ld/small.spa", the pictures "gfx/ld/def.bmp" and "gfx/ld/ms.bmp" with
// palettes of their own and "Data/ScriptFleets/ScriptFleets.txt" (two
// fleets).
bool WriteDemoLoading(const std::filesystem::path& root);
// The "WindowBorder" template of the custom-controls layout: a one-pixel
// light frame around an empty client.
void AddDemoWindowBorderTemplate(QxtLayout* layout);
