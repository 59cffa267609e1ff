#include "shell/software_cursor.h"

#include <cstring>

#include "gfx/animation_bundle.h"
#include "gfx/animation_draw.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/rle_core.h"
#include "gfx/rle_state.h"
#include "gfx/sprite_bundle.h"
#include "platform/view_transition.h"
#include "runtime/image_vars.h"
#include "shell/image_vars.h"

namespace {

constexpr char kAnimationExtension[] = ".AnB";
constexpr size_t kCursorPathCapacity = 260;

// The path with everything from its last "." replaced by ".AnB" (appended
// when there is no "."); false when it does not fit.
bool AnimationPathBeside(const char* path, char* out, size_t capacity) {
  const char* dot = strrchr(path, '.');
  size_t stem = dot != nullptr ? static_cast<size_t>(dot - path) : strlen(path);
  if (stem + sizeof kAnimationExtension > capacity) return false;
  memcpy(out, path, stem);
  memcpy(out + stem, kAnimationExtension, sizeof kAnimationExtension);
  return true;
}

// The frame a cursor step shows: that of its first cel, placed by the
// cel's offsets from the pointer.
const OriginalAnimationNode* CursorCel(const OriginalAnimationNode* step) {
  if (step == nullptr || AnimationChildCount(step) <= 0) return nullptr;
  return static_cast<const OriginalAnimationNode*>(step->child);
}

// One side of the block under the cursor: its start and length on a screen
// of the given size (the length is 0 or less off the screen).
void ClipBlockSide(int32_t at, int32_t screen, int32_t* start, int32_t* length) {
  if (at < 0) {
    *start = 0;
    *length = at + kCursorBlockSize;
  } else {
    *start = at;
    *length = at <= screen - kCursorBlockSize ? kCursorBlockSize : screen - at;
  }
}

uint8_t* SurfacePixel(const DDSURFACEDESC2* locked, int32_t x, int32_t y) {
  return static_cast<uint8_t*>(locked->lpSurface) + static_cast<int64_t>(y) * locked->lPitch + x;
}

// One row of the block; whole rows (the usual case) as a fixed-size move.
inline void CopyBlockRow(uint8_t* to, const uint8_t* from, int32_t width) {
  if (width == kCursorBlockSize)
    memcpy(to, from, kCursorBlockSize);
  else
    memcpy(to, from, static_cast<size_t>(width));
}

void RestoreSavedBlock(const DDSURFACEDESC2* locked) {
  if (g_cursorSavedWidth > 0 && g_cursorSavedHeight > 0)
    for (int32_t r = 0; r < g_cursorSavedHeight; ++r)
      CopyBlockRow(SurfacePixel(locked, g_cursorSavedX, g_cursorSavedY + r), g_cursorSavedPixels + r * kCursorBlockSize,
                   g_cursorSavedWidth);
  g_cursorSavedHeight = 0;
}

void SaveBlock(const DDSURFACEDESC2* locked) {
  for (int32_t r = 0; r < g_cursorSavedHeight; ++r)
    CopyBlockRow(g_cursorSavedPixels + r * kCursorBlockSize, SurfacePixel(locked, g_cursorSavedX, g_cursorSavedY + r),
                 g_cursorSavedWidth);
}

void SetCursorDrawState(const DDSURFACEDESC2* locked, const OriginalSpriteFrame* frame, int32_t x, int32_t y) {
  memcpy(g_cursorSurfaceDesc, locked, sizeof g_cursorSurfaceDesc);
  g_cursorDrawPosX = x;
  g_cursorDrawPosY = y;
  g_cursorDrawClip[0] = 0;
  og_alias_g_cursorDrawClipTop = 0;
  og_alias_g_cursorDrawClipRight = static_cast<int32_t>(locked->dwWidth) - 1;
  og_alias_g_cursorDrawClipBottom = static_cast<int32_t>(locked->dwHeight) - 1;
  g_cursorSuppressFlag = 0;
  g_cursorRleStream = static_cast<uint8_t*>(frame->stream);
  g_cursorDrawWidth = static_cast<int32_t>(frame->width);
  g_cursorDrawHeight = static_cast<int32_t>(frame->height);
}

struct CursorDraw {
  const OriginalAnimationNode* step;
  bool onBackBuffer;
};

void DrawCursorLocked(const DDSURFACEDESC2* locked, void* context) {
  const auto* draw = static_cast<const CursorDraw*>(context);
  const OriginalAnimationNode* cel = CursorCel(draw->step);
  const OriginalSpriteFrame* frame = cel != nullptr ? AnimationCelFrame(cel) : nullptr;
  if (frame == nullptr) {
    g_cursorSavedWidth = g_cursorSavedHeight = 0;
    return;
  }
  // The pointer worker moves the position while the game thread draws.
  int32_t x = __atomic_load_n(&g_pointerPositionX, __ATOMIC_RELAXED) + static_cast<int32_t>(cel->x);
  int32_t y = __atomic_load_n(&g_pointerPositionY, __ATOMIC_RELAXED) + static_cast<int32_t>(cel->y);
  if (!draw->onBackBuffer) {
    // Kept: the place compared is the saved block's, which a cursor cut at
    // the left or top edge never matches, so there it is redrawn each time.
    if (x == g_cursorSavedX && y == g_cursorSavedY) return;
    RestoreSavedBlock(locked);
  }
  // Mended: the block is also cut to the locked surface, so a surface
  // smaller than the screen is never read or written past its end.
  int32_t screenWidth = static_cast<int32_t>(locked->dwWidth < kDisplayWidth ? locked->dwWidth : kDisplayWidth);
  int32_t screenHeight = static_cast<int32_t>(locked->dwHeight < kDisplayHeight ? locked->dwHeight : kDisplayHeight);
  ClipBlockSide(x, screenWidth, &g_cursorSavedX, &g_cursorSavedWidth);
  ClipBlockSide(y, screenHeight, &g_cursorSavedY, &g_cursorSavedHeight);
  // A cursor wholly off the screen is not drawn.
  if (g_cursorSavedWidth <= 0 || g_cursorSavedHeight <= 0) return;
  SaveBlock(locked);
  SetCursorDrawState(locked, frame, x, y);
  DrawOriginalCursorRleCore();
}

}  // namespace

