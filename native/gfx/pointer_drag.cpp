#include "gfx/pointer_drag.h"

#include "gfx/control.h"
#include "gfx/control_event.h"
#include "gfx/control_geometry.h"
#include "gfx/image_vars.h"
#include "gfx/pointer_input.h"
#include "gfx/pointer_state.h"
#include "gfx/root_move.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "platform/cursor.h"

namespace {

bool Held() { return (g_pointerButtons & (kPointerLeftHeld | kPointerRightHeld)) != 0; }
bool IsOneOf(int32_t id, int32_t a, int32_t b, int32_t c) { return id == a || id == b || id == c; }

// One axis of a resize: the moving edge follows the pointer and the scroll
// window follows the edge.
struct ResizeEdges {
  int32_t *nearEdge, *farEdge, *size, *scrollNear, *scrollFar;
  int32_t content, clientNear, clientFar, pointer, previous, offset;
};

void MoveFarEdge(const ResizeEdges& e) {
  *e.farEdge = WrapI32(int64_t{e.pointer} - e.offset);
  *e.size = WrapI32(int64_t{*e.farEdge} - *e.nearEdge + 1);
  if (e.pointer > e.previous && int64_t{*e.scrollFar} - e.previous + e.pointer >= e.content) {
    *e.scrollFar = WrapI32(int64_t{e.content} - 1);
  } else {
    *e.scrollFar = WrapI32(int64_t{*e.scrollFar} + e.pointer - e.previous);
  }
  *e.scrollNear = WrapI32(int64_t{*e.scrollFar} - *e.size - e.clientFar + e.clientNear);
}

void MoveNearEdge(const ResizeEdges& e) {
  *e.nearEdge = WrapI32(int64_t{e.pointer} - e.offset);
  *e.size = WrapI32(int64_t{*e.farEdge} - *e.nearEdge + 1);
  if (e.pointer < e.previous && int64_t{*e.scrollNear} < int64_t{e.previous} - e.pointer) {
    *e.scrollNear = 0;
    *e.scrollFar = WrapI32(int64_t{*e.scrollNear} - e.clientNear + *e.size + e.clientFar);
  } else {
    *e.scrollNear = WrapI32(int64_t{*e.scrollNear} + e.pointer - e.previous);
  }
}

// The new start of a scroll window dragged by its thumb along a track.
int32_t DraggedStart(int32_t pointer, int32_t offset, int32_t trackNear, int32_t trackFar, int32_t total) {
  uint32_t travel = static_cast<uint32_t>(WrapI32(int64_t{trackFar} - trackNear + 1));
  // A track of no length leaves the thumb at the start.
  if (travel == 0) return 0;
  uint32_t along = static_cast<uint32_t>(WrapI32(int64_t{pointer} - offset - trackNear));
  return static_cast<int32_t>(along * static_cast<uint32_t>(total) / travel);
}

void ClampWindow(int32_t* start, int32_t* end, int32_t span, int32_t total) {
  *end = WrapI32(int64_t{*start} + span);
  if (*start < 0) {
    *start = 0;
    *end = span;
  }
  if (*end >= total) {
    *end = WrapI32(int64_t{total} - 1);
    *start = WrapI32(int64_t{*end} - span);
  }
}

void DragRootThumb(OriginalUiRoot* root, OriginalControlNode* thumb, const RECT& t) {
  if (thumb->id == kControlIdVerticalThumb) {
    int32_t span = WrapI32(int64_t{root->scrollBottom} - root->scrollTop);
    root->scrollTop = DraggedStart(g_pointerPositionY, g_uiDragOffsetY, t.top, t.bottom, root->contentHeight);
    ClampWindow(&root->scrollTop, &root->scrollBottom, span, root->contentHeight);
  } else if (thumb->id == kControlIdHorizontalThumb) {
    int32_t span = WrapI32(int64_t{root->scrollRight} - root->scrollLeft);
    root->scrollLeft = DraggedStart(g_pointerPositionX, g_uiDragOffsetX, t.left, t.right, root->contentWidth);
    ClampWindow(&root->scrollLeft, &root->scrollRight, span, root->contentWidth);
  }
  UpdateOriginalRootScrollThumbs(root);
}

void DragListThumb(OriginalControlNode* thumb, OriginalControlNode* track, const RECT& t) {
  OriginalControlNode* container = FindOriginalNodeWithFlag100000(thumb);
  if (container == nullptr) return;
  auto* p = reinterpret_cast<int32_t*>(container->visualPayloads);
  int32_t span = WrapI32(int64_t{p[1]} - p[0]);
  if (track->id == kControlIdVerticalTrack) {
    p[0] = DraggedStart(g_pointerPositionY, g_uiDragOffsetY, t.top, t.bottom, p[3]);
  } else if (track->id == kControlIdHorizontalTrack) {
    p[0] = DraggedStart(g_pointerPositionX, g_uiDragOffsetX, t.left, t.right, p[3]);
  } else {
    return;
  }
  ClampWindow(&p[0], &p[1], span, p[3]);
  UpdateOriginalNodeScrollThumb(container);
}

}  // namespace

