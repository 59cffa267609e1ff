#include "hires/shadow_notify_draws.h"

#include <algorithm>
#include <cstring>

#include "hires/shadow_cache.h"
#include "hires/shadow_diagnostics.h"
#include "hires/shadow_switch.h"
#include "platform/surface.h"
#include "runtime/log.h"

thread_local const OriginalSpriteFrame* t_currentFrame = nullptr;
thread_local int t_currentMirrorX = 0;
thread_local int t_currentMirrorY = 0;
uint32_t g_blendCount = 0;
uint32_t g_blendTraces = 0;

namespace {

ShadowButtonArtOps g_buttonArt;

// Where the destination's 8-bit pixels are.
struct Destination {
  uint8_t* pixels;
  int32_t pitch, width, height;
};

bool DestinationOf(const ShadowSurfaceRecord* record, Destination* out) {
  if (record->isVirtual) {
    *out = {static_cast<uint8_t*>(record->surface), record->pitch, static_cast<int32_t>(record->width),
            static_cast<int32_t>(record->height)};
    return true;
  }
  if (!ShimSurfaceInfo(record->surface, &out->pixels, &out->pitch, &out->width, &out->height)) return false;
  out->width = std::min(out->width, static_cast<int32_t>(record->width));
  out->height = std::min(out->height, static_cast<int32_t>(record->height));
  return true;
}

// Half-open: [x0, x1) x [y0, y1).
struct Span {
  int32_t x0, y0, x1, y1;
};

Span ClipOf(const RECT* clip, const Destination& destination) {
  if (clip == nullptr) return {0, 0, destination.width, destination.height};
  return {clip->left, clip->top, clip->right + 1, clip->bottom + 1};
}

void RefreshMirror(ShadowSurfaceRecord* record, const Destination& destination, const Span& clip, int64_t x, int64_t y,
                   int64_t width, int64_t height) {
  int64_t x0 = std::max<int64_t>({x, clip.x0, 0}), x1 = std::min<int64_t>({x + width, clip.x1, destination.width});
  int64_t y0 = std::max<int64_t>({y, clip.y0, 0}), y1 = std::min<int64_t>({y + height, clip.y1, destination.height});
  for (int64_t row = y0; x0 < x1 && row < y1; ++row)
    memcpy(record->mirror + row * record->width + x0, destination.pixels + row * destination.pitch + x0,
           static_cast<size_t>(x1 - x0));
}

void Blend(ShadowSurfaceRecord* record, const uint32_t* art, uint32_t width, uint32_t height, int64_t x, int64_t y,
           const Span& clip, int mirrorX, int mirrorY) {
  int s = g_scale;
  BlendFrame(record, art, static_cast<int32_t>(width), static_cast<int32_t>(height), static_cast<int32_t>(x),
             static_cast<int32_t>(y), clip.x0 * s, clip.y0 * s, clip.x1 * s, clip.y1 * s, mirrorX, mirrorY);
}

// Button art is centred on the frame's scaled rectangle, never mirrored.
bool BlendButtonArt(ShadowSurfaceRecord* record, const ShadowIdentity& identity, int32_t x, int32_t y,
                    const Span& clip) {
  if (g_buttonArt.find == nullptr || g_buttonArt.pixels == nullptr) return false;
  uint32_t boxWidth = 0, boxHeight = 0, width = 0, height = 0;
  int index = g_buttonArt.find(identity.path, identity.entry, identity.frame, &boxWidth, &boxHeight);
  const uint32_t* art = index >= 0 ? g_buttonArt.pixels(index, g_scale, &width, &height) : nullptr;
  if (art == nullptr) return false;
  int s = g_scale;
  int64_t left = (int64_t{identity.width} * s - width) / 2 + int64_t{s} * x;
  int64_t top = (int64_t{identity.height} * s - height) / 2 + int64_t{s} * y;
  Blend(record, art, width, height, left, top, clip, 0, 0);
  if (g_trace >= 1)
    ReferenceLog("shadow: button-art %s|%lu|%lu at (%ld,%ld) native %lux%lu -> %lux%lu clip (%d,%d)-(%d,%d) onto "
                 "surface %p",
                 identity.path, identity.entry, identity.frame, x, y, identity.width, identity.height, width, height,
                 clip.x0, clip.y0, clip.x1, clip.y1, record->surface);
  return true;
}

void IdentifyAndPrefetch(const OriginalSpriteFrame* frame, ShimSurface* plate) {
  ShadowIdentity identity, plateIdentity;
  int identified = 0, plateIdentified = 0;
  {
    ShadowLockGuard guard;
    if (frame != nullptr) identified = Identify(frame, &identity);
    if (plate != nullptr) plateIdentified = IdentifyWholeAtlas(plate, &plateIdentity);
  }
  if (identified) PrefetchIdentity(identity);
  if (plateIdentified) PrefetchIdentity(plateIdentity);
}

bool Handled(const OriginalSpriteFrame* frame) { return frame != nullptr && g_scale >= 2 && frame->ownerEntry == nullptr; }

}  // namespace

bool ShadowBlendSampled() {
  if (g_trace < 2) return false;
  bool write = ShadowTracingAll() ||
               (g_blendCount++ % kShadowBlendTraceEvery == 0 && g_blendTraces < kShadowBlendTraceLimit);
  if (write) ++g_blendTraces;
  return write;
}

void SetShadowButtonArt(const ShadowButtonArtOps& ops) { g_buttonArt = ops; }

