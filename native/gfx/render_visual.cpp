// The visuals of a node by kind: sprite frames (drawn, composited or
// mask-filled, one or tiled), atlas pictures and movie surfaces (block
// transfers), animations, colour fills and draw callbacks.
#include <algorithm>

#include "gfx/animation_draw.h"
#include "gfx/control.h"
#include "gfx/display_context.h"
#include "gfx/fill.h"
#include "gfx/image_vars.h"
#include "gfx/render.h"
#include "gfx/rle_blit.h"
#include "gfx/shadow_draw.h"

namespace {

constexpr HRESULT kSurfaceLost = static_cast<HRESULT>(0x887601C2u);
constexpr DWORD kBlitKeyedWait = DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT;
constexpr uint32_t kAnimationInstanceSuppressed = 0x10000;

const uint8_t* BlendTable() { return g_uiRenderContext != nullptr ? g_uiRenderContext->blendTable : nullptr; }

// The drawing corner of a w x h picture by the node's alignment flags.
void AlignCorner(const OriginalControlNode* node, const RECT& n, int64_t w, int64_t h, int64_t* x, int64_t* y) {
  *x = n.left;
  *y = n.top;
  if ((node->flags & kControlCentreX) != 0)
    *x = n.left + ((int64_t{n.right} - w - n.left + 1) >> 1);
  else if ((node->flags & kControlAlignRight) != 0)
    *x = int64_t{n.right} - w + 1;
  if ((node->flags & kControlCentreY) != 0)
    *y = n.top + ((int64_t{n.bottom} - h - n.top + 1) >> 1);
  else if ((node->flags & kControlAlignBottom) != 0)
    *y = int64_t{n.bottom} - h + 1;
}

// Tiling starts at or before the node's corner; a step of no size tiles nothing.
void TileStart(const RECT& n, int64_t w, int64_t h, int64_t* x, int64_t* y) {
  while (*x > n.left) *x -= w;
  while (*y > n.top) *y -= h;
}

void DrawFrameOnce(ShimSurface* surface, const OriginalControlNode* node, uint8_t kind, const RECT* q,
                   const OriginalSpriteFrame* f, int64_t x, int64_t y, bool translucent) {
  auto px = static_cast<int32_t>(x), py = static_cast<int32_t>(y);
  if (kind == kVisualSilhouette) {
    auto index = static_cast<uint8_t>(node->value >> (8 * SelectControlVisualState(node)));
    FillSpriteFrameMaskToDirectDrawSurface(surface, q, f, px, py, index);
  } else if (translucent) {
    CompositeRleForwardXYToDirectDrawSurface(surface, q, f, px, py, BlendTable());
  } else {
    ShadowDrawSpriteFrameToDirectDrawSurface(surface, q, f, px, py);
  }
}

void DrawFrameVisual(ShimSurface* surface, const OriginalControlNode* node, uint8_t kind, const RECT& n, const RECT* q,
                     const OriginalSpriteFrame* f) {
  int64_t w = static_cast<int32_t>(f->width), h = static_cast<int32_t>(f->height), x, y;
  AlignCorner(node, n, w, h, &x, &y);
  if ((node->flags & kControlTiled) == 0) {
    DrawFrameOnce(surface, node, kind, q, f, x, y, (node->flags & kControlTranslucent) != 0);
    return;
  }
  if (w <= 0 || h <= 0) return;
  TileStart(n, w, h, &x, &y);
  x = FirstVisibleTile(x, w, q->left), y = FirstVisibleTile(y, h, q->top);
  int64_t right = std::min(n.right, q->right), bottom = std::min(n.bottom, q->bottom);
  for (int64_t ty = y; ty <= bottom; ty += h)
    for (int64_t tx = x; tx <= right; tx += w) DrawFrameOnce(surface, node, kind, q, f, tx, ty, false);
}

// One block transfer of source columns [sx, ex) and rows [sy, ey) to (dx, dy),
// cut to the clip and the surface: nothing is ever written outside either.
bool BlitCut(ShimSurface* surface, ShimSurface* source, const RECT& clip, int64_t dx, int64_t dy, int64_t sx,
             int64_t sy, int64_t ex, int64_t ey, DWORD flags) {
  int64_t left = std::max<int64_t>(clip.left, 0), top = std::max<int64_t>(clip.top, 0);
  int64_t right = std::min<int64_t>(clip.right, int64_t{surface->width} - 1);
  int64_t bottom = std::min<int64_t>(clip.bottom, int64_t{surface->height} - 1);
  if (dx < left) sx += left - dx, dx = left;
  if (dy < top) sy += top - dy, dy = top;
  ex = std::min(ex, sx + right - dx + 1);
  ey = std::min(ey, sy + bottom - dy + 1);
  if (ex <= sx || ey <= sy) return true;
  RECT rect{static_cast<LONG>(sx), static_cast<LONG>(sy), static_cast<LONG>(ex), static_cast<LONG>(ey)};
  EnterOriginalSurfaceLock();
  HRESULT result =
      surface->table->BltFast(surface, static_cast<DWORD>(dx), static_cast<DWORD>(dy), source, &rect, flags);
  LeaveOriginalSurfaceLock();
  return result != kSurfaceLost;
}

// The picture is centred with signed halving, so one larger than its control
// overhangs it on both sides and is cut to the clip like any other.
bool DrawEntryVisual(ShimSurface* surface, const OriginalControlNode* node, const RECT& n, const RECT& clip,
                     const RECT& q, const OriginalSpriteEntry* e) {
  auto* atlas = static_cast<ShimSurface*>(e->atlasSurface);
  int64_t w = e->atlasRowBytes, h = e->atlasRows, x, y;
  if (atlas == nullptr || w <= 0 || h <= 0) return true;
  AlignCorner(node, n, w, h, &x, &y);
  if ((node->flags & kControlTiled) == 0) return BlitCut(surface, atlas, clip, x, y, 0, 0, w, h, kBlitKeyedWait);
  bool ok = true;
  TileStart(n, w, h, &x, &y);
  x = FirstVisibleTile(x, w, q.left), y = FirstVisibleTile(y, h, q.top);
  // The tiles skip the left and top border rows; their source starts one
  // row and column short of the geometric offset, as the layouts expect.
  for (int64_t ty = y; ty < n.bottom && ty <= q.bottom; ty += h) {
    int64_t dy = ty < n.top + 1 ? n.top + 1 : ty, sy = ty < n.top + 1 ? n.top - ty : 0;
    int64_t ey = ty + h >= n.bottom ? n.bottom - ty : h;
    for (int64_t tx = x; tx < n.right && tx <= q.right; tx += w) {
      int64_t dx = tx < n.left + 1 ? n.left + 1 : tx, sx = tx < n.left + 1 ? n.left - tx : 0;
      int64_t ex = tx + w >= n.right ? n.right - tx : w;
      if (!BlitCut(surface, atlas, q, dx, dy, sx, sy, ex, ey, kBlitKeyedWait)) ok = false;
    }
  }
  return ok;
}

void DrawAnimationVisual(ShimSurface* surface, const OriginalControlNode* node, const RECT& n, const RECT* q,
                         const AnimationInstance* instance) {
  if (instance->stepNode == nullptr || (instance->flags & kAnimationInstanceSuppressed) != 0) return;
  const auto* step = static_cast<const OriginalAnimationNode*>(instance->stepNode);
  const auto* a = static_cast<const OriginalAnimationNode*>(step->upLink);
  if (a == nullptr) return;
  int32_t mx = 0x7fffffff, my = 0x7fffffff;
  AccumulateAnimationCelMinimumOffsets(a, &mx, &my);
  int64_t aw = static_cast<int32_t>(a->x), ah = static_cast<int32_t>(a->y), x = n.left, y = n.top;
  if ((node->flags & kControlCentreX) != 0)
    x = n.left + ((int64_t{n.right} - aw - n.left + 1) >> 1) - mx;
  else if ((node->flags & kControlAlignRight) != 0)
    x = int64_t{n.right} - aw - mx;
  if ((node->flags & kControlCentreY) != 0)
    y = n.top + ((int64_t{n.bottom} - ah - n.top + 1) >> 1) - my;
  else if ((node->flags & kControlAlignBottom) != 0)
    y = int64_t{n.bottom} - ah - my;
  if ((node->flags & kControlTiled) == 0) {
    DrawAnimationStepToDirectDrawSurface(surface, q, step, WrapI32(x), WrapI32(y), nullptr);
    return;
  }
  if (aw <= 0 || ah <= 0) return;
  TileStart(n, aw, ah, &x, &y);
  for (int64_t ty = y; ty < n.bottom; ty += ah)
    for (int64_t tx = x; tx < n.right; tx += aw)
      DrawAnimationStepToDirectDrawSurface(surface, q, step, WrapI32(tx), WrapI32(ty), nullptr);
}

void DrawColourVisual(ShimSurface* surface, const OriginalControlNode* node, const RECT& n, const RECT* incoming,
                      uint32_t payload) {
  auto colour = static_cast<uint8_t>(payload);
  if ((node->flags & kControlTranslucent) != 0)
    ShadowCompositeOriginalSurfaceRectangle(surface, incoming, n.left, n.top, n.right, n.bottom, colour, BlendTable());
  else
    FillOriginalSurfaceRectangle(surface, incoming, n.left, n.top, n.right, n.bottom, colour);
}

// Payloads 2 and 3 are the movie's width and height.
bool DrawMovieVisual(ShimSurface* surface, const OriginalControlNode* node, const RECT& n, const RECT& clip) {
  auto* movie = OriginalPayloadTarget<ShimSurface>(node->visualPayloads[0]);
  int64_t dx = std::max(n.left, clip.left), dy = std::max(n.top, clip.top);
  int64_t ex = std::min<int64_t>(int64_t{clip.right} - clip.left + 1, static_cast<int32_t>(node->visualPayloads[2]));
  int64_t ey = std::min<int64_t>(int64_t{clip.bottom} - clip.top + 1, static_cast<int32_t>(node->visualPayloads[3]));
  DWORD flags = DDBLTFAST_WAIT | ((node->flags & kControlTranslucent) != 0 ? DDBLTFAST_SRCCOLORKEY : 0);
  return BlitCut(surface, movie, clip, dx, dy, dx - n.left, dy - n.top, ex, ey, flags);
}

}  // namespace

