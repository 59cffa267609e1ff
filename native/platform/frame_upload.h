// Frame hand-over from the presenter thread and its upload on the window
// thread: two buffers swapped, never copied, at upload.
#pragma once

#include <SDL.h>

#include <cstdint>

// Presenter thread: hands a frame of 4-byte pixels over for display.
void WindowPresentRgba(const void* pixels, uint32_t width, uint32_t height);
// Presenter thread: hands its own page-aligned buffer of width x height
// pixels (capacity in pixels) over for display, without a copy, and gets
// the hand-over's previous buffer (maybe null) in exchange. 0 when the
// frame was not taken (no window, no pixels, a size out of bounds).
int WindowTakeRgba(uint32_t** pixels, uint64_t* capacity, uint32_t width, uint32_t height);
// Window thread: uploads and presents the newest frame when one waits.
void WindowUploadFrame();
// Shows the last uploaded texture again.
void WindowRepresent();
// Frees both frame buffers and clears the hand-over.
void WindowFreeFrames();

using TextureCreator = SDL_Texture* (*)(SDL_Renderer*, Uint32 format, int access, int width, int height);
// Replaces SDL_CreateTexture (null restores it); lets tests make it fail.
void WindowSetTextureCreator(TextureCreator creator);
