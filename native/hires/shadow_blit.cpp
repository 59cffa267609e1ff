// Block transfers: the art of what was copied, or the source overlay
// carried along with the pixels, so the destination's overlay keeps
// describing its 8-bit picture.
#include "hires/shadow_blit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "hires/shadow_cache.h"
#include "hires/shadow_diagnostics.h"
#include "hires/shadow_identity.h"
#include "hires/shadow_notify_draws.h"
#include "hires/shadow_switch.h"
#include "hires/shadow_walks.h"
#include "platform/surface.h"
#include "runtime/log.h"

namespace {

struct Pixels {
  uint8_t* bits;
  int32_t pitch, width, height;
};

bool PixelsOf(void* surface, Pixels* out) {
  return ShimSurfaceInfo(surface, &out->bits, &out->pitch, &out->width, &out->height) != 0;
}

int32_t AtlasLeft(const OriginalSpriteFrame* frame) {
  return static_cast<int32_t>(reinterpret_cast<uintptr_t>(frame->stream));
}

// The atlas frame a transfer from (left, top) of the source copies.
const OriginalSpriteFrame* ChosenFrame(void* source, int32_t left, int32_t top) {
  if (t_currentFrame != nullptr && t_currentFrame->ownerEntry != nullptr) return t_currentFrame;
  if (source == nullptr) return nullptr;
  OriginalSpriteEntry* entry = AtlasEntryFor(source, nullptr);
  if (entry == nullptr || entry->frames == nullptr) return nullptr;
  const auto* frames = static_cast<const OriginalSpriteFrame*>(entry->frames);
  for (uint32_t i = 0; i < entry->frameCount; ++i)
    if (frames[i].ownerEntry != nullptr && AtlasLeft(&frames[i]) == left &&
        static_cast<int32_t>(frames[i].top) == top)
      return &frames[i];
  return nullptr;
}

const ShadowCacheEntry* CachedArt(const ShadowIdentity& identity) {
  const ShadowCacheEntry* entry = FrameFor(identity);
  return entry != nullptr && entry->pixels != nullptr ? entry : nullptr;
}

// The transfer as the steps below see it.
struct Transfer {
  ShadowSurfaceRecord* destination;
  Pixels to, from;
  int32_t dx, dy, sx, sy, w, h;
  int keyed;
  uint32_t keyLow, keyHigh;
};

void PaintArt(const Transfer& t, const ShadowCacheEntry* art, int64_t x, int64_t y, int mirrorX, int mirrorY,
              bool differ) {
  int s = g_scale;
  int32_t cx0 = t.dx * s, cy0 = t.dy * s, cx1 = (t.dx + t.w) * s, cy1 = (t.dy + t.h) * s;
  auto ax = static_cast<int32_t>(x * s), ay = static_cast<int32_t>(y * s);
  auto width = static_cast<int32_t>(art->width), height = static_cast<int32_t>(art->height);
  if (t.keyed && differ)
    BlendFrameKeyed(t.destination, art->pixels, width, height, ax, ay, cx0, cy0, cx1, cy1, mirrorX, mirrorY,
                    t.from.bits, t.from.pitch, t.dx, t.dy, t.sx, t.sy, t.keyLow, t.keyHigh);
  else
    BlendFrame(t.destination, art->pixels, width, height, ax, ay, cx0, cy0, cx1, cy1, mirrorX, mirrorY);
}

bool Keyed(uint8_t pixel, const Transfer& t) { return t.keyed && pixel >= t.keyLow && pixel <= t.keyHigh; }

// Cells of the source rectangle, from the overlay or from a copy of it.
void CarryOverlay(const Transfer& t, ShadowSurfaceRecord* source, bool self) {
  int s = g_scale;
  bool same = source == t.destination;
  size_t sourceWidth = static_cast<size_t>(s) * source->width;
  size_t ownWidth = static_cast<size_t>(s) * t.destination->width;
  const uint32_t* cells = source->overlay + static_cast<size_t>(t.sy) * s * sourceWidth + static_cast<size_t>(t.sx) * s;
  size_t cellsWidth = sourceWidth;
  uint32_t* copy = nullptr;
  if (!same) {
    Reconcile(source, t.from.bits, t.from.pitch, t.sx, t.sy, t.sx + t.w, t.sy + t.h);
    TransferVirtuals(source, t.from.bits, t.from.pitch);
  } else {
    size_t bytes = ShadowPlaneBytes(s, static_cast<uint32_t>(t.w), static_cast<uint32_t>(t.h), 4);
    copy = bytes != 0 ? static_cast<uint32_t*>(malloc(bytes)) : nullptr;
    if (copy != nullptr) {
      size_t rowPixels = static_cast<size_t>(t.w) * s;
      for (int32_t r = 0; r < t.h * s; ++r)
        memcpy(copy + r * rowPixels, cells + r * sourceWidth, rowPixels * 4);
      // The overlay travels only with pixels the renderer knew.
      for (int32_t j = 0; self && j < t.h; ++j)
        for (int32_t i = 0; i < t.w; ++i) {
          uint8_t now = t.to.bits[static_cast<ptrdiff_t>(t.dy + j) * t.to.pitch + t.dx + i];
          if (now == source->mirror[static_cast<size_t>(t.sy + j) * source->width + t.sx + i]) continue;
          for (int a = 0; a < s; ++a)
            for (int b = 0; b < s; ++b) copy[(static_cast<size_t>(j) * s + a) * rowPixels + i * s + b] = 0;
        }
      cells = copy;
      cellsWidth = rowPixels;
    } else if (self) {
      Reconcile(t.destination, t.to.bits, t.to.pitch, t.dx, t.dy, t.dx + t.w, t.dy + t.h);
    }
  }
  for (int32_t j = 0; j < t.h; ++j)
    for (int32_t i = 0; i < t.w; ++i) {
      uint8_t key = same ? t.to.bits[static_cast<ptrdiff_t>(t.dy + j) * t.to.pitch + t.dx + i]
                         : t.from.bits[static_cast<ptrdiff_t>(t.sy + j) * t.from.pitch + t.sx + i];
      bool keyedPixel = Keyed(key, t);
      if (keyedPixel && (same || !source->keyedOverlay)) continue;
      const uint32_t* from = cells + static_cast<size_t>(j) * s * cellsWidth + static_cast<size_t>(i) * s;
      uint32_t* to = t.destination->overlay + static_cast<size_t>(t.dy + j) * s * ownWidth +
                     static_cast<size_t>(t.dx + i) * s;
      for (int a = 0; a < s; ++a)
        for (int b = 0; b < s; ++b)
          to[a * ownWidth + b] = keyedPixel ? ShadowBlendPixel(from[a * cellsWidth + b], to[a * ownWidth + b])
                                            : from[a * cellsWidth + b];
    }
  free(copy);
}

void RefreshMirror(const Transfer& t) {
  ShadowSurfaceRecord* record = t.destination;
  int32_t x0 = std::max(t.dx, 0), x1 = std::min(t.dx + t.w, static_cast<int32_t>(record->width));
  int32_t y0 = std::max(t.dy, 0), y1 = std::min(t.dy + t.h, static_cast<int32_t>(record->height));
  x1 = std::min(x1, t.to.width);
  y1 = std::min(y1, t.to.height);
  for (int32_t y = y0; x0 < x1 && y < y1; ++y)
    memcpy(record->mirror + static_cast<size_t>(y) * record->width + x0,
           t.to.bits + static_cast<ptrdiff_t>(y) * t.to.pitch + x0, static_cast<size_t>(x1 - x0));
}

void BltFastLocked(void* destination, uint32_t x, uint32_t y, void* source, int32_t left, int32_t top, int32_t right,
                   int32_t bottom, int keyed, uint32_t keyLow, uint32_t keyHigh) {
  Transfer t{};
  t.destination = SurfaceFor(destination);
  if (t.destination == nullptr || !PixelsOf(destination, &t.to) || source == nullptr || !PixelsOf(source, &t.from))
    return;
  // A surface of another size than its record is never read.
  if (t.to.width < static_cast<int32_t>(t.destination->width) ||
      t.to.height < static_cast<int32_t>(t.destination->height))
    return;
  t.dx = static_cast<int32_t>(x);
  t.dy = static_cast<int32_t>(y);
  t.sx = left;
  t.sy = top;
  t.w = right - left;
  t.h = bottom - top;
  t.keyed = keyed;
  t.keyLow = keyLow;
  t.keyHigh = keyHigh;
  if (t.w <= 0 || t.h <= 0 || t.dx + t.w > static_cast<int32_t>(t.destination->width) ||
      t.dy + t.h > static_cast<int32_t>(t.destination->height))
    return;
  bool self = source == destination && !keyed;
  if (ShadowBlendSampled())
    ReferenceLog("shadow: bltfast to %p at (%lu,%lu) %dx%d from %p rect (%d,%d)-(%d,%d)%s", destination, x, y, t.w,
                 t.h, source, left, top, right, bottom, keyed ? " keyed" : "");
  SeedPlate(t.destination);
  g_reconcileClears = 0;
  const OriginalSpriteFrame* frame = nullptr;
  if (!self) {
    Reconcile(t.destination, t.to.bits, t.to.pitch, t.dx, t.dy, t.dx + t.w, t.dy + t.h);
    if (ShadowTracingAll() && g_reconcileClears != 0)
      ReferenceLog("shadow: reconcile before bltfast cleared %u px", g_reconcileClears);
    frame = ChosenFrame(source, left, top);
  }
  ShadowSurfaceRecord* sourceRecord = nullptr;
  for (ShadowSurfaceRecord& record : g_surfaces)
    if (record.inUse && record.surface == source) sourceRecord = &record;
  bool differ = source != destination;
  ShadowIdentity identity;
  const ShadowCacheEntry* art = nullptr;
  if (frame != nullptr) {
    if (Identify(frame, &identity) && (art = CachedArt(identity)) != nullptr) {
      bool current = frame == t_currentFrame;
      PaintArt(t, art, int64_t{AtlasLeft(frame)} - t.sx + t.dx, int64_t{frame->top} - t.sy + t.dy,
               current ? t_currentMirrorX : 0, current ? t_currentMirrorY : 0, differ);
    }
  } else if (!self && (sourceRecord == nullptr || sourceRecord->plateState != 2)) {
    if (IdentifyWholeAtlas(source, &identity) && (art = CachedArt(identity)) != nullptr)
      PaintArt(t, art, int64_t{t.dx} - t.sx, int64_t{t.dy} - t.sy, 0, 0, differ);
  }
  if (art == nullptr) {
    sourceRecord = SurfaceFor(source);
    if (sourceRecord != nullptr && t.sx + t.w <= static_cast<int32_t>(sourceRecord->width) &&
        t.sy + t.h <= static_cast<int32_t>(sourceRecord->height) && t.from.width >= static_cast<int32_t>(sourceRecord->width) &&
        t.from.height >= static_cast<int32_t>(sourceRecord->height))
      CarryOverlay(t, sourceRecord, self);
  }
  RefreshMirror(t);
}

}  // namespace

