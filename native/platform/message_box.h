// The game's message box over SDL.
#pragma once

#include <SDL.h>

#include "os/win_types.h"

// The window gets back the keyboard and mouse it had before the box.
int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type);

// Tests only: shows the box in place of SDL_ShowMessageBox (null: SDL's).
using MessageBoxShow = int (*)(const SDL_MessageBoxData* box, int* chosen);
void MessageBoxSetShowForTest(MessageBoxShow show);
