// The SDL window layer: one window for the whole process, its pacing, the
// transition display and shutdown.
#pragma once

#include <cstdint>

#include "platform/user_types.h"

struct SDL_Window;

// Decides the window layer on the first call (always SDL); answers 1.
int WindowUseSdl();
// Reads SALTMARROW_WINDOW and SALTMARROW_EXIT_AFTER_MS and logs them;
// WindowUseSdl runs it once.
void WindowReadSettings();
// 1, or 0 with a message when the window layer does not suit the platform.
int WindowConfigValid(const char** message);

HWND WindowHandle();
WNDPROC WindowGetWindowProc();
// Stores procedure when not null; answers the previous one.
WNDPROC WindowSetWindowProc(WNDPROC procedure);

// Sleeps for ms while pumping SDL events at least every 8 ms.
void WindowPacedSleep(uint32_t ms);
void WindowPumpDuringFade();
// Shows the state of a view transition; a null name hides it.
void WindowTransitionProgress(const char* name, int resources, int serial);
// Shows (non-zero) or hides the SDL cursor; SDL's answer.
int WindowShowCursor(int show);

// The SDL window, or null while none is open.
SDL_Window* WindowSdlWindow();
// Logs the window's statistics and destroys it.
void WindowShutdown();
