#include "gfx/root_move.h"

#include "gfx/control_event.h"
#include "gfx/image_vars.h"
#include "gfx/pointer_input.h"
#include "gfx/pointer_state.h"
#include "gfx/ui_root_window.h"

namespace {

int32_t DisplayWidth() { return g_uiRenderContext != nullptr ? static_cast<int32_t>(g_uiRenderContext->width) : 0; }
int32_t DisplayHeight() { return g_uiRenderContext != nullptr ? static_cast<int32_t>(g_uiRenderContext->height) : 0; }

void RaiseForLeftPress(OriginalUiRoot* root) {
  if ((g_pointerButtons & kPointerLeftHeld) != 0 && (root->flags & kRootPinnedBottom) == 0)
    RaiseOriginalControlRoot(root);
}

// One axis of a resize: the near and far pointer bounds; 1 when it resizes.
struct ResizeAxis {
  int32_t pointer, nearEdge, farEdge, minSize, maxSize, display;
  bool resizable, keepOnScreen, farHandle, nearHandle;
};

int ConfineResizeAxis(const ResizeAxis& a, int32_t* offset, int32_t* low, int32_t* high) {
  if (a.resizable && a.farHandle) {
    *offset = WrapI32(int64_t{a.pointer} - a.farEdge);
    *low = WrapI32(int64_t{a.minSize} + a.nearEdge + *offset);
    if (a.keepOnScreen) *high = WrapI32(int64_t{a.display} + *offset);
    if (int64_t{a.nearEdge} + a.maxSize <= *high) *high = WrapI32(int64_t{a.nearEdge} + a.maxSize + *offset);
    return 1;
  }
  if (a.resizable && a.nearHandle) {
    *offset = WrapI32(int64_t{a.pointer} - a.nearEdge);
    *high = WrapI32(int64_t{a.farEdge} - a.minSize - *offset + 1);
    if (a.keepOnScreen) *low = *offset;
    int64_t m = int64_t{a.farEdge} - a.maxSize + 1;
    if (m >= *low) *low = WrapI32(m + *offset);
    return 1;
  }
  *low = *high = a.pointer;
  return 0;
}

bool IsOneOf(int32_t id, int32_t a, int32_t b, int32_t c) { return id == a || id == b || id == c; }

}  // namespace

void BeginOriginalRootMove(OriginalUiRoot* root) {
  if (root == nullptr || (root->flags & kRootMovable) == 0) return;
  RaiseForLeftPress(root);
  g_uiDragOffsetX = WrapI32(int64_t{g_pointerPositionX} - root->left);
  g_uiDragOffsetY = WrapI32(int64_t{g_pointerPositionY} - root->top);
  g_uiPointerState = kPointerMovingRoot;
  if ((root->flags & kRootKeepOnScreen) == 0) return;
  SetOriginalPointerBoundsEdges(g_uiDragOffsetX, g_uiDragOffsetY,
                                WrapI32(int64_t{DisplayWidth()} + root->left + g_uiDragOffsetX - root->right),
                                WrapI32(int64_t{DisplayHeight()} + root->top + g_uiDragOffsetY - root->bottom));
}

void BeginOriginalRootResize(OriginalUiRoot* root, OriginalControlNode* handle) {
  if (root == nullptr || handle == nullptr) return;
  if ((root->flags & (kRootResizableX | kRootResizableY)) == 0) {
    BeginOriginalRootMove(root);
    return;
  }
  RaiseForLeftPress(root);
  RECT bounds{};
  GetOriginalPointerBounds(&bounds);
  int32_t id = handle->id;
  bool keep = (root->flags & kRootKeepOnScreen) != 0;
  ResizeAxis x{g_pointerPositionX,
               root->left,
               root->right,
               root->minWidth,
               root->maxWidth,
               DisplayWidth(),
               (root->flags & kRootResizableX) != 0,
               keep,
               IsOneOf(id, -3, -5, -8),
               IsOneOf(id, -1, -4, -6)};
  ResizeAxis y{g_pointerPositionY,
               root->top,
               root->bottom,
               root->minHeight,
               root->maxHeight,
               DisplayHeight(),
               (root->flags & kRootResizableY) != 0,
               keep,
               IsOneOf(id, -6, -7, -8),
               IsOneOf(id, -1, -2, -3)};
  int resizes = ConfineResizeAxis(x, &g_uiDragOffsetX, &bounds.left, &bounds.right);
  resizes |= ConfineResizeAxis(y, &g_uiDragOffsetY, &bounds.top, &bounds.bottom);
  SetOriginalPointerBounds(&bounds);
  g_uiPointerState = resizes ? kPointerResizingRoot : kPointerWaitRelease;
}

void HandleOriginalReservedControl(OriginalUiRoot* root, OriginalControlNode* node) {
  if (root == nullptr || node == nullptr) return;
  int32_t id = node->id;
  if (id >= kControlIdResizeFirst && id <= kControlIdResizeLast) {
    BeginOriginalRootResize(root, node);
  } else if (id == kControlIdCloseBox) {
    DispatchOriginalControlEvent(root, node, kUiEventCloseBox, 0);
  } else if (id == kControlIdTitle) {
    BeginOriginalRootMove(root);
  } else if (id == kControlIdUpArrow || id == kControlIdDownArrow || id == kControlIdLeftArrow ||
             id == kControlIdRightArrow) {
    bool towardEnd = id == kControlIdDownArrow || id == kControlIdRightArrow;
    bool vertical = id == kControlIdUpArrow || id == kControlIdDownArrow;
    // The right button scrolls the other way; both held count as the left.
    if ((g_pointerButtons & kPointerLeftHeld) != 0) {
      ScrollOriginalControl(root, node, towardEnd, vertical, kScrollArrowStep);
    } else if ((g_pointerButtons & kPointerRightHeld) != 0) {
      ScrollOriginalControl(root, node, !towardEnd, vertical, kScrollArrowStep);
    }
  } else if (id == kControlIdVerticalTrack || id == kControlIdHorizontalTrack) {
    PageOriginalScrollTrack(root, node);
  } else if (id == kControlIdVerticalThumb || id == kControlIdHorizontalThumb) {
    BeginOriginalThumbDrag(node);
  } else if (id == kControlIdSliderTrackX || id == kControlIdSliderTrackY) {
    StepOriginalSlider(node);
  } else if (id == kControlIdSliderThumbX || id == kControlIdSliderThumbY) {
    BeginOriginalSliderDrag(node);
  } else {
    DispatchOriginalControlEvent(root, node, kUiEventPressed, 0);
  }
}

void ReleaseOriginalControlInteraction(OriginalUiRoot* root, OriginalControlNode* node) {
  if (node == nullptr) return;
  if (node->id == kControlIdCloseBox || node->id == -10) {
    HandleOriginalReservedControl(root, node);
  } else {
    DispatchOriginalControlEvent(root, node, kUiEventReleased, 0);
  }
}
