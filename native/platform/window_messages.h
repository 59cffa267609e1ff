// The user32 message and window functions over the platform's queue.
#pragma once

#include "platform/user_types.h"

// PeekMessageA, the recorded hook, is declared in platform/replay/recorded_hooks.h.
BOOL TranslateMessage(const MSG* record);
LRESULT DispatchMessageA(const MSG* record);
BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
int WindowPostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

HWND FindWindowA(LPCSTR className, LPCSTR windowName);
BOOL SetWindowPos(HWND window, HWND after, int x, int y, int width, int height, UINT flags);
HWND SetFocus(HWND window);
LONG SetWindowLongA(HWND window, int index, LONG value);
BOOL ValidateRect(HWND window, const RECT* rectangle);
BOOL MessageBeep(UINT type);
// The beeps sounded since start-up.
uint32_t WindowBeepCount();
