#include "platform/window.h"

namespace {
SDL_Window* g_sdlWindow;
}

SDL_Window* WindowSdlWindow() { return g_sdlWindow; }

// No window is opened yet, so there is nothing to report or destroy.
void WindowShutdown() {}
