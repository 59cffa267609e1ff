// The SDL window layer: one window for the whole process.
#pragma once

struct SDL_Window;

// The SDL window, or null while none is open.
SDL_Window* WindowSdlWindow();
// Logs the window's statistics and destroys it.
void WindowShutdown();
