#include "gfx/control_event.h"
#include "gfx/control_geometry.h"
#include "gfx/image_vars.h"
#include "gfx/pointer_input.h"
#include "gfx/pointer_state.h"
#include "gfx/root_move.h"
#include "gfx/slider.h"

namespace {

struct SliderRange {
  uint32_t count;
  int32_t lowest, highest;
};

SliderRange RangeOf(const OriginalControlNode* slider) {
  uint32_t limits = slider->visualPayloads[3];
  return {slider->visualPayloads[2], static_cast<int16_t>(limits & 0xffff), static_cast<int16_t>(limits >> 16)};
}

}  // namespace

void PlaceOriginalSliderThumb(OriginalControlNode* slider) {
  if (slider != nullptr) UpdateOriginalSliderThumb(slider);
}

void StepOriginalSlider(OriginalControlNode* track) {
  OriginalControlNode* slider = OriginalSliderOf(track);
  OriginalControlNode* thumb = track->next;
  if (slider == nullptr || thumb == nullptr || thumb == track) return;
  RECT t{};
  ResolveOriginalControlRectangle(thumb, &t);
  bool horizontal = track->id == kControlIdSliderTrackX;
  int32_t pointer = horizontal ? g_pointerPositionX : g_pointerPositionY;
  int32_t nearEdge = horizontal ? t.left : t.top;
  int32_t farEdge = horizontal ? t.right : t.bottom;
  SliderRange range = RangeOf(slider);
  uint32_t value = slider->value;
  if (pointer > farEdge) {
    if (value >= range.count - 1 || static_cast<int32_t>(value) >= range.highest) return;
    slider->value = value + 1;
  } else {
    if (pointer >= nearEdge || value == 0 || static_cast<int32_t>(value) <= range.lowest) return;
    slider->value = value - 1;
  }
  PlaceOriginalSliderThumb(slider);
  DispatchOriginalControlEvent(g_topmostUiRoot, slider, kUiEventPressed, 0);
}

void BeginOriginalSliderDrag(OriginalControlNode* thumb) {
  OriginalControlNode* slider = OriginalSliderOf(thumb);
  if (slider == nullptr) return;
  RECT s{}, t{};
  ResolveOriginalControlRectangle(slider, &s);
  ResolveOriginalControlRectangle(thumb, &t);
  int32_t x = g_pointerPositionX, y = g_pointerPositionY;
  g_uiDragOffsetY = WrapI32(int64_t{y} - t.top);
  g_uiDragOffsetX = WrapI32(int64_t{x} - t.left);
  SliderRange range = RangeOf(slider);
  if (range.count == 0) return;
  if (thumb->id == kControlIdSliderThumbY) {
    SetOriginalPointerBoundsEdges(x, WrapI32(int64_t{g_uiDragOffsetY} + s.top), x,
                                  WrapI32(int64_t{g_uiDragOffsetY} - t.bottom + s.bottom - 1 + t.top));
  } else if (thumb->id == kControlIdSliderThumbX) {
    uint32_t w = static_cast<uint32_t>(WrapI32(int64_t{t.right} - t.left + 1));
    uint32_t r = static_cast<uint32_t>(WrapI32(int64_t{s.right} - s.left - w + 1));
    uint32_t offset = static_cast<uint32_t>(g_uiDragOffsetX);
    uint32_t left = range.lowest != 0 ? static_cast<uint32_t>(range.lowest) * r / range.count + offset : offset;
    uint32_t right = static_cast<uint32_t>(range.highest) == range.count - 1
                         ? offset - w + 1
                         : offset - (range.count - static_cast<uint32_t>(range.highest) + 1) * r / range.count;
    SetOriginalPointerBoundsEdges(static_cast<int32_t>(left + static_cast<uint32_t>(s.left)), y,
                                  static_cast<int32_t>(right + static_cast<uint32_t>(s.right)), y);
  } else {
    return;
  }
  g_uiPointerState = kPointerDraggingSlider;
}
