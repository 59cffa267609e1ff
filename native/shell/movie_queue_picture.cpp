// The shared 76 x 96 picture: the default still and the draw callback that
// copies it into a screen's control.
#include <immintrin.h>

#include <algorithm>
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

// 16 pixels at a time: the zero bytes of the picture keep the screen's.
__m128i Keyed(__m128i source, __m128i screen) {
  __m128i keep = _mm_cmpeq_epi8(source, _mm_setzero_si128());
  return _mm_or_si128(_mm_and_si128(keep, screen), _mm_andnot_si128(keep, source));
}
__m128i Load(const uint8_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }
void Store(uint8_t* at, __m128i value) { _mm_storeu_si128(reinterpret_cast<__m128i*>(at), value); }

// A whole row of 76: five vectors, the last overlapping the fourth. Every
// load comes before the first store, so no load waits on a store it
// overlaps, and the overlap writes the same bytes twice.
void CopyKeyedWholeRow(uint8_t* to, const uint8_t* from) {
  constexpr int kLast = kMoviePictureWidth - 16;
  __m128i d0 = Load(to), d1 = Load(to + 16), d2 = Load(to + 32), d3 = Load(to + 48), d4 = Load(to + kLast);
  __m128i s0 = Load(from), s1 = Load(from + 16), s2 = Load(from + 32), s3 = Load(from + 48),
          s4 = Load(from + kLast);
  Store(to + kLast, Keyed(s4, d4));
  Store(to, Keyed(s0, d0));
  Store(to + 16, Keyed(s1, d1));
  Store(to + 32, Keyed(s2, d2));
  Store(to + 48, Keyed(s3, d3));
}

// The same in 32-pixel vectors where the processor has them: vectors at 0,
// 32 and 44, loads first.
__attribute__((target("avx2"))) inline __m256i LoadWide(const uint8_t* at) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}
__attribute__((target("avx2"))) inline void StoreKeyedWide(uint8_t* at, __m256i source, __m256i screen) {
  __m256i keep = _mm256_cmpeq_epi8(source, _mm256_setzero_si256());
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), _mm256_blendv_epi8(source, screen, keep));
}
__attribute__((target("avx2"))) inline void CopyKeyedWholeRowWide(uint8_t* to, const uint8_t* from) {
  constexpr int kLast = kMoviePictureWidth - 32;
  __m256i d0 = LoadWide(to), d1 = LoadWide(to + 32), d2 = LoadWide(to + kLast);
  __m256i s0 = LoadWide(from), s1 = LoadWide(from + 32), s2 = LoadWide(from + kLast);
  StoreKeyedWide(to + kLast, s2, d2);
  StoreKeyedWide(to, s0, d0);
  StoreKeyedWide(to + 32, s1, d1);
}

// Rows of whole width, pitch apart on the screen.
void CopyKeyedRows(uint8_t* to, int64_t pitch, const uint8_t* from, int64_t rows) {
  for (int64_t r = 0; r < rows; ++r) CopyKeyedWholeRow(to + r * pitch, from + r * kMoviePictureWidth);
}
__attribute__((target("avx2"))) void CopyKeyedRowsWide(uint8_t* to, int64_t pitch, const uint8_t* from,
                                                       int64_t rows) {
  for (int64_t r = 0; r < rows; ++r) CopyKeyedWholeRowWide(to + r * pitch, from + r * kMoviePictureWidth);
}

using KeyedRowsCopy = void (*)(uint8_t* to, int64_t pitch, const uint8_t* from, int64_t rows);
KeyedRowsCopy ChooseKeyedRowsCopy() { return __builtin_cpu_supports("avx2") ? CopyKeyedRowsWide : CopyKeyedRows; }

// A row cut by the surface's edge.
void CopyKeyedRow(uint8_t* to, const uint8_t* from, int64_t count) {
  int64_t c = 0;
  for (; c + 16 <= count; c += 16) Store(to + c, Keyed(Load(from + c), Load(to + c)));
  for (; c < count; ++c)
    if (from[c] != 0) to[c] = from[c];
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
  const int64_t width = locked->dwWidth, height = locked->dwHeight;
  const int64_t first = std::max<int64_t>(0, -int64_t{x});
  const int64_t last = std::min<int64_t>(kMoviePictureWidth, width - x);
  const int64_t top = std::max<int64_t>(0, -int64_t{y});
  const int64_t bottom = std::min<int64_t>(kMoviePictureHeight, height - y);
  if (pixels == nullptr || first >= last || top >= bottom) return;
  uint8_t* to = pixels + (y + top) * locked->lPitch + x;
  const uint8_t* from = g_movieThumbnailPixels + top * kMoviePictureWidth;
  if (first == 0 && last == kMoviePictureWidth) {
    static const KeyedRowsCopy copyRows = ChooseKeyedRowsCopy();
    copyRows(to, locked->lPitch, from, bottom - top);
    return;
  }
  for (int64_t r = 0; r < bottom - top; ++r)
    CopyKeyedRow(to + r * locked->lPitch + first, from + r * kMoviePictureWidth + first, last - first);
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
