// A surface's pixel memory: one section, the memory DC's view anywhere and
// the game's view below 4 GB. The section's descriptor is closed as soon as
// both views exist, so descriptors stay bounded however many surfaces live.
#pragma once

#include "platform/ddraw_types.h"

// Makes and zeroes pitch x height bytes; 1, or 0 with nothing left behind.
int CreateBits(ShimSurface* surface);
// Removes both views.
void DestroyBits(ShimSurface* surface);
