// The entity draw pass's view of the back buffer: its surface description,
// filled while the pass holds the buffer locked, and the clip rectangle of
// the world view, set by each view's initialiser.
#pragma once

#include "platform/ddraw_types.h"

extern DDSURFACEDESC2 g_drawSurfaceDesc;
extern RECT g_drawClipRect;  // inclusive
