// The sailing view's terrain resources: the 1,200 x 1,200 source surface
// with the sailing palette, the 30 tile atlases and the water texture.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

constexpr const char* kSailingWaterTexturePath = "gfx/watertextures.bmp";
constexpr const char* kTerrainAtlasDirectory = "gfx/ss/";

// One palette entry: red | green << 8 | blue << 16, each a byte, flags 0.
uint32_t PackPaletteEntry(uint32_t red, uint32_t green, uint32_t blue);
// Packs 256 colours (0x00BBGGRR) into entries, releases g_terrainPalette and
// makes a new 8-bit palette of all 256 entries, set on the surface when
// there is one; true when the palette was created.
bool ReplaceOriginalTerrainPalette(const uint32_t* colours, uint32_t* entries, ShimSurface* surface);
// The battle colours merged into the sailing palette's colours and
// entries, attached to the surface.
bool BuildAndAttachSailingTerrainPalette(ShimSurface* surface);

// Creates the source surface (kept locked for its life) with the sailing
// palette and loads the atlases, each keyed on index 0; an atlas that does
// not load leaves its slot null.
void InitializeSailingTerrainResources(int32_t width, int32_t height);
// Releases the source surface and the atlases; the palette stays.
void ReleaseSailingTerrainResources();
// Loads the water texture into g_terrainTexturePixels; one narrower than
// 128 pixels or shorter than 16 rows is refused (logged) and leaves it
// null. True when loaded.
bool LoadSailingWaterTexture(const char* path);
void ReleaseSailingWaterTexture();
