// The draw and mask-fill blitters: the cores on the blit state, the
// locked-buffer variants, and the surface front ends with the atlas path.
#include "gfx/rle_blit.h"

#include <algorithm>

#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/rle_state.h"

namespace {

constexpr DWORD kAtlasKeyed = DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT;
constexpr DWORD kAtlasUnkeyed = DDBLTFAST_WAIT;

// Atlas frames are copied as stored, never mirrored: only the visible part
// of the frame's atlas rectangle, placed at the clipped destination corner.
void BlitAtlasFrame(ShimSurface* surface, const RECT* clip, const OriginalSpriteFrame* frame, int32_t x, int32_t y,
                    DWORD flags) {
  const auto* entry = static_cast<const OriginalSpriteEntry*>(frame->ownerEntry);
  auto* atlas = static_cast<ShimSurface*>(entry->atlasSurface);
  if (surface == nullptr || atlas == nullptr) return;
  RleJob c{};
  RleJobClip(&c, clip, surface->width, surface->height);
  int64_t w = static_cast<int32_t>(frame->width), h = static_cast<int32_t>(frame->height);
  if (w <= 0 || h <= 0 || x > c.right || y > c.bottom || x + w - 1 < c.left || y + h - 1 < c.top) return;
  int64_t dx = std::max<int64_t>(x, c.left), dy = std::max<int64_t>(y, c.top);
  int64_t frameLeft = static_cast<int32_t>(reinterpret_cast<intptr_t>(frame->stream));
  RECT source;
  source.left = static_cast<LONG>(frameLeft + (dx - x));
  source.right = static_cast<LONG>(static_cast<int32_t>(frame->right) + 1 - std::max<int64_t>(0, x + w - 1 - c.right));
  source.top = static_cast<LONG>(static_cast<int32_t>(frame->top) + (dy - y));
  source.bottom =
      static_cast<LONG>(static_cast<int32_t>(frame->bottom) + 1 - std::max<int64_t>(0, y + h - 1 - c.bottom));
  EnterOriginalSurfaceLock();
  surface->table->BltFast(surface, static_cast<DWORD>(dx), static_cast<DWORD>(dy), atlas, &source, flags);
  LeaveOriginalSurfaceLock();
}

void DrawToSurface(ShimSurface* surface, const RECT* clip, const OriginalSpriteFrame* frame, int32_t x, int32_t y,
                   int mirror) {
  if (frame == nullptr) return;
  if (IsAtlasFrame(frame)) {
    BlitAtlasFrame(surface, clip, frame, x, y, (mirror & kRleMirrorY) ? kAtlasUnkeyed : kAtlasKeyed);
    return;
  }
  RleStateCall call = {clip, frame, x, y, kRleDraw, mirror, nullptr, 0};
  WithLockedSurface(surface, RunRleStateLocked, &call);
}

void DrawToLocked(const DDSURFACEDESC2* locked, const RECT* clip, const OriginalSpriteFrame* frame, int32_t x,
                  int32_t y, int mirror) {
  if (locked == nullptr || frame == nullptr || IsAtlasFrame(frame)) return;
  SetRleState(locked, 0, clip, frame, x, y);
  RunRleStateCore(kRleDraw, mirror);
}

}  // namespace

void DrawRleForwardXYCore() { RunRleStateCore(kRleDraw, 0); }
void DrawRleReverseXCore() { RunRleStateCore(kRleDraw, kRleMirrorX); }
void DrawRleReverseYCore() { RunRleStateCore(kRleDraw, kRleMirrorY); }
void DrawRleReverseXYCore() { RunRleStateCore(kRleDraw, kRleMirrorX | kRleMirrorY); }
void FillRleFrameMaskCore() { RunRleStateCore(kRleFillIndex, 0); }

void DrawSpriteFrameToDirectDrawSurface(ShimSurface* surface, const RECT* clip, const OriginalSpriteFrame* frame,
                                        int32_t x, int32_t y) {
  DrawToSurface(surface, clip, frame, x, y, 0);
}
void DrawSpriteFrameReverseXToDirectDrawSurface(ShimSurface* surface, const RECT* clip,
                                                const OriginalSpriteFrame* frame, int32_t x, int32_t y) {
  DrawToSurface(surface, clip, frame, x, y, kRleMirrorX);
}
void DrawSpriteFrameReverseYToDirectDrawSurface(ShimSurface* surface, const RECT* clip,
                                                const OriginalSpriteFrame* frame, int32_t x, int32_t y) {
  DrawToSurface(surface, clip, frame, x, y, kRleMirrorY);
}
void DrawSpriteFrameReverseXYToDirectDrawSurface(ShimSurface* surface, const RECT* clip,
                                                 const OriginalSpriteFrame* frame, int32_t x, int32_t y) {
  DrawToSurface(surface, clip, frame, x, y, kRleMirrorX | kRleMirrorY);
}

void DrawRleFrameToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip, const OriginalSpriteFrame* frame,
                                int32_t x, int32_t y) {
  DrawToLocked(locked, clip, frame, x, y, 0);
}
void DrawRleFrameReverseXToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                        const OriginalSpriteFrame* frame, int32_t x, int32_t y) {
  DrawToLocked(locked, clip, frame, x, y, kRleMirrorX);
}
void DrawRleFrameReverseYToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                        const OriginalSpriteFrame* frame, int32_t x, int32_t y) {
  DrawToLocked(locked, clip, frame, x, y, kRleMirrorY);
}
void DrawRleFrameReverseXYToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                         const OriginalSpriteFrame* frame, int32_t x, int32_t y) {
  DrawToLocked(locked, clip, frame, x, y, kRleMirrorX | kRleMirrorY);
}

void FillSpriteFrameMaskToDirectDrawSurface(ShimSurface* surface, const RECT* clip, const OriginalSpriteFrame* frame,
                                            int32_t x, int32_t y, uint8_t index) {
  if (frame == nullptr) return;
  // An atlas frame is never mask-filled: it appears as stored.
  if (IsAtlasFrame(frame)) {
    BlitAtlasFrame(surface, clip, frame, x, y, kAtlasKeyed);
    return;
  }
  RleStateCall call = {clip, frame, x, y, kRleFillIndex, 0, nullptr, index};
  WithLockedSurface(surface, RunRleStateLocked, &call);
}

void FillRleFrameMaskToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip, const OriginalSpriteFrame* frame,
                                    int32_t x, int32_t y, uint8_t index) {
  if (locked == nullptr || frame == nullptr || IsAtlasFrame(frame)) return;
  SetRleState(locked, 0, clip, frame, x, y);
  g_maskFillIndex = index;
  FillRleFrameMaskCore();
}
