// The composite blitters: each destination pixel covered by the frame is
// replaced through the blend table. Atlas frames are not composited.
#include "gfx/rle_blit.h"

#include "gfx/image_vars.h"
#include "gfx/rle_state.h"

namespace {

struct LockedCall {
  const RECT* clip;
  const OriginalSpriteFrame* frame;
  int32_t x, y;
  RleOperation op;
  int mirror;
  const uint8_t* table;
  uint8_t index;
};

void RunLockedJob(const DDSURFACEDESC2* locked, void* context) {
  const auto* c = static_cast<const LockedCall*>(context);
  RleJob job = RleLockedJob(locked, c->clip, c->frame, c->x, c->y, c->op, c->table, c->index);
  RunRleJob(&job, c->mirror);
}

void CompositeLocked(const DDSURFACEDESC2* locked, const RECT* clip, const OriginalSpriteFrame* frame, int32_t x,
                     int32_t y, const uint8_t* table, int mirror) {
  if (locked == nullptr || frame == nullptr || IsAtlasFrame(frame)) return;
  LockedCall call = {clip, frame, x, y, kRleBlendDestRow, mirror, table, 0};
  RunLockedJob(locked, &call);
}

void CompositeSurface(ShimSurface* surface, const RECT* clip, const OriginalSpriteFrame* frame, int32_t x, int32_t y,
                      const uint8_t* table, int mirror) {
  if (frame == nullptr || IsAtlasFrame(frame)) return;
  LockedCall call = {clip, frame, x, y, kRleBlendDestRow, mirror, table, 0};
  WithLockedSurface(surface, RunLockedJob, &call);
}

}  // namespace

void CompositeRleForwardXYCore() { RunRleStateCore(kRleBlendSourceRow, 0); }

void CompositeRleForwardXYToDirectDrawSurface(ShimSurface* surface, const RECT* clip,
                                              const OriginalSpriteFrame* frame, int32_t x, int32_t y,
                                              const uint8_t* table) {
  if (frame == nullptr || IsAtlasFrame(frame)) return;
  RleStateCall call = {clip, frame, x, y, kRleBlendSourceRow, 0, table, 0};
  WithLockedSurface(surface, RunRleStateLocked, &call);
}
void CompositeRleReverseXToSurface(ShimSurface* surface, const RECT* clip, const OriginalSpriteFrame* frame,
                                   int32_t x, int32_t y, const uint8_t* table) {
  CompositeSurface(surface, clip, frame, x, y, table, kRleMirrorX);
}
void CompositeRleReverseYToSurface(ShimSurface* surface, const RECT* clip, const OriginalSpriteFrame* frame,
                                   int32_t x, int32_t y, const uint8_t* table) {
  CompositeSurface(surface, clip, frame, x, y, table, kRleMirrorY);
}
void CompositeRleReverseXYToSurface(ShimSurface* surface, const RECT* clip, const OriginalSpriteFrame* frame,
                                    int32_t x, int32_t y, const uint8_t* table) {
  CompositeSurface(surface, clip, frame, x, y, table, kRleMirrorX | kRleMirrorY);
}

void CompositeRleFrameToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                     const OriginalSpriteFrame* frame, int32_t x, int32_t y, const uint8_t* table) {
  if (locked == nullptr || frame == nullptr || IsAtlasFrame(frame)) return;
  SetRleState(locked, 0, clip, frame, x, y);
  g_drawBlendTable = const_cast<uint8_t*>(table);
  CompositeRleForwardXYCore();
}
void CompositeRleReverseXToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                        const OriginalSpriteFrame* frame, int32_t x, int32_t y,
                                        const uint8_t* table) {
  CompositeLocked(locked, clip, frame, x, y, table, kRleMirrorX);
}
void CompositeRleReverseYToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                        const OriginalSpriteFrame* frame, int32_t x, int32_t y,
                                        const uint8_t* table) {
  CompositeLocked(locked, clip, frame, x, y, table, kRleMirrorY);
}
void CompositeRleReverseXYToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                         const OriginalSpriteFrame* frame, int32_t x, int32_t y,
                                         const uint8_t* table) {
  CompositeLocked(locked, clip, frame, x, y, table, kRleMirrorX | kRleMirrorY);
}

void CompositeRleMaskToLockedBuffer(const DDSURFACEDESC2* locked, const RECT* clip,
                                    const OriginalSpriteFrame* frame, int32_t x, int32_t y, uint8_t colour,
                                    const uint8_t* table) {
  if (locked == nullptr || frame == nullptr || IsAtlasFrame(frame)) return;
  LockedCall call = {clip, frame, x, y, kRleBlendColourRow, 0, table, colour};
  RunLockedJob(locked, &call);
}

void CompositeRleMaskToSurface(ShimSurface* surface, const RECT* clip, const OriginalSpriteFrame* frame, int32_t x,
                               int32_t y, uint8_t colour, const uint8_t* table) {
  if (frame == nullptr || IsAtlasFrame(frame)) return;
  LockedCall call = {clip, frame, x, y, kRleBlendColourRow, 0, table, colour};
  WithLockedSurface(surface, RunLockedJob, &call);
}
