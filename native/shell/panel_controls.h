// Small control settings the start-up and log book panels share; each
// accepts a null control.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gfx/sprite_bundle.h"
#include "gfx/ui_root_types.h"

// Sets the control's font style (flag bits 24 to 27).
void SetOriginalControlFont(OriginalControlNode* control, uint32_t font);
// Enables the control (clears flag 4) or disables it (sets it).
void EnableOriginalControl(OriginalControlNode* control, bool enabled);
// Points the control at a text buffer (text-buffer flag set), or at none.
void BindOriginalControlText(OriginalControlNode* control, const char* text);
// A frame of a bundle's entry, or null when the bundle lacks it; its
// payload, 0 when there is no such frame.
const OriginalSpriteFrame* OriginalBundleSpriteFrame(const SpriteBundle* bundle, uint32_t entryIndex, uint32_t frame);
uint32_t OriginalBundleFramePayload(const SpriteBundle* bundle, uint16_t entryIndex, uint16_t frame);

// A caption a panel gives one of its controls at activation.
struct OriginalControlCaption {
  int32_t id;
  const char* text;
};
void SetOriginalControlCaptions(OriginalUiRoot* root, const OriginalControlCaption* captions, size_t count);
