// The root and tree walk of the renderer: which roots are drawn, each
// root's background tiles, and each node's rectangle, clip and children.
#include "gfx/render.h"

#include <algorithm>

#include "gfx/control.h"
#include "gfx/display_context.h"
#include "gfx/image_vars.h"
#include "gfx/shadow_draw.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "platform/ddraw_lock.h"

const char g_textCaretGlyph[] = "|";

namespace {

int32_t Edge(int32_t edge, int32_t nearEdge, int32_t farEdge) {
  return WrapI32(edge >= 0 ? int64_t{nearEdge} + edge : int64_t{farEdge} + 1 + edge);
}

RECT Intersect(const RECT& a, const RECT& b) {
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

RECT RootRectangle(const OriginalUiRoot* root) { return RECT{root->left, root->top, root->right, root->bottom}; }

// The background moves with the scrolled content; tiles of no size draw
// nothing. When some tile shows, the walk visits only the tiles that show
// and holds the surface lock and the DirectDraw lock for all of them: each
// tile's front end and BltFast still enter them, but as the holder, so
// 2,000 tiles a frame neither wait nor hand the locks over between tiles.
// Otherwise the tiles go as they are, each blit deciding for itself.
void RenderRootBackground(ShimSurface* surface, const OriginalUiRoot* root, const RECT& r, const RECT& clip) {
  DirectDrawContext* context = g_uiRenderContext;
  OriginalSpriteEntry* tile = context != nullptr ? context->templateTileEntry : nullptr;
  if (tile == nullptr) return;
  int32_t w = static_cast<int32_t>(tile->atlasRowBytes), h = static_cast<int32_t>(tile->atlasRows);
  if (w <= 0 || h <= 0) return;
  OriginalSpriteFrame frame{};
  frame.right = static_cast<uint32_t>(w - 1);
  frame.bottom = static_cast<uint32_t>(h - 1);
  frame.width = static_cast<uint32_t>(w);
  frame.height = static_cast<uint32_t>(h);
  frame.ownerEntry = tile;
  RECT inner{r.left + 3, r.top + 3, r.right - 3, r.bottom - 3};
  RECT tileClip = Intersect(inner, clip);
  RECT walk = tileClip;
  bool shows = false;
  if (surface != nullptr) {
    RECT shown = Intersect(tileClip, RECT{0, 0, surface->width - 1, surface->height - 1});
    shows = shown.left <= shown.right && shown.top <= shown.bottom;
    if (shows) walk = shown;
  }
  int64_t left = FirstVisibleTile(int64_t{r.left} - root->scrollLeft, w, walk.left);
  int64_t top = FirstVisibleTile(int64_t{r.top} - root->scrollTop, h, walk.top);
  int64_t right = std::min(r.right, walk.right), bottom = std::min(r.bottom, walk.bottom);
  bool held = shows && tile->atlasSurface != nullptr && left <= right && top <= bottom;
  if (held) {
    EnterOriginalSurfaceLock();
    DrawLock();
  }
  for (int64_t y = top; y <= bottom; y += h)
    for (int64_t x = left; x <= right; x += w)
      ShadowDrawSpriteFrameToDirectDrawSurface(surface, &tileClip, &frame, static_cast<int32_t>(x),
                                               static_cast<int32_t>(y));
  if (held) {
    DrawUnlock();
    LeaveOriginalSurfaceLock();
  }
}

// The rectangle a container gives its children: the client area moves back
// by the root's scroll, a list's item container by its scrollbar's position.
RECT ChildRectangle(OriginalControlNode* node, RECT n) {
  if ((node->flags & kControlContainer) == 0) return n;
  if (node->id == kControlIdClient) {
    OriginalUiRoot* root = GetOriginalControlRoot(node);
    if (root != nullptr) {
      n.left = WrapI32(int64_t{n.left} - root->scrollLeft);
      n.top = WrapI32(int64_t{n.top} - root->scrollTop);
    }
  } else if (node->id == kControlIdScrollListClient && node->next != nullptr) {
    n.top = WrapI32(int64_t{n.top} - static_cast<int32_t>(node->next->visualPayloads[0]));
  }
  return n;
}

bool RenderNodeRing(ShimSurface* surface, OriginalControlNode* first, int32_t count, const RECT& parent,
                    const RECT& clip) {
  bool ok = true;
  OriginalControlNode* node = first;
  for (int32_t i = 0; node != nullptr && i < count; ++i, node = node->next)
    if ((node->flags & kControlHidden) == 0 && !RenderControlTreeNode(surface, node, &parent, &clip)) ok = false;
  return ok;
}

}  // namespace

int64_t FirstVisibleTile(int64_t start, int64_t step, int64_t visibleStart) {
  if (step <= 0 || start + step > visibleStart) return start;
  return start + (visibleStart - start) / step * step;
}

bool RenderControlTreeNode(ShimSurface* surface, OriginalControlNode* node, const RECT* parent, const RECT* clip) {
  if (node == nullptr || parent == nullptr || clip == nullptr) return true;
  RECT n{Edge(node->left, parent->left, parent->right), Edge(node->top, parent->top, parent->bottom),
         Edge(node->right, parent->left, parent->right), Edge(node->bottom, parent->top, parent->bottom)};
  // Scrolled-out content costs this one test.
  if (n.left > clip->right || n.right < clip->left || n.top > clip->bottom || n.bottom < clip->top) return true;
  RECT q = Intersect(n, *clip);
  bool ok = RenderControlVisual(surface, node, &n, &q, clip);
  if (node->visualKinds[SelectControlVisualState(node)] != kVisualMovie) RenderControlText(node, &n, &q);
  RECT children = ChildRectangle(node, n);
  if (!RenderNodeRing(surface, node->firstChild, node->childCount, children, q)) ok = false;
  return ok;
}

bool RenderControlRoot(ShimSurface* surface, OriginalUiRoot* root, const RECT*, const RECT* clip) {
  if (root == nullptr || clip == nullptr) return true;
  EnterOriginalUiLock();
  RECT r = RootRectangle(root);
  RECT k = Intersect(r, *clip);
  bool ok = true;
  if ((root->flags & kRootClientOnly) != 0) {
    OriginalControlNode* client = FindOriginalRootClient(root);
    if (client != nullptr) RenderControlTreeNode(surface, client, &r, &k);
  } else {
    RenderRootBackground(surface, root, r, k);
    ok = RenderNodeRing(surface, root->firstNode, root->nodeCount, r, k);
  }
  LeaveOriginalUiLock();
  return ok;
}

bool RenderAllControlRoots() {
  DirectDrawContext* context = g_uiRenderContext;
  if (context == nullptr) return true;
  EnterOriginalUiLock();
  bool ok = true;
  OriginalUiRoot* head = g_uiRootListHead;
  if (head != nullptr) {
    int32_t open = 0;
    OriginalUiRoot* lowest = head;
    for (OriginalUiRoot* r = head->prev; open < g_uiRootListCount && (r->flags & kRootOpen) != 0; r = r->prev) {
      ++open;
      lowest = r;
    }
    RECT clip = context->clipRect;
    OriginalUiRoot* root = lowest;
    for (int32_t i = 0; i < open; ++i, root = root->next)
      if (!RenderControlRoot(context->backBuffer, root, &clip, &clip)) ok = false;
  }
  LeaveOriginalUiLock();
  return ok;
}
