#include "gfx/control.h"
#include "gfx/control_geometry.h"
#include "gfx/image_vars.h"
#include "gfx/pointer_input.h"
#include "gfx/pointer_state.h"
#include "gfx/root_move.h"
#include "gfx/ui_root_window.h"

namespace {

// Moves one scroll window (start, end inside extent) by step, unsigned.
void ScrollWindow(uint32_t* start, uint32_t* end, uint32_t extent, bool forward, uint32_t step) {
  if (forward) {
    if (step + *end < extent) {
      *start += step;
      *end += step;
    } else {
      *start += extent - *end - 1;
      *end = extent - 1;
    }
    return;
  }
  if (*start < step) {
    step = *start;
    *start = 0;
  } else {
    *start -= step;
  }
  *end -= step;
}

OriginalControlNode* ParentNodeOf(OriginalControlNode* node) {
  if (node == nullptr || (node->flags & kControlTopLevel) != 0) return nullptr;
  return static_cast<OriginalControlNode*>(node->parent);
}

}  // namespace

OriginalControlNode* OriginalSliderOf(OriginalControlNode* part) { return ParentNodeOf(part); }

void ScrollOriginalControl(OriginalUiRoot* root, OriginalControlNode* node, uint8_t forward, uint8_t vertical,
                           int32_t step) {
  if (root == nullptr || node == nullptr) return;
  uint32_t size = static_cast<uint32_t>(step);
  if (IsOriginalClientDescendant(node)) {
    OriginalControlNode* container = FindOriginalNodeWithFlag100000(node);
    if (container == nullptr) return;
    uint32_t* p = container->visualPayloads;
    if (forward) {
      ScrollWindow(&p[0], &p[1], p[3], true, size);
    } else if (p[0] < size) {
      p[1] -= p[0];
      p[0] = 0;
    } else {
      p[0] -= size;
      p[1] -= size;
    }
    UpdateOriginalNodeScrollThumb(container);
    return;
  }
  int32_t* start = vertical ? &root->scrollTop : &root->scrollLeft;
  int32_t* end = vertical ? &root->scrollBottom : &root->scrollRight;
  uint32_t extent = static_cast<uint32_t>(vertical ? root->contentHeight : root->contentWidth);
  uint32_t s = static_cast<uint32_t>(*start), e = static_cast<uint32_t>(*end);
  ScrollWindow(&s, &e, extent, forward != 0, size);
  *start = static_cast<int32_t>(s);
  *end = static_cast<int32_t>(e);
  UpdateOriginalRootScrollThumbs(root);
}

void PageOriginalScrollTrack(OriginalUiRoot* root, OriginalControlNode* track) {
  bool vertical = track->id == kControlIdVerticalTrack;
  int32_t thumbId = vertical ? kControlIdVerticalThumb : kControlIdHorizontalThumb;
  OriginalControlNode* thumb = FindOriginalControl(track->firstChild, track->childCount, thumbId, 1);
  if (thumb == nullptr) return;
  OriginalControlNode* container = FindOriginalNodeWithFlag100000(track);
  int64_t page = container != nullptr ? int64_t{container->visualPayloads[1]} - container->visualPayloads[0]
                 : vertical           ? int64_t{root->scrollBottom} - root->scrollTop
                                      : int64_t{root->scrollRight} - root->scrollLeft;
  RECT r{};
  ResolveOriginalControlRectangle(thumb, &r);
  bool forward = vertical ? g_pointerPositionY >= r.top : g_pointerPositionX >= r.left;
  ScrollOriginalControl(root, track, forward, vertical, WrapI32(page));
}

void UpdateOriginalNodeScrollThumb(OriginalControlNode* container) {
  if (container == nullptr) return;
  OriginalControlNode* thumb =
      FindOriginalControl(container->firstChild, container->childCount, kControlIdVerticalThumb, 1);
  bool vertical = thumb != nullptr;
  if (!vertical)
    thumb = FindOriginalControl(container->firstChild, container->childCount, kControlIdHorizontalThumb, 1);
  OriginalControlNode* track = ParentNodeOf(thumb);
  if (track == nullptr) return;
  RECT r{};
  ResolveOriginalControlRectangle(container, &r);
  int32_t view = WrapI32(vertical ? int64_t{r.bottom} - r.top + 1 : int64_t{r.right} - r.left + 1);
  int32_t total = static_cast<int32_t>(container->visualPayloads[3]);
  int32_t p0 = static_cast<int32_t>(container->visualPayloads[0]);
  int32_t p1 = static_cast<int32_t>(container->visualPayloads[1]);
  if (view >= total) {
    p0 = 0, p1 = view;
  } else if (p1 > total) {
    p1 = WrapI32(int64_t{total} - 1), p0 = WrapI32(int64_t{total} - 1 - view);
  } else if (p0 < 0 || p0 == p1) {
    p0 = 0, p1 = view;
  }
  container->visualPayloads[0] = static_cast<uint32_t>(p0);
  container->visualPayloads[1] = static_cast<uint32_t>(p1);
  RECT t{};
  ResolveOriginalControlRectangle(track, &t);
  int64_t length = vertical ? int64_t{t.bottom} - t.top : int64_t{t.right} - t.left + 1;
  // An empty content would divide by zero: the thumb then fills the track.
  int64_t start = 0, end = length;
  if (total > 0) {
    if (p0 > 0) start = int64_t{p0} * length / total + 1;
    if (p1 < int64_t{total} - 1) end = (int64_t{p1} - p0) * length / total + start;
  }
  int32_t* nearEdge = vertical ? &thumb->top : &thumb->left;
  int32_t* farEdge = vertical ? &thumb->bottom : &thumb->right;
  *nearEdge = WrapI32(start);
  *farEdge = WrapI32(end);
}

void BeginOriginalThumbDrag(OriginalControlNode* thumb) {
  OriginalControlNode* track = ParentNodeOf(thumb);
  if (track == nullptr) return;
  RECT t{};
  ResolveOriginalControlRectangle(track, &t);
  int32_t x = g_pointerPositionX, y = g_pointerPositionY;
  if (thumb->id == kControlIdVerticalThumb) {
    g_uiDragOffsetY = WrapI32(int64_t{y} - (int64_t{t.top} + thumb->top));
    SetOriginalPointerBoundsEdges(x, WrapI32(int64_t{t.top} + g_uiDragOffsetY), x,
                                  WrapI32(int64_t{t.bottom} + 1 + y - (int64_t{t.top} + thumb->bottom)));
  } else {
    g_uiDragOffsetX = WrapI32(int64_t{x} - (int64_t{t.left} + thumb->left));
    SetOriginalPointerBoundsEdges(WrapI32(int64_t{t.left} + g_uiDragOffsetX), y,
                                  WrapI32(int64_t{t.right} + 1 + x - (int64_t{t.left} + thumb->right)), y);
  }
  g_uiPointerState = kPointerDraggingThumb;
}
