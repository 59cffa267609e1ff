// The front port view: id 0x20, the clock stopped, 60 frames a second,
// saving allowed. Its sidebar and panels come with the port screen; for now
// the view is entered and left with its flags and the fleet's supply
// counters, and shows nothing.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"

constexpr uint32_t kFrontPortFrameRate = 60;

void InitializeFrontPortView(void* unused);
void UpdateFrontPortView(void* unused);
// The loading screen, the view id 0, the landing-site flag, the fleet's
// supply crisis flags and day counters and the town's pending trial cleared.
void TeardownFrontPortView(void* unused);
// Nothing to rebuild: 1.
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
