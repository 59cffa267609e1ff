#include "gfx/control_geometry.h"

#include "gfx/control.h"
#include "gfx/control_event.h"
#include "gfx/image_vars.h"
#include "gfx/sprite_hit_test.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"

namespace {

int32_t Edge(int32_t edge, int32_t nearEdge, int32_t farEdge) {
  return WrapI32(edge >= 0 ? int64_t{nearEdge} + edge : int64_t{farEdge} + 1 + edge);
}

// The client area's children lie on its content: shifted back by the
// root's scroll position and as large as the content.
void ShiftToContent(OriginalUiRoot* root, RECT* rectangle) {
  if (root == nullptr) return;
  rectangle->left = WrapI32(int64_t{rectangle->left} - root->scrollLeft);
  rectangle->top = WrapI32(int64_t{rectangle->top} - root->scrollTop);
  rectangle->right = WrapI32(int64_t{rectangle->left} + root->contentWidth);
  rectangle->bottom = WrapI32(int64_t{rectangle->top} + root->contentHeight);
}

bool Inside(const RECT& r, int32_t x, int32_t y) { return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom; }

// The rectangle a container gives its children.
RECT ChildRectangle(OriginalControlNode* node, RECT rectangle) {
  if ((node->flags & kControlContainer) == 0) return rectangle;
  if (node->id == kControlIdClient) {
    ShiftToContent(GetOriginalControlRoot(node), &rectangle);
  } else if (node->id == kControlIdScrollListClient && node->next != nullptr) {
    rectangle.top = WrapI32(int64_t{rectangle.top} - static_cast<int32_t>(node->next->visualPayloads[0]));
    rectangle.bottom = WrapI32(int64_t{rectangle.top} + static_cast<int32_t>(node->next->visualPayloads[3]));
  }
  return rectangle;
}

// blocked is set when a disabled control under the pointer ends the search.
OriginalControlNode* SearchNodes(OriginalControlNode* last, int32_t count, const RECT& p, int32_t x, int32_t y,
                                 int includePassThrough, bool* blocked) {
  OriginalControlNode* node = last;
  for (int32_t i = 0; node != nullptr && i < count; ++i, node = node->prev) {
    if ((node->flags & kControlHidden) != 0) continue;
    RECT r{};
    r.left = Edge(node->left, p.left, p.right);
    r.right = Edge(node->right, p.left, p.right);
    if (x < r.left || x > r.right) continue;
    r.top = Edge(node->top, p.top, p.bottom);
    r.bottom = Edge(node->bottom, p.top, p.bottom);
    if (y < r.top || y > r.bottom) continue;
    bool disabled = (node->flags & kControlDisabled) != 0;
    if (node->firstChild != nullptr && node->childCount > 0) {
      if (disabled) {
        *blocked = true;
        return nullptr;
      }
      OriginalControlNode* found = SearchNodes(node->firstChild->prev, node->childCount, ChildRectangle(node, r), x, y,
                                               includePassThrough, blocked);
      if (*blocked) return nullptr;
      if (found != nullptr && (includePassThrough || (found->flags & kControlPassToParent) == 0)) return found;
    }
    if ((node->flags & kControlPixelHitTest) == 0 ||
        HitTestOriginalControlPixels(node, &r, g_pointerPositionX, g_pointerPositionY)) {
      if (!disabled) return node;
      *blocked = true;
      return nullptr;
    }
  }
  return nullptr;
}

}  // namespace

int ResolveOriginalControlRectangle(OriginalControlNode* node, RECT* rectangle) {
  if (node == nullptr || rectangle == nullptr) return 0;
  RECT p{};
  if ((node->flags & kControlTopLevel) != 0) {
    auto* root = static_cast<OriginalUiRoot*>(node->parent);
    if (root != nullptr) p = RECT{root->left, root->top, root->right, root->bottom};
  } else {
    ResolveOriginalControlRectangle(static_cast<OriginalControlNode*>(node->parent), &p);
  }
  rectangle->left = Edge(node->left, p.left, p.right);
  rectangle->top = Edge(node->top, p.top, p.bottom);
  rectangle->right = Edge(node->right, p.left, p.right);
  rectangle->bottom = Edge(node->bottom, p.top, p.bottom);
  if (node->id == kControlIdClient) ShiftToContent(GetOriginalControlRoot(node), rectangle);
  return 1;
}

