// The game's window procedure.
#pragma once

#include "platform/user_types.h"

// Closing or destroying the window quits the game once: the busy pointer,
// kPresentationQuitting, the release of the assets (which waits for the
// workers), then WM_QUIT with 0. A key press goes to the toolkit (the
// edited text, the open roots, then the shortcuts). Every other message gets
// the default handling until the activation handling exists.
LRESULT OriginalWindowProcedure004e9930(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
