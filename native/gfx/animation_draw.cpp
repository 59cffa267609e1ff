#include "gfx/animation_draw.h"

#include "gfx/animation_bundle.h"
#include "gfx/rle_blit.h"
#include "gfx/shadow_draw.h"

namespace {

constexpr int kOffsetDepthLimit = 4;  // animation, step, cel

const AnimationBlitterTable kRleBlitters = {
    {ShadowDrawSpriteFrameToDirectDrawSurface, ShadowDrawSpriteFrameReverseXToDirectDrawSurface,
     ShadowDrawSpriteFrameReverseYToDirectDrawSurface, ShadowDrawSpriteFrameReverseXYToDirectDrawSurface},
    {CompositeRleForwardXYToDirectDrawSurface, CompositeRleReverseXToSurface, CompositeRleReverseYToSurface,
     CompositeRleReverseXYToSurface},
    {ShadowDrawRleFrameToLockedBuffer, ShadowDrawRleFrameReverseXToLockedBuffer,
     ShadowDrawRleFrameReverseYToLockedBuffer, ShadowDrawRleFrameReverseXYToLockedBuffer},
    {CompositeRleFrameToLockedBuffer, CompositeRleReverseXToLockedBuffer, CompositeRleReverseYToLockedBuffer,
     CompositeRleReverseXYToLockedBuffer},
};

AnimationBlitterTable g_animationBlitters = kRleBlitters;

int MirrorMode(const OriginalAnimationNode* cel) { return (cel->flags >> 11) & 3; }

// Calls draw(cel, frame, x, y) for every bound cel of the step, in array order.
template <typename Draw>
void ForEachCel(const OriginalAnimationNode* step, int32_t x, int32_t y, Draw draw) {
  if (step == nullptr || AnimationChildCount(step) <= 0) return;
  const OriginalAnimationNode* cel = static_cast<const OriginalAnimationNode*>(step->child);
  for (int32_t i = 0; cel != nullptr && i < AnimationChildCount(step); ++i, ++cel) {
    const OriginalSpriteFrame* frame = AnimationCelFrame(cel);
    if (frame != nullptr)
      draw(cel, frame, x + static_cast<int32_t>(cel->x), y + static_cast<int32_t>(cel->y));
  }
}

}  // namespace

// Only a bound cel carries a frame; any other node there holds links, which
// must never reach a blitter as a frame.
const OriginalSpriteFrame* AnimationCelFrame(const OriginalAnimationNode* cel) {
  if ((cel->flags & kAnimationCelUnbound) != 0 || (cel->flags & kAnimationKindMask) != kAnimationKindCel ||
      cel->childCount != 0)
    return nullptr;
  return static_cast<const OriginalSpriteFrame*>(cel->child);
}

AnimationBlitterTable* AnimationCelBlitters() { return &g_animationBlitters; }
void ResetAnimationCelBlitters() { g_animationBlitters = kRleBlitters; }

void DrawAnimationStepToDirectDrawSurface(ShimSurface* surface, const RECT* clip, const OriginalAnimationNode* step,
                                          int32_t x, int32_t y, const uint8_t* blendTable) {
  ForEachCel(step, x, y, [&](const OriginalAnimationNode* cel, const OriginalSpriteFrame* frame, int32_t cx, int32_t cy) {
    int m = MirrorMode(cel);
    if (blendTable != nullptr && (cel->flags & kAnimationCelTranslucent) != 0)
      g_animationBlitters.surfaceComposite[m](surface, clip, frame, cx, cy, blendTable);
    else
      g_animationBlitters.surfacePlain[m](surface, clip, frame, cx, cy);
  });
}

void DrawAnimationStepCels(const DDSURFACEDESC2* locked, const RECT* clip, const OriginalAnimationNode* step,
                           int32_t x, int32_t y, const uint8_t* blendTable) {
  ForEachCel(step, x, y, [&](const OriginalAnimationNode* cel, const OriginalSpriteFrame* frame, int32_t cx, int32_t cy) {
    int m = MirrorMode(cel);
    if (blendTable != nullptr && (cel->flags & kAnimationCelTranslucent) != 0)
      g_animationBlitters.lockedComposite[m](locked, clip, frame, cx, cy, blendTable);
    else
      g_animationBlitters.lockedPlain[m](locked, clip, frame, cx, cy);
  });
}

void CompositeAnimationStepCels(const DDSURFACEDESC2* locked, const RECT* clip, const OriginalAnimationNode* step,
                                int32_t x, int32_t y, const uint8_t* blendTable) {
  if (blendTable == nullptr) return;
  ForEachCel(step, x, y, [&](const OriginalAnimationNode* cel, const OriginalSpriteFrame* frame, int32_t cx, int32_t cy) {
    g_animationBlitters.lockedComposite[MirrorMode(cel)](locked, clip, frame, cx, cy, blendTable);
  });
}

namespace {

void AccumulateOffsets(const OriginalAnimationNode* node, int32_t* minimumX, int32_t* minimumY, int depth) {
  if (node == nullptr || depth >= kOffsetDepthLimit) return;
  uint16_t kind = node->flags & kAnimationKindMask;
  if (kind == kAnimationKindAnimation || kind == kAnimationKindStep) {
    const OriginalAnimationNode* child = static_cast<const OriginalAnimationNode*>(node->child);
    for (int32_t i = 0; child != nullptr && i < AnimationChildCount(node); ++i)
      AccumulateOffsets(child + i, minimumX, minimumY, depth + 1);
  } else if (kind == kAnimationKindCel) {
    int32_t x = static_cast<int32_t>(node->x);
    int32_t y = static_cast<int32_t>(node->y);
    if (minimumX != nullptr && x < *minimumX) *minimumX = x;
    if (minimumY != nullptr && y < *minimumY) *minimumY = y;
  }
}

}  // namespace

void AccumulateAnimationCelMinimumOffsets(const OriginalAnimationNode* node, int32_t* minimumX, int32_t* minimumY) {
  AccumulateOffsets(node, minimumX, minimumY, 0);
}
