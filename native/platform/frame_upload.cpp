#include "platform/frame_upload.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/platform_core.h"
#include "platform/scaler.h"
#include "platform/window_state.h"
#include "runtime/log.h"

namespace {

constexpr uint64_t kMaxFramePixels = 0x10000000;  // far beyond any frame the presenter makes

TextureCreator g_textureCreator = SDL_CreateTexture;

// Takes the ready frame into the upload buffer; false when none waits.
bool TakeFrame(uint32_t* width, uint32_t* height) {
  std::lock_guard<std::recursive_mutex> guard(WindowLock());
  if (g_win.renderer == nullptr || !g_frameReady || g_frameRgba == nullptr) return false;
  std::swap(g_frameRgba, g_uploadRgba);
  std::swap(g_frameCapacity, g_uploadCapacity);
  *width = g_frameWidth;
  *height = g_frameHeight;
  g_frameReady = 0;
  return true;
}

// The window's own 32-bit layout when it has one the frames fit (their top
// byte is ignored either way), so that SDL converts nothing on the way.
Uint32 NativeFormat() {
  if (g_win.sdlWindow != nullptr && SDL_GetWindowPixelFormat(g_win.sdlWindow) == SDL_PIXELFORMAT_RGB888)
    return SDL_PIXELFORMAT_RGB888;
  return SDL_PIXELFORMAT_ARGB8888;
}

bool EnsureTexture(uint32_t width, uint32_t height) {
  if (g_win.texture != nullptr && g_textureWidth == width && g_textureHeight == height) return true;
  if (g_win.texture != nullptr) SDL_DestroyTexture(g_win.texture);
  g_win.texture = g_textureCreator(g_win.renderer, NativeFormat(), SDL_TEXTUREACCESS_STREAMING,
                                   static_cast<int>(width), static_cast<int>(height));
  if (g_win.texture == nullptr) {
    g_textureWidth = g_textureHeight = 0;
    PlatformLog("window: SDL_CreateTexture(%lux%lu) failed: %s", width, height, SDL_GetError());
    return false;
  }
  g_textureWidth = width;
  g_textureHeight = height;
  PlatformLog("window: presenting %lux%lu frames", width, height);
  return true;
}

// True when the texture, copied to the whole viewport, covers every output
// pixel: then clearing first would only be overwritten.
bool TextureCoversOutput() {
  int outWidth = 0, outHeight = 0;
  if (SDL_GetRendererOutputSize(g_win.renderer, &outWidth, &outHeight) != 0) return false;
  SDL_Rect viewport;
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetViewport(g_win.renderer, &viewport);
  SDL_RenderGetScale(g_win.renderer, &scaleX, &scaleY);
  return viewport.x == 0 && viewport.y == 0 && static_cast<int>(viewport.w * scaleX) == outWidth &&
         static_cast<int>(viewport.h * scaleY) == outHeight;
}

void ShowTexture() {
  if (!TextureCoversOutput()) SDL_RenderClear(g_win.renderer);
  SDL_RenderCopy(g_win.renderer, g_win.texture, nullptr, nullptr);
  SDL_RenderPresent(g_win.renderer);
}

}  // namespace

void WindowPresentRgba(const void* pixels, uint32_t width, uint32_t height) {
  RuntimeNoteFrame();
  if (!WindowExists() || pixels == nullptr || static_cast<uint64_t>(width) * height == 0) return;
  uint64_t count = static_cast<uint64_t>(width) * height;
  if (count > kMaxFramePixels) return;
  std::lock_guard<std::recursive_mutex> guard(WindowLock());
  if (g_frameCapacity < count) {
    // Contents are replaced whole, so a fresh page-aligned block serves.
    void* grown = AllocFrameBuffer(count * 4);
    if (grown == nullptr) return;
    free(g_frameRgba);
    g_frameRgba = static_cast<uint8_t*>(grown);
    g_frameCapacity = static_cast<uint32_t>(count);
  }
  memcpy(g_frameRgba, pixels, count * 4);
  g_frameWidth = width;
  g_frameHeight = height;
  g_frameReady = 1;
}

int WindowTakeRgba(uint32_t** pixels, uint64_t* capacity, uint32_t width, uint32_t height) {
  RuntimeNoteFrame();
  uint64_t count = static_cast<uint64_t>(width) * height;
  if (!WindowExists() || *pixels == nullptr || count == 0 || count > kMaxFramePixels || *capacity < count ||
      *capacity > kMaxFramePixels)
    return 0;
  std::lock_guard<std::recursive_mutex> guard(WindowLock());
  uint8_t* previous = g_frameRgba;
  uint32_t previousCapacity = g_frameCapacity;
  g_frameRgba = reinterpret_cast<uint8_t*>(*pixels);
  g_frameCapacity = static_cast<uint32_t>(*capacity);
  *pixels = reinterpret_cast<uint32_t*>(previous);
  *capacity = previous != nullptr ? previousCapacity : 0;
  g_frameWidth = width;
  g_frameHeight = height;
  g_frameReady = 1;
  return 1;
}

void WindowUploadFrame() {
  uint32_t width = 0;
  uint32_t height = 0;
  if (!TakeFrame(&width, &height)) return;
  if (!EnsureTexture(width, height)) return;
  uint64_t start = SDL_GetPerformanceCounter();
  SDL_UpdateTexture(g_win.texture, nullptr, g_uploadRgba, static_cast<int>(width * 4));
  ShowTexture();
  uint64_t us = (SDL_GetPerformanceCounter() - start) * 1000000 / SDL_GetPerformanceFrequency();
  if (us > g_maxUploadPresentUs) g_maxUploadPresentUs = us;
  ++g_uploadCount;
}

void WindowRepresent() {
  if (g_win.renderer == nullptr || g_win.texture == nullptr) return;
  ShowTexture();
}

void WindowFreeFrames() {
  std::lock_guard<std::recursive_mutex> guard(WindowLock());
  free(g_frameRgba);
  free(g_uploadRgba);
  g_frameRgba = g_uploadRgba = nullptr;
  g_frameCapacity = g_uploadCapacity = 0;
  g_frameWidth = g_frameHeight = 0;
  g_frameReady = 0;
}

void WindowSetTextureCreator(TextureCreator creator) {
  g_textureCreator = creator != nullptr ? creator : SDL_CreateTexture;
}
