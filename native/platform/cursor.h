// The user32 cursor functions: a display counter over the SDL cursor, a
// stored cursor handle and the pointer position the next messages carry.
#pragma once

#include "platform/user_types.h"

int ShowCursor(BOOL show);
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
BOOL SetCursorPos(int x, int y);
BOOL GetClipCursor(RECT* rectangle);
BOOL ReleaseCapture();
HICON LoadIconA(HINSTANCE instance, LPCSTR name);
HGDIOBJ GetStockObject(int index);
