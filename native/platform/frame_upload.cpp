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

PresentBuffers g_composeScratch;  // the window thread's scaled rows

// Takes what waits into the window thread's buffers: kFrameRgba or
// kFrameIndices, with the texture size; kFrameNone when nothing waits.
int32_t TakeFrame(uint32_t* width, uint32_t* height) {
  std::lock_guard<std::recursive_mutex> guard(WindowLock());
  if (g_win.renderer == nullptr) return kFrameNone;
  int32_t kind = g_frameReady;
  if (kind == kFrameRgba && g_frameRgba != nullptr) {
    std::swap(g_frameRgba, g_uploadRgba);
    std::swap(g_frameCapacity, g_uploadCapacity);
    *width = g_frameWidth;
    *height = g_frameHeight;
  } else if (kind == kFrameIndices) {
    std::swap(g_frameIndices, g_uploadIndices);
    *width = g_uploadIndices.width * g_uploadIndices.factor;
    *height = g_uploadIndices.height * g_uploadIndices.factor;
  } else {
    return kFrameNone;
  }
  g_frameReady = kFrameNone;
  return kind;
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
  // The frames are opaque: copied, never blended.
  SDL_SetTextureBlendMode(g_win.texture, SDL_BLENDMODE_NONE);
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

// Composes the taken 8-bit frame straight into the texture's own memory.
bool ComposeIntoTexture() {
  const IndexFrame& frame = g_uploadIndices;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(g_win.texture, nullptr, &pixels, &pitch) != 0) {
    PlatformLog("window: SDL_LockTexture failed: %s", SDL_GetError());
    return false;
  }
  int composed = ComposeIndices(&g_composeScratch, frame.indices, frame.pitch, frame.width, frame.height, frame.factor,
                                frame.colours, static_cast<uint32_t*>(pixels), static_cast<uint64_t>(pitch) / 4);
  SDL_UnlockTexture(g_win.texture);
  return composed != 0;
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
  g_frameReady = kFrameRgba;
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
  g_frameReady = kFrameRgba;
  return 1;
}

int WindowTakeIndices(IndexFrame* frame) {
  RuntimeNoteFrame();
  uint64_t bytes = static_cast<uint64_t>(frame->pitch) * frame->height;
  uint64_t factor = static_cast<uint64_t>(frame->factor);
  if (!WindowExists() || frame->indices == nullptr || frame->width == 0 || frame->height == 0 ||
      frame->pitch < static_cast<int32_t>(frame->width) || frame->capacity < bytes || factor < 1 || factor > 3 ||
      static_cast<uint64_t>(frame->width) * frame->height * factor * factor > kMaxFramePixels)
    return 0;
  std::lock_guard<std::recursive_mutex> guard(WindowLock());
  std::swap(*frame, g_frameIndices);
  g_frameReady = kFrameIndices;
  return 1;
}

void WindowUploadFrame() {
  uint32_t width = 0;
  uint32_t height = 0;
  int32_t kind = TakeFrame(&width, &height);
  if (kind == kFrameNone || !EnsureTexture(width, height)) return;
  uint64_t start = SDL_GetPerformanceCounter();
  if (kind == kFrameRgba)
    SDL_UpdateTexture(g_win.texture, nullptr, g_uploadRgba, static_cast<int>(width * 4));
  else if (!ComposeIntoTexture())
    return;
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
  free(g_frameIndices.indices);
  free(g_uploadIndices.indices);
  FreeBuffers(&g_composeScratch);
  g_frameRgba = g_uploadRgba = nullptr;
  g_frameCapacity = g_uploadCapacity = 0;
  g_frameWidth = g_frameHeight = 0;
  g_frameIndices = g_uploadIndices = IndexFrame{};
  g_frameReady = kFrameNone;
}

void WindowSetTextureCreator(TextureCreator creator) {
  g_textureCreator = creator != nullptr ? creator : SDL_CreateTexture;
}
