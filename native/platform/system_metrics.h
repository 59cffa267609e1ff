// The user32 display and system-parameter queries.
#pragma once

#include "platform/user_types.h"

// SM_CXSCREEN and SM_CYSCREEN: the desktop of display 0; anything else 0.
int GetSystemMetrics(int index);
// SPI_GETMOUSE from SALTMARROW_MOUSE_PARAMS, else {6, 10, 1}; other actions 0.
BOOL SystemParametersInfoA(UINT action, UINT parameter, void* out, UINT flags);
