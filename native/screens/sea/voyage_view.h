// The voyage view (view 0x800): the short scene of an escort into port. A
// window of "gfx/voy/voy.qxt" names the port while the world stands still;
// after 256 updates the port screen of that town becomes pending.
#pragma once

#include <cstdint>

#include "gfx/ui_root_types.h"

constexpr const char* kVoyageSpritesPath = "gfx/voy/voy.spb";
constexpr const char* kVoyageLayoutPath = "gfx/voy/voy.qxt";
constexpr const char* kVoyageWindow = "MainWindow";
constexpr const char* kVoyageFontTablePath = "gfx/ts/fonts.fst";
constexpr const char* kVoyageFontsPath = "gfx/ts/fonts.spb";
constexpr int32_t kVoyageTextControl = 1;
constexpr uint32_t kVoyageFrameRate = 60;
// Updates the window is shown before the port is requested.
constexpr int32_t kVoyageUpdates = 256;
// g_voyageSpawnTownIndex when no town is to take the flagship.
constexpr uint16_t kNoVoyageSpawnTown = 0xFFFF;

// The load callback: movies off, saving refused, the window, the fonts, the
// ships' reset and the flagship placed at g_voyageSpawnTownIndex.
void InitializeOriginalVoyageView(void* unused);
// One step: the port screen becomes pending at the 256th update, once.
void UpdateOriginalVoyageView(void* unused);
// Nothing of its own to rebuild: 1.
int RestoreOriginalVoyageView(void* unused);
// The loading screen, the roots and the bundle gone, the ships' new flag
// cleared, the music faded, the loyalty score, movies allowed again.
void TeardownOriginalVoyageView(void* unused);
// The window root's handler: on activation control 1 names the port of
// g_escortRouteTownIndex.
void HandleOriginalVoyageWindow(OriginalControlEvent* event);
