#include "shell/panel_controls.h"

#include "gfx/control.h"
#include "gfx/sprite_bundle.h"

namespace {
constexpr uint32_t kFontMask = 0x0F000000;
}  // namespace

void SetOriginalControlFont(OriginalControlNode* control, uint32_t font) {
  if (control != nullptr) control->flags = (control->flags & ~kFontMask) | (font << 24 & kFontMask);
}

void EnableOriginalControl(OriginalControlNode* control, bool enabled) {
  if (control == nullptr) return;
  if (enabled)
    ClearOriginalControlFlag4(control);
  else
    SetOriginalControlFlag4(control);
}

void BindOriginalControlText(OriginalControlNode* control, const char* text) {
  if (control == nullptr) return;
  control->value = OriginalPayloadOf(text);
  if (text != nullptr)
    control->flags |= kControlTextBuffer;
  else
    control->flags &= ~kControlTextBuffer;
}

const OriginalSpriteFrame* OriginalBundleSpriteFrame(const SpriteBundle* bundle, uint32_t entryIndex, uint32_t frame) {
  if (bundle == nullptr || bundle->entries == nullptr || entryIndex >= bundle->entryCount) return nullptr;
  const OriginalSpriteEntry* entry = bundle->entries + entryIndex;
  if (entry->frames == nullptr || frame >= entry->frameCount) return nullptr;
  return static_cast<const OriginalSpriteFrame*>(entry->frames) + frame;
}

uint32_t OriginalBundleFramePayload(const SpriteBundle* bundle, uint16_t entryIndex, uint16_t frame) {
  const OriginalSpriteFrame* f = OriginalBundleSpriteFrame(bundle, entryIndex, frame);
  return f != nullptr ? OriginalPayloadOf(f) : 0;
}

void SetOriginalControlCaptions(OriginalUiRoot* root, const OriginalControlCaption* captions, size_t count) {
  for (size_t i = 0; i < count; ++i) SetOriginalControlTextById(root, captions[i].id, captions[i].text, 0);
}
