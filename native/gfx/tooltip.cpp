#include "gfx/tooltip.h"

#include <cstring>

#include "gfx/control_destroy.h"
#include "gfx/font_table.h"
#include "gfx/image_vars.h"
#include "gfx/pointer_state.h"
#include "gfx/text.h"
#include "gfx/ui_root.h"
#include "gfx/ui_root_window.h"
#include "platform/replay/recorded_hooks.h"

namespace {

const OriginalFontStyle* StyleOf(uint32_t font) {
  DirectDrawContext* context = g_uiRenderContext;
  uint32_t index = font & 0xff;
  if (context == nullptr || context->fontTable == nullptr || index >= kFontStyleCount) return nullptr;
  return &context->fontTable->styles[index];
}

int32_t GlyphHeightOf(const OriginalSpriteEntry* entry) {
  if (entry == nullptr || entry->frames == nullptr || entry->frameCount == 0) return 0;
  return static_cast<int32_t>(static_cast<const OriginalSpriteFrame*>(entry->frames)[0].height);
}

}  // namespace

OriginalUiRoot* CreateOriginalTooltipRoot() {
  if (g_tooltipWindowRoot != nullptr) DestroyOriginalControlRoot(g_tooltipWindowRoot);
  OriginalUiRootDescriptor descriptor{};
  descriptor.contentWidth = descriptor.contentHeight = 50;
  descriptor.right = descriptor.bottom = 50;
  descriptor.flags = kRootKeepOnScreen | kRootPopup;
  g_tooltipWindowRoot = CreateOriginalUiRoot(&descriptor, &g_tooltipWindowRoot);
  OriginalControlNode* client = FindOriginalRootClient(g_tooltipWindowRoot);
  if (client != nullptr) client->flags |= kControlCentreX | kControlTextBuffer;
  return g_tooltipWindowRoot;
}

void PublishOriginalControlText(const char* text, uint32_t, uint32_t reference, uint32_t font) {
  if (g_tooltipWindowRoot == nullptr && CreateOriginalTooltipRoot() == nullptr) return;
  if (text == nullptr) text = "";
  const OriginalFontStyle* style = StyleOf(font);
  const auto* entry = style != nullptr ? static_cast<const OriginalSpriteEntry*>(style->entry) : nullptr;
  const auto* spacing = style != nullptr ? static_cast<const uint8_t*>(style->rowSpacing) : nullptr;
  // A text longer than the buffer is cut to fit: 511 characters and the NUL.
  size_t length = strnlen(text, kTooltipTextCapacity - 1);
  std::memcpy(g_tooltipTextBuffer, text, length);
  g_tooltipTextBuffer[length] = 0;
  int64_t w = (entry != nullptr ? MeasureOriginalTextWidth(entry, g_tooltipTextBuffer, spacing) : 0) + 6;
  OriginalUiRoot* root = g_tooltipWindowRoot;
  OriginalControlNode* client = FindOriginalRootClient(root);
  if (client == nullptr) return;
  client->value = OriginalPayloadOf(g_tooltipTextBuffer);
  client->visualPayloads[3] = reference;
  client->flags = (client->flags & ~0x0f000000u) | ((font & 15) << 24);
  root->left = root->top = 0;
  root->right = WrapI32(int64_t{client->left} - client->right + w);
  root->bottom = WrapI32(int64_t{GlyphHeightOf(entry)} - client->bottom + client->top);
  root->contentWidth = WrapI32(int64_t{root->right} + 1);
  root->contentHeight = WrapI32(int64_t{root->bottom} + 1);
}

void ShowOriginalControlText(const char* text, uint32_t unused, uint32_t reference, uint32_t font) {
  PublishOriginalControlText(text, unused, reference, font);
  if (g_tooltipWindowRoot == nullptr) return;
  ActivateOriginalControlRoot(g_tooltipWindowRoot, kPlaceBelowPointer);
  g_uiTooltipCloseTick = GetTickCount() + kTooltipShownMs;
}