void ShadowPrefetchBltFastNow(void* destination, void* source, int32_t sourceLeft, int32_t sourceTop) {
  if (g_scale < 2) return;
  ShadowIdentity plate, wanted;
  int plateFound = 0, wantedFound = 0;
  {
    ShadowLockGuard guard;
    if (destination != nullptr) plateFound = IdentifyWholeAtlas(destination, &plate);
    const OriginalSpriteFrame* frame = ChosenFrame(source, sourceLeft, sourceTop);
    if (frame != nullptr)
      wantedFound = Identify(frame, &wanted);
    else if (source != nullptr)
      wantedFound = IdentifyWholeAtlas(source, &wanted);
  }
  if (plateFound) PrefetchIdentity(plate);
  if (wantedFound) PrefetchIdentity(wanted);
}

void ShadowBltFastNow(void* destination, uint32_t x, uint32_t y, void* source, int32_t left, int32_t top,
                      int32_t right, int32_t bottom, int keyed, uint32_t keyLow, uint32_t keyHigh) {
  if (g_scale < 2) return;
  ShadowLockGuard guard;
  BltFastLocked(destination, x, y, source, left, top, right, bottom, keyed, keyLow, keyHigh);
}

void BlendFrameKeyed(ShadowSurfaceRecord* record, const uint32_t* art, int32_t artWidth, int32_t artHeight, int32_t x,
                     int32_t y, int32_t clipX0, int32_t clipY0, int32_t clipX1, int32_t clipY1, int mirrorX,
                     int mirrorY, const uint8_t* sourcePixels, int32_t sourcePitch, int32_t destinationX,
                     int32_t destinationY, int32_t sourceLeft, int32_t sourceTop, uint32_t keyLow, uint32_t keyHigh) {
  if (artHeight <= 0 || artWidth <= 0) return;
  int s = g_scale;
  int64_t overlayWidth = int64_t{s} * record->width, overlayHeight = int64_t{s} * record->height;
  int64_t cx0 = std::max<int64_t>(clipX0, 0), cy0 = std::max<int64_t>(clipY0, 0);
  int64_t cx1 = std::min<int64_t>(clipX1, overlayWidth), cy1 = std::min<int64_t>(clipY1, overlayHeight);
  int64_t r0 = std::max<int64_t>(0, cy0 - y), r1 = std::min<int64_t>(artHeight, cy1 - y);
  int64_t c0 = std::max<int64_t>(0, cx0 - x), c1 = std::min<int64_t>(artWidth, cx1 - x);
  for (int64_t r = r0; r < r1; ++r) {
    const uint32_t* source = art + (mirrorY ? artHeight - 1 - r : r) * artWidth;
    int64_t row = (y + r) / s + (sourceTop - destinationY);
    for (int64_t c = c0; c < c1; ++c) {
      uint8_t pixel = sourcePixels[row * sourcePitch + (x + c) / s + (sourceLeft - destinationX)];
      if (pixel >= keyLow && pixel <= keyHigh) continue;
      uint32_t* target = record->overlay + (y + r) * overlayWidth + x + c;
      *target = ShadowBlendPixel(source[mirrorX ? artWidth - 1 - c : c], *target);
    }
  }
}

void ShadowEnter() { ShadowLock(); }
void ShadowLeave() { ShadowUnlock(); }
