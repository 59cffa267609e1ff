// The blit-state globals behind the RLE cores (gfx/image.def), and the
// set-up and locking steps the front ends share.
#pragma once

#include <cstdint>

#include "gfx/rle_core.h"
#include "runtime/records.h"

// The blit state as a job of the operation (skip flag not consulted).
RleJob RleStateJob(RleOperation op);
// Runs a core: nothing while the skip flag's low byte is set.
void RunRleStateCore(RleOperation op, int mirror);

// Stores the destination's pixels and pitch (the whole description when
// whole is set), the clip (given, else the description's size, always cut
// to that size), the frame's stream, size and position, and skip flag 0.
void SetRleState(const DDSURFACEDESC2* locked, int whole, const RECT* clip, const OriginalSpriteFrame* frame,
                 int32_t x, int32_t y);

// Inside the surface lock: locks the whole surface (wait, no system lock),
// hands the description to the step and unlocks. Nothing when the lock fails.
void WithLockedSurface(ShimSurface* surface, void (*step)(const DDSURFACEDESC2* locked, void* context),
                       void* context);

// One front-end call run on the blit state once the surface is locked:
// the whole description, clip and frame stored, table and index set.
struct RleStateCall {
  const RECT* clip;
  const OriginalSpriteFrame* frame;
  int32_t x, y;
  RleOperation op;
  int mirror;
  const uint8_t* table;
  uint8_t index;
};
void RunRleStateLocked(const DDSURFACEDESC2* locked, void* call);

// A job over a locked description with the clip cut to its size.
RleJob RleLockedJob(const DDSURFACEDESC2* locked, const RECT* clip, const OriginalSpriteFrame* frame, int32_t x,
                    int32_t y, RleOperation op, const uint8_t* table, uint8_t index);

inline int IsAtlasFrame(const OriginalSpriteFrame* frame) { return frame->ownerEntry != nullptr; }
