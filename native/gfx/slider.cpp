#include "gfx/slider.h"

#include "gfx/control_destroy.h"
#include "gfx/control_geometry.h"
#include "gfx/ui_root.h"
#include "runtime/records.h"

namespace {

bool IsSliderPart(const OriginalControlNode* node) {
  return node->id <= kControlIdSliderTrackX && node->id >= kControlIdSliderThumbY &&
         (node->flags & kControlTopLevel) == 0 && node->parent != nullptr;
}

OriginalControlNode* SliderOf(OriginalControlNode* control) {
  if (control != nullptr && IsSliderPart(control)) return static_cast<OriginalControlNode*>(control->parent);
  return control;
}

bool IsVertical(const RECT& r) { return int64_t{r.right} - r.left <= int64_t{r.bottom} - r.top; }

// The thumb's length along the axis from its normal-state picture.
uint32_t ThumbLength(const OriginalControlNode* thumb, bool vertical) {
  uint32_t payload = thumb->visualPayloads[0];
  if (payload == 0) return 10;
  uint8_t kind = thumb->visualKinds[0];
  if (kind == kVisualSpriteFrame || kind == kVisualSilhouette) {
    const OriginalSpriteFrame* frame = OriginalPayloadTarget<OriginalSpriteFrame>(payload);
    return static_cast<uint32_t>(vertical ? frame->height : frame->width);
  }
  if (kind == kVisualSpriteEntry) {
    const OriginalSpriteEntry* entry = OriginalPayloadTarget<OriginalSpriteEntry>(payload);
    return vertical ? entry->atlasRows : entry->atlasRowBytes;
  }
  // An animation thumb has no size field the renderer agrees with: the default.
  return 10;
}

}  // namespace

int BuildOriginalSliderChildren(OriginalControlNode* slider) {
  if (slider == nullptr) return 0;
  while (slider->firstChild != nullptr) DestroyOriginalControlNode(slider->firstChild);
  RECT r{};
  ResolveOriginalControlRectangle(slider, &r);
  bool vertical = IsVertical(r);
  OriginalControlNode* track = AppendOriginalChildNode(slider);
  if (track != nullptr) {
    for (int i = 0; i < 4; ++i) {
      track->visualKinds[i] = slider->visualKinds[i];
      track->visualPayloads[i] = slider->visualPayloads[i];
      slider->visualKinds[i] = kVisualNone;
    }
    track->left = track->top = 0;
    track->right = track->bottom = -1;
    track->id = vertical ? kControlIdSliderTrackY : kControlIdSliderTrackX;
    track->flags = (slider->flags & 0xfff13fffu) | 0x12000u;
  }
  slider->flags |= kControlContainer;
  OriginalControlNode* thumb = AppendOriginalChildNode(slider);
  if (thumb != nullptr) {
    thumb->left = thumb->top = 0;
    thumb->right = thumb->bottom = -1;
    thumb->flags = 0x20a0;
    thumb->id = vertical ? kControlIdSliderThumbY : kControlIdSliderThumbX;
  }
  return slider->childCount == 2;
}

void SetOriginalSliderRange(OriginalControlNode* control, uint32_t count, uint32_t value, int16_t minimum,
                            int16_t maximum) {
  OriginalControlNode* slider = SliderOf(control);
  if (slider == nullptr) return;
  if (count == 0) count = 1;
  slider->visualPayloads[2] = count;
  if (value >= count) value = count - 1;
  int32_t low = minimum < 0 ? 0 : minimum;
  int32_t high = static_cast<uint32_t>(int32_t{maximum}) >= count ? static_cast<int32_t>(count - 1) : maximum;
  if (high < low) {
    int32_t swap = low;
    low = high;
    high = static_cast<uint32_t>(swap) >= count ? static_cast<int32_t>(count - 1) : swap;
  }
  slider->visualPayloads[3] = (static_cast<uint32_t>(low) & 0xffffu) | (static_cast<uint32_t>(high) << 16);
  if (value < static_cast<uint32_t>(low)) value = static_cast<uint32_t>(low);
  if (value > static_cast<uint32_t>(high)) value = static_cast<uint32_t>(high);
  slider->value = value;
  UpdateOriginalSliderThumb(slider);
}

void UpdateOriginalSliderThumb(OriginalControlNode* control) {
  OriginalControlNode* slider = SliderOf(control);
  if (slider == nullptr || slider->childCount < 2 || slider->firstChild == nullptr) return;
  OriginalControlNode* thumb = slider->firstChild->next;
  bool vertical = thumb->id == kControlIdSliderThumbY;
  RECT r{};
  ResolveOriginalControlRectangle(slider, &r);
  uint32_t length = ThumbLength(thumb, vertical);
  uint32_t span = static_cast<uint32_t>(vertical ? r.bottom - r.top + 1 : r.right - r.left + 1);
  uint32_t count = slider->visualPayloads[2];
  // Count 0 or 1 (a slider never given a range) centres the thumb rather
  // than dividing by zero.
  uint32_t position = count <= 1 ? (span - length) / 2 : (span - length) * slider->value / (count - 1);
  int32_t nearEdge = static_cast<int32_t>(position);
  int32_t farEdge = WrapI32(int64_t{nearEdge} + length - 1);
  if (vertical) {
    thumb->top = nearEdge, thumb->bottom = farEdge, thumb->left = 0, thumb->right = -1;
  } else {
    thumb->left = nearEdge, thumb->right = farEdge, thumb->top = 0, thumb->bottom = -1;
  }
}
