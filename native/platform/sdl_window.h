// The game's window: its class, its creation over SDL with the scale
// settings and the fit rule, and its single destruction.
#pragma once

#include "platform/user_types.h"

struct WindowScaleConfig {
  int factor;          // 1 to 8; 0 means desktop fullscreen
  int fit;             // the factor comes from the fit rule
  int integer;         // integer scaling, else aspect-correct
  int explicitFilter;  // SALTMARROW_SCALE_FILTER was given
  int linear;          // linear filtering, else nearest
  int resizable;
};

// Reads the four scale settings.
void WindowReadScaleConfig(WindowScaleConfig* config);
// The largest n from 1 to 8 whose 800n x (600n + 64) fits the desktop.
int WindowFitFactor(int desktopWidth, int desktopHeight);
// The window size for a configuration on a desktop; fullscreen is set for
// desktop fullscreen. The fit rule fills in config->factor.
void WindowSizeFor(WindowScaleConfig* config, int desktopWidth, int desktopHeight, int* width, int* height,
                   int* fullscreen);

ATOM RegisterClassA(const WNDCLASSA* windowClass);
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID parameter);
BOOL DestroyWindow(HWND window);
// 1 once the window could not be opened (SDL's video start or the window's
// creation failed, or SDL fell back on its own to a driver that shows
// nothing); the failure was then told on standard error.
int WindowOpenFailed();
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