DirectDrawContext* LoadOriginalCursorResources(const char* path) {
  DirectDrawContext* context = g_uiRenderContext;
  if (context == nullptr) return nullptr;
  ReleaseOriginalCursorResources();
  context->cursorSprites = LoadSpriteBundle(path, 1);
  char animations[kCursorPathCapacity];
  if (AnimationPathBeside(path, animations, sizeof animations))
    LoadOwnedAnimationBundle(&context->cursorAnimations, animations, context->cursorSprites);
  return context;
}

void SelectOriginalCursor(uint32_t index) {
  ViewTransitionLockInput();
  DirectDrawContext* context = g_uiRenderContext;
  AnimationBundle* bundle = context != nullptr ? context->cursorAnimations : nullptr;
  if (bundle != nullptr) {
    OriginalAnimationNode* animation =
        index > 0 && index < bundle->animationCount && bundle->nodes != nullptr ? bundle->nodes + index : nullptr;
    context->cursorStep =
        animation != nullptr && AnimationChildCount(animation) > 0 ? AnimationLink(animation->child) : nullptr;
  }
  ViewTransitionUnlockInput();
}

void DrawOriginalSoftwareCursor(ShimSurface* surface, uint8_t onBackBuffer) {
  if (surface == nullptr) return;
  DirectDrawContext* context = g_uiRenderContext;
  CursorDraw draw = {context != nullptr ? context->cursorStep : nullptr, onBackBuffer != 0};
  WithLockedSurface(surface, DrawCursorLocked, &draw);
}

// The shared RLE engine: its clip cuts literal and transparent runs at the
// clip's edges and skips the rest of each row, as this blitter must.
void DrawOriginalCursorRleCore() {
  if (g_cursorSuppressFlag != 0) return;
  DDSURFACEDESC2 locked;
  memcpy(&locked, g_cursorSurfaceDesc, sizeof locked);
  RleJob job{};
  RleJobTarget(&job, &locked);
  job.left = g_cursorDrawClip[0];
  job.top = og_alias_g_cursorDrawClipTop;
  job.right = og_alias_g_cursorDrawClipRight;
  job.bottom = og_alias_g_cursorDrawClipBottom;
  RleJobFrame(&job, g_cursorRleStream, g_cursorDrawWidth, g_cursorDrawHeight, g_cursorDrawPosX, g_cursorDrawPosY);
  job.op = kRleDraw;
  RunRleJob(&job, 0);
}
