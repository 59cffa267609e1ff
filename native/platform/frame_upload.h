// Frame hand-over from the presenter thread and its upload on the window
// thread: two buffers swapped, never copied, at upload. An 8-bit frame is
// composed on the window thread straight into the locked texture, so its
// 0xFFRRGGBB pixels are written once.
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
// An 8-bit frame with its colours and scale factor.
struct IndexFrame {
  uint8_t* indices;  // page-aligned, pitch x height bytes
  uint64_t capacity;
  int32_t pitch;
  uint32_t width;
  uint32_t height;
  int32_t factor;         // 1, 2 or 3
  uint8_t colours[1024];  // blue, green, red, 0
};
// Presenter thread: swaps its frame with the hand-over's (whose buffer may
// be null). 0 when the frame was not taken (no window, no pixels, a size or
// factor out of bounds).
int WindowTakeIndices(IndexFrame* frame);
// Window thread: uploads and presents the newest frame when one waits.
void WindowUploadFrame();
// Shows the last uploaded texture again.
void WindowRepresent();
// Frees both frame buffers and clears the hand-over.
void WindowFreeFrames();

using TextureCreator = SDL_Texture* (*)(SDL_Renderer*, Uint32 format, int access, int width, int height);
// Replaces SDL_CreateTexture (null restores it); lets tests make it fail.
void WindowSetTextureCreator(TextureCreator creator);