// A null payload of a picture, animation, callback or movie draws nothing.
bool RenderControlVisual(ShimSurface* surface, OriginalControlNode* node, const RECT* rectangle, const RECT* clip,
                         const RECT* incoming) {
  if (surface == nullptr) return true;
  int state = SelectControlVisualState(node);
  uint8_t kind = node->visualKinds[state];
  uint32_t payload = node->visualPayloads[state];
  switch (kind) {
    case kVisualSpriteFrame:
    case kVisualSilhouette:
      if (payload != 0)
        DrawFrameVisual(surface, node, kind, *rectangle, clip, OriginalPayloadTarget<OriginalSpriteFrame>(payload));
      return true;
    case kVisualSpriteEntry:
      return payload == 0 || DrawEntryVisual(surface, node, *rectangle, *incoming, *clip,
                                             OriginalPayloadTarget<OriginalSpriteEntry>(payload));
    case kVisualAnimation:
      if (payload != 0)
        DrawAnimationVisual(surface, node, *rectangle, clip, OriginalPayloadTarget<AnimationInstance>(payload));
      return true;
    case kVisualColour:
    case kVisualColourByte: DrawColourVisual(surface, node, *rectangle, incoming, payload); return true;
    case kVisualCustomDraw:
      if (payload != 0)
        reinterpret_cast<OriginalControlDrawCallback>(static_cast<uintptr_t>(payload))(node, clip, rectangle);
      return true;
    case kVisualMovie: return node->visualPayloads[0] == 0 || DrawMovieVisual(surface, node, *rectangle, *incoming);
    default: return true;
  }
}