void ShadowSetCurrentFrame(const OriginalSpriteFrame* frame, int mirrorX, int mirrorY) {
  t_currentFrame = frame;
  t_currentMirrorX = mirrorX;
  t_currentMirrorY = mirrorY;
  if (frame != nullptr && g_scale >= 2) IdentifyAndPrefetch(frame, nullptr);
}

void SeedPlate(ShadowSurfaceRecord* record) {
  if (record->plateState != 0 || record->isVirtual) return;
  ShadowIdentity plate;
  if (!IdentifyWholeAtlas(record->surface, &plate)) {
    record->plateState = 1;
    return;
  }
  ShadowCacheEntry* entry = FrameFor(plate);
  if (entry == nullptr || (entry->pending && entry->pixels == nullptr)) return;
  record->plateState = 1;
  uint64_t s = static_cast<uint64_t>(g_scale);
  if (entry->pixels == nullptr || entry->width != s * record->width || entry->height != s * record->height) return;
  memcpy(record->overlay, entry->pixels, size_t{entry->width} * entry->height * 4);
  record->plateState = 2;
  if (g_trace >= 1)
    ReferenceLog("shadow: plate %s|%lu seeded into surface %p (drawn into by the game)", plate.path, plate.entry,
                 record->surface);
}

void SpriteDrawnOn(ShadowSurfaceRecord* record, const OriginalSpriteFrame* frame, int32_t x, int32_t y,
                   const RECT* clip, int mirrorX, int mirrorY) {
  Destination destination;
  if (!DestinationOf(record, &destination)) return;
  record->dirty = 1;
  SeedPlate(record);
  Span span = ClipOf(clip, destination);
  int64_t width = frame->width, height = frame->height;
  g_reconcileClears = 0;
  Reconcile(record, destination.pixels, destination.pitch, x, y, static_cast<int32_t>(x + width),
            static_cast<int32_t>(y + height));
  if (ShadowTracingAll() && g_reconcileClears != 0)
    ReferenceLog("shadow: reconcile before draw at (%ld,%ld) cleared %u px", x, y, g_reconcileClears);
  ShadowIdentity identity;
  bool identified = Identify(frame, &identity) != 0;
  if (!identified || !BlendButtonArt(record, identity, x, y, span)) {
    ShadowCacheEntry* entry = identified ? FrameFor(identity) : nullptr;
    if (entry != nullptr && entry->pixels != nullptr) {
      Blend(record, entry->pixels, entry->width, entry->height, int64_t{g_scale} * x, int64_t{g_scale} * y, span,
            mirrorX, mirrorY);
      if (ShadowBlendSampled())
        ReferenceLog("shadow: blend %s|%lu|%lu at (%ld,%ld) %lux%lu clip (%d,%d)-(%d,%d) onto surface %p (%lux%lu)",
                     identity.path, identity.entry, identity.frame, x, y, frame->width, frame->height, span.x0,
                     span.y0, span.x1, span.y1, record->surface, record->width, record->height);
    } else if (ShadowBlendSampled()) {
      ReferenceLog("shadow: draw without pack frame at (%ld,%ld) %lux%lu onto surface %p", x, y, frame->width,
                   frame->height, record->surface);
    }
  }
  RefreshMirror(record, destination, span, x, y, width, height);
}

void ShadowSpriteDrawn(ShimSurface* surface, const OriginalSpriteFrame* frame, int32_t x, int32_t y, const RECT* clip,
                       int mirrorX, int mirrorY) {
  if (!Handled(frame)) return;
  IdentifyAndPrefetch(frame, surface);
  ShadowLockGuard guard;
  if (ShadowSurfaceRecord* record = SurfaceFor(surface)) SpriteDrawnOn(record, frame, x, y, clip, mirrorX, mirrorY);
}

void ShadowSpriteDrawnToMemory(uint8_t* buffer, int32_t pitch, const OriginalSpriteFrame* frame, int32_t x, int32_t y,
                               const RECT* clip, int mirrorX, int mirrorY) {
  if (!Handled(frame) || clip == nullptr || buffer == nullptr) return;
  IdentifyAndPrefetch(frame, nullptr);
  ShadowLockGuard guard;
  if (ShadowSurfaceRecord* record = VirtualFor(buffer, pitch, clip->right + 1, clip->bottom + 1))
    SpriteDrawnOn(record, frame, x, y, clip, mirrorX, mirrorY);
}

void ShadowImageDrawn(ShimSurface* surface, const uint32_t* pixels, uint32_t artWidth, uint32_t artHeight, int32_t x,
                      int32_t y, int32_t width, int32_t height, const RECT* clip) {
  if (width <= 0 || height <= 0 || pixels == nullptr || g_scale < 2) return;
  if (surface != nullptr) IdentifyAndPrefetch(nullptr, surface);
  ShadowLockGuard guard;
  ShadowSurfaceRecord* record = SurfaceFor(surface);
  Destination destination;
  if (record == nullptr || !DestinationOf(record, &destination)) return;
  record->dirty = 1;
  SeedPlate(record);
  Span span = ClipOf(clip, destination);
  Reconcile(record, destination.pixels, destination.pitch, x, y, static_cast<int32_t>(int64_t{x} + width),
            static_cast<int32_t>(int64_t{y} + height));
  Blend(record, pixels, artWidth, artHeight, int64_t{g_scale} * x, int64_t{g_scale} * y, span, 0, 0);
  RefreshMirror(record, destination, span, x, y, width, height);
}