void ClampOriginalRootScroll(OriginalUiRoot* root) {
  OriginalControlNode* client = FindOriginalRootClient(root);
  if (client == nullptr) return;
  if (root->contentWidth < root->scrollRight) {
    root->scrollRight = WrapI32(int64_t{root->contentWidth} - 1);
    root->scrollLeft = WrapI32(int64_t{client->left} - client->right - root->width + root->scrollRight);
  } else if (root->scrollLeft < 0 || root->scrollLeft == root->scrollRight) {
    root->scrollLeft = 0;
    root->scrollRight = WrapI32(int64_t{client->right} - client->left + root->width);
  }
  if (root->contentHeight < root->scrollBottom) {
    root->scrollBottom = WrapI32(int64_t{root->contentHeight} - 1);
    root->scrollTop = WrapI32(int64_t{client->top} - client->bottom - root->height + root->scrollBottom);
  } else if (root->scrollTop < 0 || root->scrollTop == root->scrollBottom) {
    root->scrollTop = 0;
    root->scrollBottom = WrapI32(int64_t{client->bottom} - client->top + root->height);
  }
}

OriginalUiRoot* FindOriginalOpenRootAt(int32_t x, int32_t y) {
  OriginalUiRoot* root = g_uiRootListHead != nullptr ? g_uiRootListHead->prev : nullptr;
  for (int32_t i = 0; root != nullptr && i < g_uiRootListCount; ++i, root = root->prev) {
    if ((root->flags & kRootOpen) == 0) break;
    if (Inside(RECT{root->left, root->top, root->right, root->bottom}, x, y)) return root;
  }
  return nullptr;
}

OriginalUiRoot* FindOriginalPointerRoot(int32_t x, int32_t y) {
  return EnterOriginalPointerRoot(FindOriginalOpenRootAt(x, y));
}

OriginalUiRoot* EnterOriginalPointerRoot(OriginalUiRoot* found) {
  if (found != nullptr && found != g_topmostUiRoot) {
    DispatchOriginalControlEvent(g_topmostUiRoot, nullptr, kUiEventRootLeft, 0);
    DispatchOriginalControlEvent(found, nullptr, kUiEventRootEntered, 0);
  }
  if (found == nullptr || (found->flags & kRootInputBlocked) != 0) return nullptr;
  return found;
}

OriginalControlNode* FindOriginalPointerNode(OriginalControlNode* last, int32_t count, const RECT* parent, int32_t x,
                                             int32_t y, int includePassThrough) {
  if (last == nullptr || parent == nullptr) return nullptr;
  bool blocked = false;
  return SearchNodes(last, count, *parent, x, y, includePassThrough, &blocked);
}

int HitTestOriginalControlPixels(OriginalControlNode* control, const RECT* rectangle, int32_t x, int32_t y) {
  if (control == nullptr || rectangle == nullptr) return 0;
  uint8_t kind = SelectControlVisualKind(control, control->visualKinds);
  uint32_t payload = *SelectControlVisualPayloadSlot(control);
  int32_t dx = WrapI32(int64_t{x} - rectangle->left);
  int32_t dy = WrapI32(int64_t{y} - rectangle->top);
  if (dx < 0 || dy < 0) return 0;
  if (kind == kVisualSpriteFrame || kind == kVisualSilhouette)
    return HitTestOriginalSpriteFrame(OriginalPayloadTarget<OriginalSpriteFrame>(payload), dx, dy);
  if (kind == kVisualSpriteEntry && payload != 0) {
    auto* entry = OriginalPayloadTarget<OriginalSpriteEntry>(payload);
    uint8_t pixel = ReadOriginalSurfacePixel(static_cast<ShimSurface*>(entry->atlasSurface), dx, dy);
    return pixel != 0 && pixel != 255;
  }
  return 0;
}
