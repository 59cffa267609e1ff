// The shared 76 x 96 picture: the default still and the draw callback that
// copies it into a screen's control.
#include <cstring>

#include "gfx/control.h"
#include "gfx/image_vars.h"
#include "gfx/render.h"
#include "gfx/rle_blit.h"
#include "gfx/sprite_bundle.h"
#include "runtime/random.h"
#include "shell/image_vars.h"
#include "shell/movie_queue.h"

namespace {

constexpr uint8_t kVisualCustomDrawKind = 6;

DDSURFACEDESC2 PictureDescription() {
  DDSURFACEDESC2 d{};
  d.dwSize = kSurfaceDescSize;
  d.dwWidth = kMoviePictureWidth;
  d.dwHeight = kMoviePictureHeight;
  d.lPitch = kMoviePictureWidth;
  d.lpSurface = g_movieThumbnailPixels;
  return d;
}

}  // namespace

void LoadOriginalDefaultMovieFrame() {
  AdviserMovieLock lock;
  SpriteBundle* bundle = LoadSpriteBundle("gfx/ad/addef.spb", 1);
  if (bundle == nullptr) return;
  if (bundle->entryCount > 0) {
    OriginalSpriteEntry* entry = &bundle->entries[0];
    auto* frames = static_cast<OriginalSpriteFrame*>(entry->frames);
    if (frames != nullptr && entry->frameCount > 0) {
      uint32_t pick = static_cast<uint32_t>(OriginalRand()) % entry->frameCount;
      DDSURFACEDESC2 picture = PictureDescription();
      // No clip: the blitter cuts to the picture's own 76 x 96.
      DrawRleFrameToLockedBuffer(&picture, nullptr, &frames[pick], 0, 0);
    }
  }
  ReleaseSpriteBundle(bundle);
}

void CopyOriginalMoviePicture(const DDSURFACEDESC2* locked, int32_t x, int32_t y) {
  auto* pixels = static_cast<uint8_t*>(locked->lpSurface);
  int64_t width = locked->dwWidth, height = locked->dwHeight;
  for (int32_t row = 0; row < static_cast<int32_t>(kMoviePictureHeight); ++row) {
    int64_t ty = int64_t{y} + row;
    if (ty < 0 || ty >= height) continue;
    const uint8_t* from = g_movieThumbnailPixels + row * kMoviePictureWidth;
    uint8_t* to = pixels + ty * locked->lPitch;
    for (int32_t column = 0; column < static_cast<int32_t>(kMoviePictureWidth); ++column) {
      int64_t tx = int64_t{x} + column;
      if (from[column] != 0 && tx >= 0 && tx < width) to[tx] = from[column];
    }
  }
}

void DrawOriginalQueuedMovie(OriginalControlNode*, const RECT*, const RECT* rectangle) {
  ShimSurface* surface = g_backBufferSurface;
  if (surface == nullptr || rectangle == nullptr) return;
  AdviserMovieLock lock;
  DDSURFACEDESC2 d{};
  d.dwSize = kSurfaceDescSize;
  // Wait, no system lock.
  if (surface->table->Lock(surface, nullptr, &d, 0x801, nullptr) != S_OK) return;
  // Mended: the copy is cut to the surface, so a control near an edge
  // never writes past the buffer.
  CopyOriginalMoviePicture(&d, rectangle->left, rectangle->top);
  surface->table->Unlock(surface, nullptr);
}

void BindOriginalQueuedMovieControl(OriginalControlNode* control) {
  if (control == nullptr) return;
  SetControlVisualKindAllStates(control, kVisualCustomDrawKind);
  SetControlVisualPayloadAllStates(control, OriginalPayloadOf(reinterpret_cast<const void*>(&DrawOriginalQueuedMovie)));
}