void EndOriginalPointerDrag() {
  g_uiPointerState = kPointerHover;
  SetOriginalPointerBounds(nullptr);
}

void MoveRootStep() {
  OriginalUiRoot* root = g_topmostUiRoot;
  if (root != nullptr) {
    root->left = WrapI32(int64_t{g_pointerPositionX} - g_uiDragOffsetX);
    root->top = WrapI32(int64_t{g_pointerPositionY} - g_uiDragOffsetY);
    root->right = WrapI32(int64_t{root->left} + root->width - 1);
    root->bottom = WrapI32(int64_t{root->top} + root->height - 1);
  }
  if (root == nullptr || !Held()) {
    EndOriginalPointerDrag();
    ReleaseCapture();
  }
}

void ResizeRootStep() {
  OriginalUiRoot* root = g_topmostUiRoot;
  OriginalControlNode* handle = g_uiCurrentNode;
  if (root == nullptr || handle == nullptr || !Held()) {
    EndOriginalPointerDrag();
    ReleaseCapture();
    DispatchOriginalControlEvent(root, handle, kUiEventResizeEnded, 0);
    return;
  }
  OriginalControlNode* client = FindOriginalRootClient(root);
  OriginalControlNode none{};
  if (client == nullptr) client = &none;
  int32_t id = handle->id;
  ResizeEdges x{&root->left,        &root->right,       &root->width,   &root->scrollLeft,
                &root->scrollRight, root->contentWidth, client->left,   client->right,
                g_pointerPositionX, g_previousPointerX, g_uiDragOffsetX};
  ResizeEdges y{&root->top,          &root->bottom,       &root->height,  &root->scrollTop,
                &root->scrollBottom, root->contentHeight, client->top,    client->bottom,
                g_pointerPositionY,  g_previousPointerY,  g_uiDragOffsetY};
  if (IsOneOf(id, -8, -5, -3)) MoveFarEdge(x);
  if (IsOneOf(id, -6, -4, -1)) MoveNearEdge(x);
  if (IsOneOf(id, -8, -7, -6)) MoveFarEdge(y);
  if (IsOneOf(id, -3, -2, -1)) MoveNearEdge(y);
  ClampOriginalRootScroll(root);
  UpdateOriginalRootScrollThumbs(root);
}

void ThumbDragStep() {
  OriginalControlNode* thumb = g_uiCurrentNode;
  OriginalUiRoot* root = g_topmostUiRoot;
  if (thumb == nullptr || root == nullptr || !Held()) {
    EndOriginalPointerDrag();
    ReleaseCapture();
    return;
  }
  OriginalControlNode* track = OriginalSliderOf(thumb);
  if (track == nullptr) return;
  RECT t{};
  ResolveOriginalControlRectangle(track, &t);
  if (IsOriginalClientDescendant(thumb)) {
    DragListThumb(thumb, track, t);
  } else {
    DragRootThumb(root, thumb, t);
  }
}

void SliderDragStep() {
  OriginalUiRoot* root = g_topmostUiRoot;
  OriginalControlNode* thumb = g_uiCurrentNode;
  OriginalControlNode* slider = OriginalSliderOf(thumb);
  if (root == nullptr || thumb == nullptr || slider == nullptr) {
    EndOriginalPointerDrag();
    return;
  }
  if (!Held()) {
    DispatchOriginalControlEvent(root, slider, kUiEventReleased, 0);
    EndOriginalPointerDrag();
    return;
  }
  // A vertical slider's value does not follow its thumb.
  if (thumb->id != kControlIdSliderThumbX) return;
  RECT s{}, t{};
  ResolveOriginalControlRectangle(slider, &s);
  ResolveOriginalControlRectangle(thumb, &t);
  uint32_t travel = static_cast<uint32_t>(WrapI32(int64_t{s.right} - s.left + 1 - (int64_t{t.right} - t.left + 1)));
  uint32_t along = static_cast<uint32_t>(WrapI32(int64_t{g_pointerPositionX} - g_uiDragOffsetX - s.left));
  // A thumb as wide as its slider has no travel: the value stays at the start.
  int32_t value = travel == 0 ? 0 : static_cast<int32_t>(along * slider->visualPayloads[2] / travel);
  int32_t lowest = static_cast<int16_t>(slider->visualPayloads[3] & 0xffff);
  int32_t highest = static_cast<int16_t>(slider->visualPayloads[3] >> 16);
  if (value < lowest) value = lowest;
  if (value > highest) value = highest;
  if (static_cast<uint32_t>(value) == slider->value) return;
  slider->value = static_cast<uint32_t>(value);
  PlaceOriginalSliderThumb(slider);
  DispatchOriginalControlEvent(root, slider, kUiEventPressed, 0);
}
