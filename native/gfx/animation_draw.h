// Drawing an animation step: each bound cel of the step is drawn at the
// drawing point plus its offsets by the blitter of its mirror mode, opaque
// or, for translucent cels given a blend table, composited through it.
#pragma once

#include <cstdint>

#include "platform/ddraw_types.h"
#include "runtime/records.h"

using AnimationSurfaceBlitter = void (*)(ShimSurface* surface, const RECT* clip, const OriginalSpriteFrame* frame,
                                         int32_t x, int32_t y);
using AnimationSurfaceCompositor = void (*)(ShimSurface* surface, const RECT* clip, const OriginalSpriteFrame* frame,
                                            int32_t x, int32_t y, const uint8_t* table);
using AnimationLockedBlitter = void (*)(const DDSURFACEDESC2* locked, const RECT* clip,
                                        const OriginalSpriteFrame* frame, int32_t x, int32_t y);
using AnimationLockedCompositor = void (*)(const DDSURFACEDESC2* locked, const RECT* clip,
                                           const OriginalSpriteFrame* frame, int32_t x, int32_t y,
                                           const uint8_t* table);

// The blitters by mirror mode (0 forward, 1 x, 2 y, 3 both); tests may
// replace entries to watch the choice.
struct AnimationBlitterTable {
  AnimationSurfaceBlitter surfacePlain[4];
  AnimationSurfaceCompositor surfaceComposite[4];
  AnimationLockedBlitter lockedPlain[4];
  AnimationLockedCompositor lockedComposite[4];
};
AnimationBlitterTable* AnimationCelBlitters();
// The sprite frame a cel is bound to; null for an unbound cel or any node
// that is not a cel.
const OriginalSpriteFrame* AnimationCelFrame(const OriginalAnimationNode* cel);
// Puts the RLE blitters back into the table.
void ResetAnimationCelBlitters();

void DrawAnimationStepToDirectDrawSurface(ShimSurface* surface, const RECT* clip, const OriginalAnimationNode* step,
                                          int32_t x, int32_t y, const uint8_t* blendTable);
void DrawAnimationStepCels(const DDSURFACEDESC2* locked, const RECT* clip, const OriginalAnimationNode* step,
                           int32_t x, int32_t y, const uint8_t* blendTable);
void CompositeAnimationStepCels(const DDSURFACEDESC2* locked, const RECT* clip, const OriginalAnimationNode* step,
                                int32_t x, int32_t y, const uint8_t* blendTable);
void AccumulateAnimationCelMinimumOffsets(const OriginalAnimationNode* node, int32_t* minimumX, int32_t* minimumY);
