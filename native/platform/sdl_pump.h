// The event pump of the SDL window: SDL events become window messages in the
// platform's queue, key-state updates and mouse samples.
#pragma once

#include <SDL.h>

// Window thread only: drains SDL events into the queue, presents a pending
// frame.
void PumpSdl();
void TranslateKey(const SDL_KeyboardEvent& event, int down);
void TranslateButton(const SDL_MouseButtonEvent& event, int down);
// The flags of a mouse message: buttons held, Shift and Control.
uint32_t WindowButtonFlags();
// Switches SDL relative mouse mode to what focus, the mouse reader and the
// transition display ask for.
void WindowApplyRelativeMode();
// Any thread, after a modal box of the game's own that the window had its
// keyboard and mouse before: the next pump gives them back.
void WindowReclaimInput();
