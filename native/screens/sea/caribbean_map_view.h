// The Caribbean map view (view 0x1), so far its frame: fonts, the sprite
// bundle, the "MainBackDrop" window with its date caption, and the view's
// callbacks.
#pragma once

#include <cstdint>

constexpr const char* kMapFontsPath = "gfx/ms2/fonts.spb";
constexpr const char* kMapFontTablePath = "gfx/ms2/ms.fst";
constexpr const char* kMapSpritesPath = "gfx/ms2/ms2.spb";
constexpr const char* kMapLayoutPath = "gfx/ms2/ms2.qxt";
constexpr const char* kMapBackdropWindow = "MainBackDrop";
constexpr int32_t kMapDateControl = 1001;
constexpr uint32_t kMapFrameRate = 20;

// The load callback: resources, the backdrop root, the view's settings and
// the fade to black before the view fades in.
void InitializeCaribbeanMapView(void* unused);
// Writes the current date into the date caption.
void UpdateOriginalCaribbeanMapView(void* unused);
// Draws the loading screen, closes every root and releases the fonts and
// the bundle.
void TeardownOriginalCaribbeanMapView(void* unused);
int RestoreOriginalCaribbeanMapView(void* unused);
