// The front port view: id 0x20, the clock stopped, 60 frames a second,
// saving allowed. The initializer builds the sidebar, the leaving
// confirmation and the governor's windows from "gfx/fp/fp.qxt" over the
// port's sprites and opens the sidebar; the port's other panels are not
// built.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

constexpr uint32_t kFrontPortFrameRate = 60;
// The trial's arrival reason of a prize-court arrest.
constexpr int32_t kTrialPrizeCourt = 3;

void InitializeFrontPortView(void* unused);
// The port's roots from the layout's bytes (null: none), each with its
// handler, over the port's sprites.
void CreateOriginalFrontPortWindows(const uint8_t* layout, uint32_t size);
// Sends a player with a pending prize-court arrest to trial; without the
// port's layout, the least visit.
void UpdateFrontPortView(void* unused);
// The loading screen, the view id 0, the landing-site flag, the fleet's
// supply crisis flags and day counters and the town's pending trial
// cleared; every root destroyed and the sprites released.
void TeardownFrontPortView(void* unused);
// The sprites' surfaces after a surface loss: 1.
int RestoreFrontPortView(void* unused);

// The port picture's text composed into the rectangle, width pixels wide
// (no text pages yet: nothing is composed).
void ComposeOriginalFrontPortPicture(const RECT* rectangle, int32_t width);
// After a saved game entered the port: the picture text composed into
// control 100 of g_frontPortPictureRoot, 1199 pixels high; nothing when the
// root or the control is missing.
void RefreshOriginalRestoredFrontPortPicture();
// Shipyard preview ships that no port vector owns after a load, released
// (no shipyard previews yet: none).
void ReleaseOrphanedRestoredFrontPortPreviewShips();
