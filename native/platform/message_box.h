// The game's message box over SDL.
#pragma once

#include "os/win_types.h"

int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type);
