#include "gfx/draw_state.h"

DDSURFACEDESC2 g_drawSurfaceDesc;
RECT g_drawClipRect;
