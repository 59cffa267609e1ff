// The demo tree's loading screen, script fleets and the map view's frame.
#pragma once

#include <filesystem>

struct QxtLayout;

// "gfx/ld/fonts.spb" (a small font reaching the 0x95 bullet and a big one),
// "gfx/ld/small.spa", the pictures "gfx/ld/def.bmp" and "gfx/ld/ms.bmp" with
// palettes of their own, "Data/ScriptFleets/ScriptFleets.txt" (two fleets)
// and the map's "gfx/ms2/ms2.qxt" ("MainBackDrop" with the date caption
// 1001), "ms2.spb", "fonts.spb" and "ms.fst".
bool WriteDemoLoading(const std::filesystem::path& root);
// The "WindowBorder" template of the custom-controls layout: a one-pixel
// light frame around an empty client.
void AddDemoWindowBorderTemplate(QxtLayout* layout);
