#include "entity/draw_state.h"

DDSURFACEDESC2 g_drawSurfaceDesc;
RECT g_drawClipRect;
