// Frame hand-over from the presenter thread and its upload on the window
// thread: two buffers swapped, never copied, at upload.
#pragma once

#include <SDL.h>

#include <cstdint>

// Presenter thread: hands a frame of 4-byte pixels over for display.
void WindowPresentRgba(const void* pixels, uint32_t width, uint32_t height);
// Window thread: uploads and presents the newest frame when one waits.
void WindowUploadFrame();
// Shows the last uploaded texture again.
void WindowRepresent();
// Frees both frame buffers and clears the hand-over.
void WindowFreeFrames();

using TextureCreator = SDL_Texture* (*)(SDL_Renderer*, Uint32 format, int access, int width, int height);
// Replaces SDL_CreateTexture (null restores it); lets tests make it fail.
void WindowSetTextureCreator(TextureCreator creator);
