#include "gfx/rle_state.h"

#include <cstring>

#include "gfx/display_context.h"
#include "gfx/image_vars.h"

namespace {

DDSURFACEDESC2 StateSurface() {
  DDSURFACEDESC2 d;
  memcpy(&d, g_rleDrawSurface, sizeof d);  // the image keeps it unaligned
  return d;
}

}  // namespace

RleJob RleStateJob(RleOperation op) {
  RleJob job{};
  DDSURFACEDESC2 d = StateSurface();
  RleJobTarget(&job, &d);
  job.left = g_rleDrawClipRect[0];
  job.top = g_rleDrawClipRect[1];
  job.right = g_rleDrawClipRect[2];
  job.bottom = g_rleDrawClipRect[3];
  RleJobFrame(&job, g_rleDrawStream, g_rleDrawWidth, g_rleDrawHeight, g_rleDrawDestX, g_rleDrawDestY);
  job.op = op;
  job.table = g_drawBlendTable;
  job.index = g_maskFillIndex;
  return job;
}

void RunRleStateCore(RleOperation op, int mirror) {
  if ((g_rleDrawSkipFlag & 0xff) != 0) return;
  RleJob job = RleStateJob(op);
  RunRleJob(&job, mirror);
}

void SetRleState(const DDSURFACEDESC2* locked, int whole, const RECT* clip, const OriginalSpriteFrame* frame,
                 int32_t x, int32_t y) {
  if (whole) {
    memcpy(g_rleDrawSurface, locked, sizeof g_rleDrawSurface);
  } else {
    DDSURFACEDESC2 d = StateSurface();
    d.lpSurface = locked->lpSurface;
    d.lPitch = locked->lPitch;
    memcpy(g_rleDrawSurface, &d, sizeof d);
  }
  RleJob job{};
  RleJobClip(&job, clip, static_cast<int32_t>(locked->dwWidth), static_cast<int32_t>(locked->dwHeight));
  g_rleDrawClipRect[0] = job.left;
  g_rleDrawClipRect[1] = job.top;
  g_rleDrawClipRect[2] = job.right;
  g_rleDrawClipRect[3] = job.bottom;
  g_rleDrawStream = static_cast<uint8_t*>(frame->stream);
  g_rleDrawWidth = static_cast<int32_t>(frame->width);
  g_rleDrawHeight = static_cast<int32_t>(frame->height);
  g_rleDrawDestX = x;
  g_rleDrawDestY = y;
  g_rleDrawSkipFlag = 0;
}

void WithLockedSurface(ShimSurface* surface, void (*step)(const DDSURFACEDESC2* locked, void* context),
                       void* context) {
  if (surface == nullptr) return;
  EnterOriginalSurfaceLock();
  DDSURFACEDESC2 d{};
  d.dwSize = kSurfaceDescSize;
  if (surface->table->Lock(surface, nullptr, &d, kRleLockFlags, nullptr) == S_OK) {
    step(&d, context);
    surface->table->Unlock(surface, nullptr);
  }
  LeaveOriginalSurfaceLock();
}

void RunRleStateLocked(const DDSURFACEDESC2* locked, void* context) {
  const auto* call = static_cast<const RleStateCall*>(context);
  SetRleState(locked, 1, call->clip, call->frame, call->x, call->y);
  if (call->op == kRleBlendSourceRow) g_drawBlendTable = const_cast<uint8_t*>(call->table);
  if (call->op == kRleFillIndex) g_maskFillIndex = call->index;
  RunRleStateCore(call->op, call->mirror);
}

RleJob RleLockedJob(const DDSURFACEDESC2* locked, const RECT* clip, const OriginalSpriteFrame* frame, int32_t x,
                    int32_t y, RleOperation op, const uint8_t* table, uint8_t index) {
  RleJob job{};
  RleJobTarget(&job, locked);
  RleJobClip(&job, clip, static_cast<int32_t>(locked->dwWidth), static_cast<int32_t>(locked->dwHeight));
  RleJobFrame(&job, static_cast<const uint8_t*>(frame->stream), static_cast<int32_t>(frame->width),
              static_cast<int32_t>(frame->height), x, y);
  job.op = op;
  job.table = table;
  job.index = index;
  return job;
}
