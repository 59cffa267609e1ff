// The game's window procedure.
#pragma once

#include "platform/user_types.h"

// Closing or destroying the window quits the game once: the busy pointer,
// kPresentationQuitting, the release of the assets (which waits for the
// workers), then WM_QUIT with 0. Every other message gets the default
// handling until the game's shortcuts and activation handling exist.
LRESULT OriginalWindowProcedure004e9930(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
